#!/usr/bin/python3
"""Rebuild the three fonts under resources/data/Res/UI_CASMERIN/.

Maintainer tool: neither the build nor the tests run it. It needs network
access to the Debian archive and the npm registry, and Debian's
python3-fonttools and python3-brotli (run it with /usr/bin/python3).

    /usr/bin/python3 resources/fonts/make-fonts.py

TAHOMABD.TTF        DejaVu Sans Bold (fonts-dejavu-core) with its name table
                    rewritten to the family "Tahoma", style "Bold".
FzTitleGameV2.ttf   Comfortaa Regular (fonts-comfortaa), copied unchanged.
Philosopher-Bold.otf  the latin, latin-ext and vietnamese bold WOFF2 subsets of
                    the npm package @fontsource/philosopher, merged into one
                    OpenType file with CFF outlines.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "data", "Res", "UI_CASMERIN"))


def debian_file(work, package, pattern):
    """Download a Debian package and return the path of one file inside it."""
    subprocess.run(["apt-get", "download", package], cwd=work, check=True)
    deb = glob.glob(os.path.join(work, package + "_*.deb"))[0]
    root = os.path.join(work, package)
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
    found = glob.glob(os.path.join(root, pattern))
    if len(found) != 1:
        sys.exit("%s: expected one match for %s, got %r" % (package, pattern, found))
    return found[0]


def make_tahoma(work):
    src = debian_file(work, "fonts-dejavu-core", "usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
    # keep the source's timestamps so that reruns give the same bytes
    font = TTFont(src, recalcTimestamp=False)
    name = font["name"]
    # Every naming record that identifies the face is replaced; copyright,
    # version, licence and URL records stay as DejaVu wrote them.
    identity = {
        1: "Tahoma",
        2: "Bold",
        3: "Tahoma Bold (DejaVu Sans Bold renamed)",
        4: "Tahoma Bold",
        6: "Tahoma-Bold",
        16: "Tahoma",
        17: "Bold",
    }
    keep = {0, 5, 7, 8, 9, 10, 11, 12, 13, 14, 19}
    name.names = [r for r in name.names if r.nameID in keep]
    for nid, text in sorted(identity.items()):
        name.setName(text, nid, 3, 1, 0x409)
        name.setName(text, nid, 1, 0, 0)
    # The Vera-derived licence requires modified copies not to carry the
    # original trademarks in their names; drop any leftover record that does.
    for rec in name.names:
        if rec.nameID not in (0, 7, 13, 14):
            s = rec.toUnicode()
            assert "Vera" not in s and "Bitstream" not in s, (rec.nameID, s)
    os2 = font["OS/2"]
    os2.usWeightClass = 700
    os2.fsSelection = (os2.fsSelection | 0x20) & ~0x41  # BOLD on, ITALIC/REGULAR off
    font["head"].macStyle = (font["head"].macStyle | 0x1) & ~0x2
    font.save(os.path.join(OUT, "TAHOMABD.TTF"))
    return os.path.join(work, "fonts-dejavu-core", "usr", "share", "doc", "fonts-dejavu-core")


def make_display(work):
    src = debian_file(work, "fonts-comfortaa", "usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf")
    shutil.copyfile(src, os.path.join(OUT, "FzTitleGameV2.ttf"))
    return os.path.join(work, "fonts-comfortaa", "usr", "share", "doc", "fonts-comfortaa")


def make_philosopher(work):
    subprocess.run(["npm", "pack", "--silent", "@fontsource/philosopher"], cwd=work, check=True,
                   stdout=subprocess.DEVNULL)
    tgz = glob.glob(os.path.join(work, "fontsource-philosopher-*.tgz"))[0]
    subprocess.run(["tar", "xzf", tgz], cwd=work, check=True)
    files = os.path.join(work, "package", "files")
    subsets = [TTFont(os.path.join(files, "philosopher-%s-700-normal.woff2" % s))
               for s in ("latin", "latin-ext", "vietnamese")]
    base = subsets[0]
    upm = base["head"].unitsPerEm

    order = [".notdef"]
    charstrings = {}
    metrics = {}
    cmap = {}

    def add_glyph(index, gname):
        font = subsets[index]
        glyphset = font.getGlyphSet()
        pen = T2CharStringPen(font["hmtx"][gname][0], glyphset)
        glyphset[gname].draw(pen)
        cs = pen.getCharString()
        program = cs.program
        name = gname
        n = 1
        while name in charstrings and charstrings[name].program != program:
            name = "%s.%d" % (gname, n)
            n += 1
        if name not in charstrings:
            charstrings[name] = cs
            metrics[name] = font["hmtx"][gname]
            if name != ".notdef":
                order.append(name)
        return name

    add_glyph(0, ".notdef")
    for index, font in enumerate(subsets):
        for code, gname in sorted(font.getBestCmap().items()):
            if code in cmap:
                continue
            cmap[code] = add_glyph(index, gname)

    fb = FontBuilder(upm, isTTF=False)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupCFF("Philosopher-Bold", {"FullName": "Philosopher Bold", "FamilyName": "Philosopher",
                                     "Weight": "Bold",
                                     "Notice": base["name"].getDebugName(0) or ""},
                charstrings, {})
    lsb = {}
    for gname, cs in charstrings.items():
        bounds = cs.calcBounds(None)
        lsb[gname] = (metrics[gname][0], bounds[0] if bounds else 0)
    fb.setupHorizontalMetrics({g: (int(round(a)), int(round(l))) for g, (a, l) in lsb.items()})
    hhea = base["hhea"]
    fb.setupHorizontalHeader(ascent=hhea.ascent, descent=hhea.descent)
    names = {n.nameID: n.toUnicode() for n in base["name"].names if n.platformID == 3}
    fb.setupNameTable({
        "copyright": names.get(0, ""),
        "familyName": "Philosopher",
        "styleName": "Bold",
        "uniqueFontIdentifier": "Philosopher-Bold (fontsource latin+latin-ext+vietnamese)",
        "fullName": "Philosopher Bold",
        "version": names.get(5, "Version 2.000"),
        "psName": "Philosopher-Bold",
        "licenseDescription": names.get(13, "SIL Open Font License, Version 1.1"),
        "licenseInfoURL": names.get(14, "https://scripts.sil.org/OFL"),
    })
    src_os2 = base["OS/2"]
    fb.setupOS2(usWeightClass=700, fsSelection=0x20,
                sTypoAscender=src_os2.sTypoAscender, sTypoDescender=src_os2.sTypoDescender,
                sTypoLineGap=src_os2.sTypoLineGap, usWinAscent=src_os2.usWinAscent,
                usWinDescent=src_os2.usWinDescent, sxHeight=getattr(src_os2, "sxHeight", 0),
                sCapHeight=getattr(src_os2, "sCapHeight", 0), achVendID=src_os2.achVendID,
                panose=src_os2.panose)
    fb.setupPost()
    fb.font["head"].macStyle = 0x1
    fb.font["head"].fontRevision = base["head"].fontRevision
    fb.font["head"].created = base["head"].created
    fb.font["head"].modified = base["head"].modified
    fb.font.recalcTimestamp = False
    fb.save(os.path.join(OUT, "Philosopher-Bold.otf"))
    return os.path.join(work, "package", "LICENSE")


def main():
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        os.chmod(work, 0o755)  # apt-get download drops privileges to _apt
        dejavu_doc = make_tahoma(work)
        shutil.copyfile(os.path.join(dejavu_doc, "copyright"), os.path.join(OUT, "LICENSE-DejaVu.txt"))
        comfortaa_doc = make_display(work)
        shutil.copyfile(os.path.join(comfortaa_doc, "copyright"),
                        os.path.join(OUT, "LICENSE-OFL-Comfortaa.txt"))
        shutil.copyfile(make_philosopher(work), os.path.join(OUT, "LICENSE-OFL-Philosopher.txt"))
    for f in ("TAHOMABD.TTF", "FzTitleGameV2.ttf", "Philosopher-Bold.otf"):
        print("%-22s %8d bytes" % (f, os.path.getsize(os.path.join(OUT, f))))


if __name__ == "__main__":
    main()
