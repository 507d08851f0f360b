/*
 * Checks resources compiled into the binary at the byte and pixel level. Helpers in the anonymous
 * namespace read raw resource bytes, build the list of code points the fonts must cover, and tally
 * alpha values. Each test slot then inspects one resource on its own. The two TrueType slots add
 * their fonts to the application font database as part of the check, while the OpenType font is
 * only loaded as a raw font and must stay unregistered.
 */
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QtEndian>
#include <QtTest>

// Checks the compiled-in resources: image sizes, PNG pixel format, the
// background's alpha outline, icon margins, the fonts and the news style sheet.

namespace {

// Returns an empty array when the resource cannot be opened, so the callers' size and prefix
// checks fail instead of reading garbage.
QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Every Vietnamese letter plus the symbols the window's texts use.
QVector<uint> requiredCharacters()
{
    QVector<uint> chars;
    // U+1EA0 to U+1EF9 is the Latin Extended Additional run of precomposed letters with stacked
    // diacritics; the extra string adds the accented letters outside that run and the symbols.
    for (uint c = 0x1EA0; c <= 0x1EF9; ++c)
        chars.append(c);
    const QString extra = QString::fromUtf8("đĐăĂâÂêÊôÔơƠưƯ"
                                            "àáãèéìíòóõùúýÀÁÃÈÉÌÍÒÓÕÙÚÝ"
                                            "×−·…→•");
    for (const QChar ch : extra)
        chars.append(ch.unicode());
    return chars;
}

// Alpha tallies for one image, filled in by census; zero, partial and usual are disjoint buckets,
// so pixels at 254 or 255 show up only in total and maximum.
struct AlphaCensus
{
    qint64 zero = 0;
    qint64 partial = 0;      // 1..251: the anti-aliased edge
    qint64 usual = 0;        // 252 or 253
    qint64 total = 0;
    int maximum = 0;
    bool borderClear = true;
};

AlphaCensus census(const QImage &image)
{
    AlphaCensus c;
    // Converting to 32-bit ARGB lets each scan line be read as QRgb values whatever format the PNG
    // decoded to.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(line[x]);
            ++c.total;
            c.maximum = qMax(c.maximum, a);
            if (a == 0)
                ++c.zero;
            else if (a < 252)
                ++c.partial;
            else if (a <= 253)
                ++c.usual;
            // borderClear becomes false as soon as any pixel in the outermost rows or columns is
            // not fully transparent.
            const bool border = x == 0 || y == 0 || x == argb.width() - 1 || y == argb.height() - 1;
            if (border && a != 0)
                c.borderClear = false;
        }
    }
    return c;
}

// Lowest alpha over the rectangle, edges inclusive; it starts at 255, so a fully opaque area
// returns exactly 255.
int minimumAlpha(const QImage &image, const QRect &area)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int lowest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            lowest = qMin(lowest, qAlpha(argb.pixel(x, y)));
    return lowest;
}

} // namespace

class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void pngFormat_data();
    void pngFormat();
    void backgroundOutline();
    void formIconIsOpaque();
    void themeIconKeepsItsMargin();
    void tahomaFont();
    void displayFont();
    void philosopherFontIsPresent();
    void newsStyleSheet();
};

void tst_Resources::pngFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("background") << ":/sarnova_tesmire/background-v1.png" << QSize(1536, 1024) << false;
    QTest::newRow("form icon") << ":/data/Res/Icon.png" << QSize(48, 48) << true;
    QTest::newRow("theme icon") << ":/theme/icon.png" << QSize(256, 256) << false;
    QTest::newRow("news-1") << ":/sarnova_tesmire/news-1.png" << QSize(244, 100) << true;
    QTest::newRow("news-2") << ":/sarnova_tesmire/news-2.png" << QSize(244, 100) << true;
    QTest::newRow("news-3") << ":/sarnova_tesmire/news-3.png" << QSize(244, 100) << true;
}

// The header must say 8-bit RGBA, not interlaced; the decoded size must match.
void tst_Resources::pngFormat()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, opaque);

    const QByteArray data = readResource(path);
    // 33 bytes is the 8-byte signature plus a whole IHDR chunk (4 length, 4 type, 13 data, 4 CRC),
    // so anything this short cannot hold the fields read below.
    QVERIFY2(data.size() > 33, qPrintable(path));
    QCOMPARE(data.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    QCOMPARE(data.mid(12, 4), QByteArray("IHDR"));
    // Offset 16 skips the signature, the chunk length and the chunk type, landing on the
    // big-endian width; the height follows at +4 and the one-byte fields from +8 on.
    const auto *ihdr = reinterpret_cast<const uchar *>(data.constData()) + 16;
    QCOMPARE(int(qFromBigEndian<quint32>(ihdr)), size.width());
    QCOMPARE(int(qFromBigEndian<quint32>(ihdr + 4)), size.height());
    QCOMPARE(int(ihdr[8]), 8);    // bit depth
    QCOMPARE(int(ihdr[9]), 6);    // colour type RGBA
    QCOMPARE(int(ihdr[12]), 0);   // no interlace

    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    // Only rows marked opaque require every pixel at alpha 255; the others must still carry an
    // alpha channel.
    if (opaque)
        QCOMPARE(minimumAlpha(image, image.rect()), 255);
}

void tst_Resources::backgroundOutline()
{
    const QImage image(":/sarnova_tesmire/background-v1.png");
    QCOMPARE(image.size(), QSize(1536, 1024));
    const AlphaCensus c = census(image);

    QVERIFY(c.borderClear);
    const double zeroShare = double(c.zero) / double(c.total);
    // Between 10% and 20% of the 1,572,864 pixels, about 157,000 to 315,000, must be fully
    // transparent.
    QVERIFY2(zeroShare >= 0.10 && zeroShare <= 0.20, qPrintable(QString::number(zeroShare)));
    // A maximum of exactly 254 means at least one pixel reaches 254 and none is fully opaque.
    QCOMPARE(c.maximum, 254);
    QVERIFY2(c.partial > 2000, "the outline is not anti-aliased");
    const qint64 inside = c.total - c.zero;
    // More than 90% of the pixels that are not fully transparent must sit at 252 or 253.
    QVERIFY2(double(c.usual) / double(inside) > 0.9, qPrintable(QString::number(c.usual)));

    // the left scene and the right plate are inside the outline, the far corners outside
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QVERIFY(qAlpha(argb.pixel(365, 285)) >= 252);
    QVERIFY(qAlpha(argb.pixel(1000, 400)) >= 252);
    QVERIFY(qAlpha(argb.pixel(790, 878)) >= 252);
    QCOMPARE(qAlpha(argb.pixel(8, 8)), 0);
    QCOMPARE(qAlpha(argb.pixel(1527, 1015)), 0);
}

void tst_Resources::formIconIsOpaque()
{
    const QImage icon(":/data/Res/Icon.png");
    QCOMPARE(icon.size(), QSize(48, 48));
    QCOMPARE(minimumAlpha(icon, icon.rect()), 255);
}

void tst_Resources::themeIconKeepsItsMargin()
{
    const QImage icon = QImage(":/theme/icon.png").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(256, 256));
    // The content square runs from 12 to 243 inclusive, which leaves a 12-pixel margin on each
    // side of the 256-pixel icon.
    const QRect content(12, 12, 232, 232);
    // Counts fully opaque pixels inside the content square; more than half of 232×232, that is
    // over 26,912, are required below.
    int opaqueInside = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const int a = qAlpha(icon.pixel(x, y));
            if (!content.contains(x, y))
                QVERIFY2(a == 0, qPrintable(QStringLiteral("margin pixel %1,%2 has alpha %3").arg(x).arg(y).arg(a)));
            else if (a == 255)
                ++opaqueInside;
        }
    }
    // a real picture, not an empty square
    QVERIFY(opaqueInside > 232 * 232 / 2);
}

void tst_Resources::tahomaFont()
{
    const QString path = ":/data/Res/UI_CASMERIN/TAHOMABD.TTF";
    const QByteArray data = readResource(path);
    QCOMPARE(data.left(4), QByteArray("\x00\x01\x00\x00", 4));   // TrueType outlines

    const int id = QFontDatabase::addApplicationFont(path);
    QVERIFY(id >= 0);
    // Registration must yield exactly one family, with the expected name.
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{"Tahoma"});

    // QRawFont reads the same bytes directly, so the name, style and weight checks see the file's
    // own tables rather than a database match.
    const QRawFont raw(data, 16.0);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.familyName(), QString("Tahoma"));
    QCOMPARE(raw.styleName(), QString("Bold"));
    QCOMPARE(raw.weight(), int(QFont::Bold));
    QCOMPARE(raw.style(), QFont::StyleNormal);

    QString missing;
    for (uint c : requiredCharacters()) {
        // Each missing code point is appended as " U+XXXX" in upper-case hex, so one failure
        // message lists all of them.
        if (!raw.supportsCharacter(c))
            missing += QStringLiteral(" U+%1").arg(c, 4, 16, QChar('0')).toUpper();
    }
    QVERIFY2(missing.isEmpty(), qPrintable("missing:" + missing));

    const QFontDatabase db;
    QVERIFY(db.families().contains("Tahoma"));
    // After registration, the first style the database lists for the family must be bold.
    QVERIFY(db.bold("Tahoma", db.styles("Tahoma").value(0)));
}

void tst_Resources::displayFont()
{
    const QString path = ":/data/Res/UI_CASMERIN/FzTitleGameV2.ttf";
    const QByteArray data = readResource(path);
    QCOMPARE(data.left(4), QByteArray("\x00\x01\x00\x00", 4));
    const int id = QFontDatabase::addApplicationFont(path);
    QVERIFY(id >= 0);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QCOMPARE(families.size(), 1);
    QVERIFY(!families.first().isEmpty());

    const QRawFont raw(data, 16.0);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.weight(), int(QFont::Normal));
    // Only the Latin Extended Additional run is required of the display font, not the extra
    // letters and symbols.
    for (uint c = 0x1EA0; c <= 0x1EF9; ++c)
        QVERIFY2(raw.supportsCharacter(c), qPrintable(QString::number(c, 16)));
}

// Present in the collection with CFF outlines; nothing registers it.
void tst_Resources::philosopherFontIsPresent()
{
    const QByteArray data = readResource(":/data/Res/UI_CASMERIN/Philosopher-Bold.otf");
    QVERIFY(data.size() > 10000);
    // "OTTO" is the OpenType tag for CFF outlines, unlike the TrueType tag checked in the other
    // font slots.
    QCOMPARE(data.left(4), QByteArray("OTTO"));
    const QRawFont raw(data, 16.0);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.familyName(), QString("Philosopher"));
    QCOMPARE(raw.weight(), int(QFont::Bold));
    QVERIFY(raw.supportsCharacter(0x1EA0));
    // Loading it as a raw font does not register it, so the family must still be absent from the
    // database.
    QVERIFY(!QFontDatabase().families().contains("Philosopher"));
}

void tst_Resources::newsStyleSheet()
{
    QFile file(":/sarnova_tesmire/news.css");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray css = file.readAll();
    // 1574 bytes in 13 lines joined by 12 line ends. With equal counts of "\r\n" and '\n', every
    // line feed is preceded by a carriage return, and the last line has no terminator.
    QCOMPARE(css.size(), 1574);
    QCOMPARE(css.split('\n').size(), 13);
    QCOMPARE(css.count("\r\n"), 12);
    QCOMPARE(css.count('\n'), 12);
    QVERIFY(!css.endsWith('\n'));
    // valid UTF-8: decoding and re-encoding gives the same bytes
    QCOMPARE(QString::fromUtf8(css).toUtf8(), css);
}

// QTEST_MAIN creates a GUI application, which the font database and the raw fonts used here need.
QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"
