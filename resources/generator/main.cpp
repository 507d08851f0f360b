// sarnova-artwork: writes the launcher's built-in PNGs into a directory.
//
//   sarnova-artwork <output-directory>
//
// The output is deterministic: the same Qt gives byte-identical files on
// every run (no clock, fixed-seed noise).

#include "background.h"
#include "smallart.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTextStream>

#include <cstdio>

namespace {

bool save(const QImage &image, const QDir &dir, const QString &relative)
{
    const QString path = dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "png");
    // Format_ARGB32 is written as 8-bit RGBA, never interlaced
    if (image.format() != QImage::Format_ARGB32 || !writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(relative), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Painting needs a QGuiApplication for fonts and the raster engine; the
    // offscreen platform keeps it usable without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: sarnova-artwork <output-directory>\n");
        return 2;
    }
    const QDir out(args.at(1));
    bool ok = true;
    ok = save(paintBackground(), out, "sarnova_tesmire/background-v1.png") && ok;
    ok = save(paintFormIcon(), out, "data/Res/Icon.png") && ok;
    ok = save(paintThemeIcon(), out, "theme/icon.png") && ok;
    for (int i = 1; i <= 3; ++i)
        ok = save(paintNewsImage(i), out, QStringLiteral("sarnova_tesmire/news-%1.png").arg(i)) && ok;
    return ok ? 0 : 1;
}
