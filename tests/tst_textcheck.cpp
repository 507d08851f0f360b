/*
 * Tests looksMojibake and checkVisibleText. Most looksMojibake rows are built with units(), so
 * each row names its exact UTF-16 units and pins a rule from both sides, with one value that trips
 * it and a neighbour that does not. misread() supplies the real shape of UTF-8 text that was
 * decoded as Latin-1. checkVisibleText is driven with a font loaded from a resource file in
 * initTestCase. Each call appends "name: problem" strings to a JSON array and adds font families
 * to a set, and the cases check both collections.
 */
#include "review/textcheck.h"

#include <QFont>
#include <QFontDatabase>
#include <QJsonArray>
#include <QSet>
#include <QString>
#include <QtTest>

// Builds a string from UTF-16 code units, so that every row says exactly
// which units it holds.
static QString units(std::initializer_list<ushort> codes)
{
    QString s;
    // Each value becomes one QChar with no checking, so single surrogates or U+FFFD go into the
    // string unchanged.
    for (ushort c : codes)
        s.append(QChar(c));
    return s;
}

// The same text as UTF-8 bytes read back as Latin-1: what a wrongly decoded
// file looks like.
static QString misread(const QString &text)
{
    // Example: U+1EAF is the bytes E1 BA AF in UTF-8, so it comes back as the three characters
    // U+00E1, U+00BA and U+00AF, which matches the "E1 BA" rule below.
    return QString::fromLatin1(text.toUtf8());
}

class tst_TextCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void looksMojibake_data();
    void looksMojibake();
    void checkText_data();
    void checkText();
    void whitespaceRecordsNothing();
    void readableTextRecordsFamily();

private:
    // The font passed to every checkVisibleText call; initTestCase sets it once for all cases.
    QFont tahoma;
};

void tst_TextCheck::initTestCase()
{
    // addApplicationFont returns -1 when the file cannot be loaded, which the next line rejects.
    const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/data/Res/UI_CASMERIN/TAHOMABD.TTF"));
    QVERIFY(id >= 0);
    // Exactly one family must come from the file, so the family name used next names the font that
    // was just loaded.
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("Tahoma")});
    tahoma = QFont(QStringLiteral("Tahoma"));
    // Each check runs at a fixed 12-pixel size.
    tahoma.setPixelSize(12);
}

void tst_TextCheck::looksMojibake_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    // Neither empty text nor plain ASCII is ever flagged.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("plain ascii") << QStringLiteral("PREVIEW 0%") << false;

    QTest::newRow("replacement character") << units({'a', 0xFFFD, 'b'}) << true;
    // U+007F and U+00A0 pass while U+0080 and U+009F are flagged, which pins U+0080 to U+009F as
    // an inclusive range, at any position in the text.
    QTest::newRow("U+007F below C1") << units({0x007F}) << false;
    QTest::newRow("U+0080 C1 first") << units({'x', 0x0080}) << true;
    QTest::newRow("U+009F C1 last") << units({0x009F, 'x'}) << true;
    QTest::newRow("U+00A0 above C1") << units({0x00A0}) << false;

    // U+00C4 and U+00C6 are flagged on their own but U+00C5 between them is not, so these are
    // single values, not a range.
    QTest::newRow("single U+00C4") << units({0x00C4}) << true;
    QTest::newRow("single U+00C6") << units({0x00C6}) << true;
    QTest::newRow("U+00C5 between") << units({0x00C5}) << false;

    // U+00E1 is flagged only when followed by U+00BA or U+00BB; as the last unit it has no
    // follower and passes.
    QTest::newRow("E1 BA") << units({0x00E1, 0x00BA}) << true;
    QTest::newRow("E1 BB") << units({0x00E1, 0x00BB}) << true;
    QTest::newRow("E1 BC") << units({0x00E1, 0x00BC}) << false;
    QTest::newRow("E1 last") << units({'a', 0x00E1}) << false;

    // After U+00C2, U+00A0 through U+00BF trip the rule and U+00C0 does not; U+009F trips the C1
    // rule whatever precedes it.
    QTest::newRow("C2 A0") << units({0x00C2, 0x00A0}) << true;
    QTest::newRow("C2 BF") << units({0x00C2, 0x00BF}) << true;
    QTest::newRow("C2 9F is C1 anyway") << units({0x00C2, 0x009F}) << true;
    QTest::newRow("C2 C0") << units({0x00C2, 0x00C0}) << false;
    QTest::newRow("C2 last") << units({'x', 0x00C2}) << false;

    // U+00E2 counts only before particular units: U+20AC trips it, an ASCII letter does not.
    QTest::newRow("E2 euro") << units({0x00E2, 0x20AC}) << true;
    QTest::newRow("E2 a") << units({0x00E2, 'a'}) << false;

    // The unit after U+00C3 is tested at each edge: U+00BF and U+00E0 to U+00FF trip it, U+00C0
    // and U+00DF do not; U+0152 and U+0192 trip it but U+0151 and U+0193 do not; U+2018 and U+203A
    // trip it but U+2017 and U+203B do not.
    QTest::newRow("C3 BF") << units({0x00C3, 0x00BF}) << true;
    QTest::newRow("C3 C0") << units({0x00C3, 0x00C0}) << false;
    QTest::newRow("C3 DF") << units({0x00C3, 0x00DF}) << false;
    QTest::newRow("C3 E0") << units({0x00C3, 0x00E0}) << true;
    QTest::newRow("C3 FF") << units({0x00C3, 0x00FF}) << true;
    QTest::newRow("C3 0151") << units({0x00C3, 0x0151}) << false;
    QTest::newRow("C3 0152") << units({0x00C3, 0x0152}) << true;
    QTest::newRow("C3 0192") << units({0x00C3, 0x0192}) << true;
    QTest::newRow("C3 0193") << units({0x00C3, 0x0193}) << false;
    QTest::newRow("C3 2017") << units({0x00C3, 0x2017}) << false;
    QTest::newRow("C3 2018") << units({0x00C3, 0x2018}) << true;
    QTest::newRow("C3 203A") << units({0x00C3, 0x203A}) << true;
    QTest::newRow("C3 203B") << units({0x00C3, 0x203B}) << false;
    QTest::newRow("C3 last") << units({'x', 0x00C3}) << false;

    // All three units in order are needed, anywhere in the text; two units, or a different third
    // unit, are not flagged.
    QTest::newRow("BOM") << units({0x00EF, 0x00BB, 0x00BF}) << true;
    QTest::newRow("BOM inside text") << units({'a', 0x00EF, 0x00BB, 0x00BF, 'b'}) << true;
    QTest::newRow("BOM without last unit") << units({0x00EF, 0x00BB}) << false;
    QTest::newRow("BOM with other last unit") << units({0x00EF, 0x00BB, 0x00BE}) << false;

    // The form's own texts, precomposed.
    const char *const formTexts[] = {
        "Bắt Đầu", "CỬA SỔ GAME LỚN", "Cấu Hình", "Dừng Lại", "Chạy Lại", "Hiện tại",
        "Toàn bộ", "Đang kiểm tra dữ liệu…", "Kiểm tra phiên bản và gói tài nguyên",
        "PREVIEW · Kéo nền để di chuyển cửa sổ", "Sẵn sàng vào game · PREVIEW",
        "Cập nhật hoàn tất · Sẵn sàng vào game", "Tất cả tài nguyên đã sẵn sàng",
        "Auto PK đã sẵn sàng · PREVIEW", "Auto Train đã sẵn sàng · PREVIEW",
    };
    // Every correctly decoded form text becomes its own row, tagged with the text itself, and none
    // of them may trip any rule.
    for (const char *text : formTexts)
        QTest::newRow(text) << QString::fromUtf8(text) << false;

    // The same texts as a wrongly decoded file shows them.
    QTest::newRow("misread Bắt Đầu") << misread(QStringLiteral("Bắt Đầu")) << true;
    QTest::newRow("misread Sẵn sàng") << misread(QStringLiteral("Sẵn sàng")) << true;
    QTest::newRow("misread dữ liệu") << misread(QStringLiteral("dữ liệu")) << true;
}

void tst_TextCheck::looksMojibake()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    // The global-scope qualifier calls the free function under test, not this slot of the same
    // name.
    QCOMPARE(::looksMojibake(text), expected);
}

void tst_TextCheck::checkText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // 5 + 1 + 70 gives 76 characters; the mojibake entry quotes only the first 60, and it follows
    // the replacement-character entry, so order matters.
    const QString longBad = QStringLiteral("Tin t") + QChar(0xFFFD) + QString(70, QLatin1Char('x'));
    QTest::newRow("replacement character")
            << longBad
            << QStringList{QStringLiteral("lbl: replacement character"),
                           QStringLiteral("lbl: mojibake encoding (") + longBad.left(60)
                                   + QLatin1Char(')')};

    // The misread text is well under 60 characters, so the entry quotes it in full, and only one
    // problem is expected.
    const QString misdecoded = misread(QStringLiteral("Cấu Hình"));
    QTest::newRow("mis-decoded")
            << misdecoded
            << QStringList{QStringLiteral("lbl: mojibake encoding (") + misdecoded + QLatin1Char(')')};

    // A private-use character: no installed font draws it.
    QTest::newRow("private use")
            << (QStringLiteral("A") + QChar(0xE000) + QStringLiteral("B"))
            << QStringList{QStringLiteral("lbl: missing glyph")};
    // fromUcs4 turns this code point into a surrogate pair, and exactly one "missing glyph" entry
    // is expected for the two units.
    const uint lastPlane = 0x10FFFD;
    QTest::newRow("supplementary private use")
            << QString::fromUcs4(&lastPlane, 1) << QStringList{QStringLiteral("lbl: missing glyph")};

    QTest::newRow("vietnamese") << QStringLiteral("Đang kiểm tra dữ liệu…") << QStringList();
    // Leading and trailing spaces must not add any entry of their own.
    QTest::newRow("untrimmed vietnamese") << QStringLiteral("  Toàn bộ  ") << QStringList();
}

void tst_TextCheck::checkText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    QJsonArray problems;
    QSet<QString> families;
    // "lbl" is the name that opens each problem string.
    checkVisibleText(text, tahoma, QStringLiteral("lbl"), problems, families);

    QStringList found;
    for (const QJsonValue &v : qAsConst(problems))
        found << v.toString();
    QCOMPARE(found, expected);
    // Even text with problems must add at least one font family.
    QVERIFY(!families.isEmpty());
}

void tst_TextCheck::whitespaceRecordsNothing()
{
    // Pre-filled containers show that empty or whitespace-only text neither appends anything nor
    // removes the earlier entries.
    QJsonArray problems{QStringLiteral("earlier")};
    QSet<QString> families{QStringLiteral("Earlier")};
    for (const QString &text : {QStringLiteral("   "), QStringLiteral("\t\n "), QString()})
        checkVisibleText(text, tahoma, QStringLiteral("lbl"), problems, families);
    QCOMPARE(problems, QJsonArray{QStringLiteral("earlier")});
    QCOMPARE(families, QSet<QString>{QStringLiteral("Earlier")});
}

void tst_TextCheck::readableTextRecordsFamily()
{
    QJsonArray problems;
    QSet<QString> families;
    // Two texts under two different object names: both resolve to the loaded font, and the set
    // keeps one entry for it.
    checkVisibleText(QStringLiteral("Bắt Đầu"), tahoma, QStringLiteral("btnStartStop"), problems,
                     families);
    checkVisibleText(QStringLiteral("CỬA SỔ GAME LỚN"), tahoma, QStringLiteral("ovkTitle"),
                     problems, families);
    // On failure, QVERIFY2 prints the collected problems as JSON.
    QVERIFY2(problems.isEmpty(), qPrintable(QJsonDocument(problems).toJson()));
    QCOMPARE(families, QSet<QString>{QStringLiteral("Tahoma")});
}

QTEST_MAIN(tst_TextCheck)
#include "tst_textcheck.moc"
