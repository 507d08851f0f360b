/*
 * Flags visible texts that were decoded wrongly or that the font cannot draw. looksMojibake scans
 * for the character pairs that UTF-8 bytes leave when read in a single-byte code page.
 * checkVisibleText adds a layout pass that finds missing glyphs, and appends labelled entries to
 * the caller's shared problem list and font-family set.
 */
#include "review/textcheck.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QTextLine>

bool looksMojibake(const QString &text)
{
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const ushort c = text.at(i).unicode();
        if (c == 0xFFFD)
            return true;
        if (c >= 0x0080 && c <= 0x009F)  // C1 controls: cp1252 bytes read as Latin-1
            return true;
        if (c == 0x00C4 || c == 0x00C6)  // lead bytes C4/C6 (đ, ă, ơ, ư ...)
            return true;
        // Pairs are only tested when a next character exists, so a lone 0x00C3 at the end of the
        // text does not count: "Ã" on its own returns false.
        if (i + 1 < n) {
            const ushort d = text.at(i + 1).unicode();
            if (c == 0x00E1 && (d == 0x00BA || d == 0x00BB))  // E1 BA / E1 BB: U+1E80..U+1EFF
                return true;
            if (c == 0x00C2 && d >= 0x00A0 && d <= 0x00BF)
                return true;
            if (c == 0x00E2 && d == 0x20AC)  // E2 80 read as cp1252
                return true;
            if (c == 0x00C3
                && ((d >= 0x0080 && d <= 0x00BF) || (d >= 0x00E0 && d <= 0x00FF)
                    || (d >= 0x0152 && d <= 0x0192) || (d >= 0x2018 && d <= 0x203A)))
                return true;
        }
        if (i + 2 < n && c == 0x00EF && text.at(i + 1).unicode() == 0x00BB
            && text.at(i + 2).unicode() == 0x00BF)  // the byte order mark
            return true;
    }
    return false;
}

void checkVisibleText(const QString &text, const QFont &font, const QString &label,
                      QJsonArray &problems, QSet<QString> &families)
{
    if (text.trimmed().isEmpty())
        return;

    // Text holding U+FFFD gets two entries, this one and the mojibake one, because looksMojibake
    // also returns true for that character.
    if (text.contains(QChar(0xFFFD)))
        problems.append(label + QStringLiteral(": replacement character"));
    if (looksMojibake(text))
        problems.append(label + QStringLiteral(": mojibake encoding (") + text.left(60)
                        + QLatin1Char(')'));

    QTextLayout layout(text, font);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A width of 10000 lets each line hold the text unbroken, and createLine goes on until the
        // text is used up. Only then does glyphRuns report every run, each with the raw font that
        // was actually chosen for it, fallback fonts included.
        line.setLineWidth(10000.0);
    }
    layout.endLayout();

    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        families.insert(run.rawFont().familyName());
        const QVector<quint32> glyphs = run.glyphIndexes();
        // Glyph index 0 is a font's missing-glyph (.notdef) glyph. One entry is added per run that
        // uses it, so a text drawn in several fonts can add several entries.
        if (glyphs.contains(0u))
            problems.append(label + QStringLiteral(": missing glyph"));
    }
}
