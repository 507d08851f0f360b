// The review run of the real program, started the way a reviewer starts it.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class tst_ReviewEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void reviewRun();
    void reportPathIsDirectory();
    void runsAtOnceIntoOneDirectory();

private:
    // Starting and finishing are separate so several processes can be started before any of them
    // is waited on; runProgram chains the two for a single run.
    static void startProgram(const QString &outputDir, QProcess &process);
    static int finishProgram(QProcess &process);
    int runProgram(const QString &outputDir, QProcess &process);
};

void tst_ReviewEndToEnd::startProgram(const QString &outputDir, QProcess &process)
{
    // Copies the test's own environment and adds the review's output directory and the offscreen
    // platform plugin, so the program renders without a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BREVANT_REVIEW_OUTPUT"), outputDir);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    // The program's standard error goes straight to the test's stderr, so its diagnostics appear
    // in the test log.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(SARNOVA_PREVIEW_EXE), {QStringLiteral("--brevant-review")});
}

int tst_ReviewEndToEnd::finishProgram(QProcess &process)
{
    // Waits up to 120 seconds. A timeout gives -1 and a crash gives -2, so neither can match the
    // 0, 3 or 4 the tests expect.
    if (!process.waitForFinished(120000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
}

int tst_ReviewEndToEnd::runProgram(const QString &outputDir, QProcess &process)
{
    startProgram(outputDir, process);
    return finishProgram(process);
}

void tst_ReviewEndToEnd::reviewRun()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // "new/review" does not exist yet, so the run itself must create both directories.
    const QString out = tmp.filePath(QStringLiteral("new/review"));
    QProcess process;
    QCOMPARE(runProgram(out, process), 0);

    QStringList expectedFrames;
    for (int i = 0; i < 24; ++i)
        expectedFrames << QStringLiteral("frame-%1.png").arg(i, 3, 10, QLatin1Char('0'));
    // Exactly 24 frames, numbered from frame-000.png with three-digit zero padding, listed in name
    // order.
    QCOMPARE(QDir(out).entryList({QStringLiteral("frame-*.png")}, QDir::Files, QDir::Name), expectedFrames);

    const QImage first = QImage(out + QStringLiteral("/frame-000.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!first.isNull());
    // The snapshot must match the first frame pixel for pixel once both are in the same ARGB
    // format.
    QCOMPARE(QImage(out + QStringLiteral("/snapshot.png")).convertToFormat(QImage::Format_ARGB32), first);
    QCOMPARE(QImage(out + QStringLiteral("/window-icon.png")).size(), QSize(64, 64));

    QFile file(out + QStringLiteral("/runtime.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll();
    QStringList keys;
    // Matches only lines with exactly four spaces before a quoted name, which in the indented
    // report are the members of the top-level object; nested members are indented further and do
    // not match. Reading the file text keeps the key order, which a parsed object would not show.
    const QRegularExpression member(QStringLiteral("^    \"([^\"]+)\":"));
    for (const QString &line : QString::fromUtf8(json).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = member.match(line);
        if (m.hasMatch())
            keys << m.captured(1);
    }
    // The ten top-level keys must appear in alphabetical order.
    QCOMPARE(keys, (QStringList{QStringLiteral("background_animated"), QStringLiteral("background_unique_frames"),
                                QStringLiteral("font_families"), QStringLiteral("font_missing"),
                                QStringLiteral("font_ok"), QStringLiteral("frames"), QStringLiteral("news_ok"),
                                QStringLiteral("news_snippet"), QStringLiteral("visible_texts"),
                                QStringLiteral("window_icon")}));

    const QJsonObject report = QJsonDocument::fromJson(json).object();
    QCOMPARE(report.value(QStringLiteral("frames")).toInt(), 24);
    QCOMPARE(report.value(QStringLiteral("background_animated")).toBool(), true);
    QVERIFY(report.value(QStringLiteral("background_unique_frames")).toInt() >= 2);
    // On failure the message prints the font_missing array as JSON, naming what was missing.
    QVERIFY2(report.value(QStringLiteral("font_ok")).toBool(),
             QJsonDocument(report.value(QStringLiteral("font_missing")).toArray()).toJson().constData());
    QCOMPARE(report.value(QStringLiteral("news_ok")).toBool(), true);
    const QString snippet = report.value(QStringLiteral("news_snippet")).toString();
    // The snippet must be non-empty and hold at most 120 characters.
    QVERIFY(!snippet.isEmpty() && snippet.size() <= 120);
    QCOMPARE(report.value(QStringLiteral("window_icon")).toBool(), true);
    QVERIFY(report.value(QStringLiteral("font_families")).toArray().contains(QStringLiteral("Tahoma")));

    QStringList texts;
    for (const QJsonValue &v : report.value(QStringLiteral("visible_texts")).toArray())
        texts << v.toString();
    for (const QString &text : {QStringLiteral("Bắt Đầu"), QStringLiteral("Cấu Hình"),
                                QStringLiteral("CỬA SỔ GAME LỚN"), QStringLiteral("Auto PK")})
        QVERIFY2(texts.contains(text), qPrintable(text));
}

void tst_ReviewEndToEnd::reportPathIsDirectory()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // A directory named like the report makes the report write fail. The run must still exit with
    // 4 after writing all 24 frames, and must leave the directory in place.
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("runtime.json")));
    QProcess process;
    QCOMPARE(runProgram(tmp.path(), process), 4);
    QCOMPARE(QDir(tmp.path()).entryList({QStringLiteral("frame-*.png")}, QDir::Files).size(), 24);
    QVERIFY(QFileInfo(tmp.filePath(QStringLiteral("runtime.json"))).isDir());
}

namespace {

// Bitwise CRC-32 with the reflected polynomial 0xedb88320, the checksum PNG chunks carry. 0u -
// (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is XORed in
// only after shifting out a 1.
quint32 crc32(const char *data, int size)
{
    quint32 crc = 0xffffffffu;
    for (int i = 0; i < size; ++i) {
        crc ^= uchar(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Reads four bytes as a big-endian unsigned value; each byte goes through uchar first so bytes
// above 0x7f are not sign-extended.
quint32 bigEndian32(const QByteArray &bytes, int at)
{
    return quint32(uchar(bytes[at])) << 24 | quint32(uchar(bytes[at + 1])) << 16
            | quint32(uchar(bytes[at + 2])) << 8 | quint32(uchar(bytes[at + 3]));
}

// A PNG file read to its end: every chunk whole with a matching checksum,
// the closing chunk last with nothing after it, and the image decoding.
bool completePng(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith(QByteArray::fromHex("89504e470d0a1a0a")))
        return false;
    // Each chunk takes at least 12 bytes: a 4-byte length, a 4-byte type and a 4-byte CRC around
    // its data. The length is checked against what remains, so a truncated file returns false
    // rather than reading past the end.
    for (int at = 8; at + 12 <= bytes.size();) {
        const quint32 length = bigEndian32(bytes, at);
        if (length > quint32(bytes.size() - at - 12))
            return false;
        const int end = at + 12 + int(length);
        // The CRC covers the type and the data, length + 4 bytes starting right after the length
        // field, and sits in the chunk's last four bytes.
        if (crc32(bytes.constData() + at + 4, int(length) + 4) != bigEndian32(bytes, end - 4))
            return false;
        // At IEND the file must end exactly where the chunk does and must decode as PNG; running
        // out of bytes without reaching IEND falls through to false.
        if (bytes.mid(at + 4, 4) == "IEND")
            return end == bytes.size() && !QImage::fromData(bytes, "PNG").isNull();
        at = end;
    }
    return false;
}

} // namespace

void tst_ReviewEndToEnd::runsAtOnceIntoOneDirectory()
{
    // Each file is written whole and then put in place, so runs at once
    // leave one run's picture or another's in every file, never a mix.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // A few runs rather than two, so that some of their writes overlap in
    // time whatever the phase between their captures. (That the writer never
    // writes in place is pinned down, without timing, by its own test.)
    QProcess runs[4];
    // All four processes are started before any is waited on, so they run at the same time into
    // the same directory.
    for (QProcess &run : runs)
        startProgram(tmp.path(), run);
    for (QProcess &run : runs)
        QCOMPARE(finishProgram(run), 0);

    const QStringList pictures = QDir(tmp.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    QCOMPARE(pictures.size(), 24 + 2); // the frames, snapshot.png and window-icon.png
    for (const QString &name : pictures)
        QVERIFY2(completePng(tmp.filePath(name)), qPrintable(name));
    QFile report(tmp.filePath(QStringLiteral("runtime.json")));
    QVERIFY(report.open(QIODevice::ReadOnly));
    QJsonParseError error;
    // The report must parse as JSON, so bytes from two runs' reports mixed in one file would fail
    // here.
    const QJsonDocument json = QJsonDocument::fromJson(report.readAll(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(json.object().value(QStringLiteral("frames")).toInt(), 24);
    // Nothing else is left beside them: no temporary files.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
             pictures.size() + 1);
}

QTEST_GUILESS_MAIN(tst_ReviewEndToEnd)
#include "tst_review_e2e.moc"
