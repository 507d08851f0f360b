/*
 * Runs the built program in its non-interactive modes (--verify, --animation-frames, --snapshot)
 * and some combinations of them. Each run gets a fresh temporary working directory, and the test
 * then checks the exit code and the files left there. run starts the program, optionally under a
 * zero file-size limit, and turns a timeout or crash into -1. entries and treeContents capture the
 * directory so tests can compare it with what they expect or with its earlier state. The failure
 * tests block an output with a directory, a file, an unwritable /proc or a full disk. They expect
 * a mode-specific exit code, with earlier files left byte for byte.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Runs the built program in its non-interactive modes, each in a fresh
// working directory, and reads what it wrote.
class ModesTest : public QObject
{
    Q_OBJECT

private slots:
    void verifyPassesAndReports();
    void animationFramesShowTheDownload();
    void snapshotNumbersNeverOverwrite();
    void precedenceOfCombinedOptions_data();
    void precedenceOfCombinedOptions();
    void verifyCannotWriteThePage();
    void unwritableWorkingDirectory_data();
    void unwritableWorkingDirectory();
    void noRoomToWrite_data();
    void noRoomToWrite();
    void fileInPlaceOfFrameDirectory();

private:
    static int run(const QString &workDir, const QStringList &arguments, bool noRoom = false);
    static QStringList entries(const QString &dir);
};

// Runs the program in workDir; with noRoom, on a disk that has no room left,
// as a file-size limit of 0 gives it (the limit and the ignored signal pass
// on to the program through exec).
int ModesTest::run(const QString &workDir, const QStringList &arguments, bool noRoom)
{
    QProcess program;
    program.setWorkingDirectory(workDir);
    // Only standard error is forwarded to the test's own output; standard output is captured and
    // never read.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (noRoom) {
        // The "sh" argument becomes $0, so "$@" is the program path followed by the test's
        // arguments. exec replaces the shell with the program, which keeps the limit. With SIGXFSZ
        // ignored, a write past the limit fails with an error instead of killing the program, so
        // the program itself has to report the failure.
        program.start(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"), QStringLiteral("ulimit -f 0 && trap '' XFSZ && exec \"$@\""),
                                  QStringLiteral("sh"), QStringLiteral(SARNOVA_PREVIEW_EXE)}
                              + arguments);
    } else {
        program.start(QStringLiteral(SARNOVA_PREVIEW_EXE), arguments);
    }
    // 120000 ms is two minutes. A timeout or an abnormal exit gives -1, which no test expects as
    // an exit code.
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return -1;
    return program.exitCode();
}

QStringList ModesTest::entries(const QString &dir)
{
    // Names come sorted, without . and ..; without QDir::Hidden, dot-files are not listed.
    QStringList names = QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name);
    return names;
}

void ModesTest::verifyPassesAndReports()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(run(dir.path(), {"--verify"}), 0);

    QFile json(dir.filePath("verification.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QByteArray text = json.readAll();
    const QJsonObject report = QJsonDocument::fromJson(text).object();

    // Members stand one per line, in ascending key order.
    const QStringList expectedKeys{
        "animationChangesPixels", "animationPreservesAlpha", "artwork", "autoPK", "autoTrain",
        "borderMaxAlphaZero", "changedPixels", "close", "configDialog", "drag", "frameless", "icon",
        "minimize", "newsCardHeight", "newsConceptLayout", "newsHeadingStyled", "newsLoaded",
        "newsNoBullets", "newsNoDefaultLink", "newsStyle", "newsStyleAttempted", "passed",
        "radioLarge", "radioSmall", "restart", "start", "stop", "transparent"};
    QStringList keysInText;
    // The pattern matches only lines that start with exactly four spaces and a quote, which are
    // the top-level members of a four-space indented object. A nested member has more spaces and
    // does not match. Comparing whole lists checks order and count, so a repeated, missing or
    // extra key fails.
    const QRegularExpression member(QStringLiteral("^    \"([A-Za-z]+)\": "),
                                    QRegularExpression::MultilineOption);
    for (auto it = member.globalMatch(QString::fromUtf8(text)); it.hasNext();)
        keysInText << it.next().captured(1);
    QCOMPARE(keysInText, expectedKeys);
    // The file must end with the closing brace followed by a newline.
    QVERIFY(text.endsWith("}\n"));

    for (const QString &key : expectedKeys) {
        // changedPixels is the only numeric member. Every other expected key must be present as
        // boolean true, and a failure prints that key's name.
        if (key == QLatin1String("changedPixels"))
            continue;
        QVERIFY2(report.value(key).isBool() && report.value(key).toBool(), qPrintable(key));
    }
    QVERIFY(report.value("changedPixels").isDouble());
    QVERIFY(report.value("changedPixels").toInt() > 100);

    QFile html(dir.filePath("news-rendered.html"));
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    // The dumped page must hold the injected style element, the added heading and the first
    // built-in title.
    QVERIFY(page.contains(QStringLiteral("id=\"sarnova-news-style\"")));
    QVERIFY(page.contains(QStringLiteral("class=\"sarnova-heading\"")));
    QVERIFY(page.contains(QStringLiteral("Khai mở chiến trường Sarnova")));
}

namespace {

// Pixels of the progress bar's trough that carry the bar's chunk colour.
int chunkPixels(const QImage &frame)
{
    // Scans a 450 × 9 pixel box (x 424 to 873, y 452 to 460), so the count is at most 4050. The
    // mask drops the alpha byte, so only the RGB value has to match.
    int count = 0;
    for (int y = 452; y < 461; ++y)
        for (int x = 424; x < 874; ++x)
            if ((frame.pixel(x, y) & 0xffffffu) == 0xedbc74u)
                ++count;
    return count;
}

bool outermostPixelsTransparent(const QImage &frame)
{
    // Checks the top and bottom rows, then the left and right columns; any pixel there with
    // non-zero alpha fails.
    for (int x = 0; x < frame.width(); ++x)
        if (qAlpha(frame.pixel(x, 0)) || qAlpha(frame.pixel(x, frame.height() - 1)))
            return false;
    for (int y = 0; y < frame.height(); ++y)
        if (qAlpha(frame.pixel(0, y)) || qAlpha(frame.pixel(frame.width() - 1, y)))
            return false;
    return true;
}

} // namespace

void ModesTest::animationFramesShowTheDownload()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(run(dir.path(), {"--animation-frames"}), 0);

    const QString frames = dir.filePath("animation-frames");
    QStringList expected;
    // Frames 0 to 60 make 61 names, zero-padded to three digits so that sorted name order matches
    // frame order. Because the whole list must match, an extra file in the directory also fails.
    for (int i = 0; i <= 60; ++i)
        expected << QStringLiteral("frame-%1.png").arg(i, 3, 10, QLatin1Char('0'));
    QCOMPARE(entries(frames), expected);

    QVector<QImage> images;
    for (const QString &name : expected) {
        QImage image(QDir(frames).filePath(name));
        QCOMPARE(image.size(), QSize(960, 640));
        QVERIFY2(image.hasAlphaChannel() && outermostPixelsTransparent(image), qPrintable(name));
        // Converted so that chunkPixels reads unpremultiplied ARGB values, whatever format the PNG
        // was loaded in.
        images << image.convertToFormat(QImage::Format_ARGB32);
    }

    // The chunk grows with the progress: 0 % in frames 0 to 2, then 2 % a frame.
    QCOMPARE(chunkPixels(images[0]), 0);
    // By that schedule, frame 10 is at 16 %, frame 30 at 56 % and frame 52 at 100 %. Hence the
    // counts grow strictly, and frames 52 and 60 are equal.
    QVERIFY(chunkPixels(images[10]) > 0);
    QVERIFY(chunkPixels(images[10]) < chunkPixels(images[30]));
    QVERIFY(chunkPixels(images[30]) < chunkPixels(images[52]));
    QCOMPARE(chunkPixels(images[52]), chunkPixels(images[60]));

    // Frame 53 is the first with the download finished: the start/stop
    // button's text changes from "Dừng Lại" to "Chạy Lại" there.
    const QRect startStop(758, 533, 116, 38);
    // The button area must differ between frames 52 and 53 and then stay the same through frame
    // 60.
    QVERIFY(images[52].copy(startStop) != images[53].copy(startStop));
    QVERIFY(images[53].copy(startStop) == images[60].copy(startStop));
}

void ModesTest::snapshotNumbersNeverOverwrite()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Files 1 and 3 exist beforehand and hold text that is not an image. The first run must fill
    // the gap with 2, and the second must skip 3 and take 4, leaving both earlier files untouched.
    for (int n : {1, 3}) {
        QFile file(dir.filePath(QStringLiteral("SARNOVA_TESMIRE_demo_ver_%1.png").arg(n)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }

    QCOMPARE(run(dir.path(), {"--snapshot"}), 0);
    const QImage second(dir.filePath("SARNOVA_TESMIRE_demo_ver_2.png"));
    QCOMPARE(second.size(), QSize(960, 640));
    QVERIFY(outermostPixelsTransparent(second));
    QCOMPARE(run(dir.path(), {"--snapshot"}), 0);
    QVERIFY(QFile::exists(dir.filePath("SARNOVA_TESMIRE_demo_ver_4.png")));

    for (int n : {1, 3}) {
        QFile file(dir.filePath(QStringLiteral("SARNOVA_TESMIRE_demo_ver_%1.png").arg(n)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier"));
    }
    // Exactly four visible entries: the two earlier files and the two new pictures, with nothing
    // else left beside them.
    QCOMPARE(entries(dir.path()).size(), 4);
}

void ModesTest::precedenceOfCombinedOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("written");
    // Each row gives the arguments, the expected exit code and the exact sorted list of what
    // appears in the working directory. With --verify, only its report and page are written, and
    // --snapshot produces nothing. --animation-frames likewise wins over --snapshot and an unknown
    // extra argument. --brevant-review and --snapshot both produce output.
    QTest::newRow("snapshot then verify") << QStringList{"--snapshot", "--verify"} << 0
                                          << QStringList{"news-rendered.html", "verification.json"};
    QTest::newRow("frames and snapshot") << QStringList{"--snapshot", "--animation-frames", "extra"} << 0
                                         << QStringList{"animation-frames"};
    QTest::newRow("review and snapshot") << QStringList{"--brevant-review", "--snapshot"} << 0
                                         << QStringList{"SARNOVA_TESMIRE_demo_ver_1.png", "brevant-review"};
}

void ModesTest::precedenceOfCombinedOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(run(dir.path(), arguments), exitCode);
    QCOMPARE(entries(dir.path()), written);
}

void ModesTest::verifyCannotWriteThePage()
{
    // The checks all pass and the report is written, yet a run whose page
    // dump is missing does not pass for a complete one.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A directory named like the page file makes the page impossible to write, while the report's
    // path stays free.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("news-rendered.html")));
    // Exit code 4 reports the page that could not be written, even though the report says passed.
    QCOMPARE(run(dir.path(), {"--verify"}), 4);
    QFile json(dir.filePath("verification.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(json.readAll()).object().value("passed").toBool(), true);
    // The blocking directory is neither removed nor replaced.
    QVERIFY(QFileInfo(dir.filePath("news-rendered.html")).isDir());
}

void ModesTest::unwritableWorkingDirectory_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("exitCode");
    // Each mode has its own failure code: 4 for --verify, 1 for --snapshot and 3 for
    // --animation-frames. noRoomToWrite expects the same codes on a full disk.
    QTest::newRow("verify cannot write its report") << "--verify" << 4;
    QTest::newRow("snapshot") << "--snapshot" << 1;
    QTest::newRow("frames") << "--animation-frames" << 3;
}

void ModesTest::unwritableWorkingDirectory()
{
    // Nothing can be created in /proc, whoever runs the test (even root).
    QFETCH(QString, option);
    QTEST(run(QStringLiteral("/proc"), {option}), "exitCode");
}

namespace {

// Every file below dir with its bytes.
QMap<QString, QByteArray> treeContents(const QString &dir)
{
    QMap<QString, QByteArray> contents;
    // Walks every subdirectory, hidden files included, and keys each file by its path relative to
    // dir. A stray temporary file or a changed byte anywhere then shows up in the comparison. A
    // file that cannot be read is recorded with a marker text rather than dropped.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        contents.insert(QDir(dir).relativeFilePath(file.fileName()),
                        file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return contents;
}

} // namespace

void ModesTest::noRoomToWrite_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("verify") << "--verify" << 4;
    QTest::newRow("frames") << "--animation-frames" << 3;
    QTest::newRow("snapshot") << "--snapshot" << 1;
}

void ModesTest::noRoomToWrite()
{
    // On a disk with no room left each mode says it failed, and what an
    // earlier run wrote stays as it was.
    QFETCH(QString, option);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir work(dir.path());
    // Seeds an earlier output for every mode: two frames, snapshot number 1, the report and the
    // page. Each mode then has something it could wrongly overwrite, truncate or write beside.
    QVERIFY(work.mkdir(QStringLiteral("animation-frames")));
    QImage earlierFrame(16, 8, QImage::Format_ARGB32);
    earlierFrame.fill(Qt::darkRed);
    QVERIFY(earlierFrame.save(work.filePath(QStringLiteral("animation-frames/frame-000.png"))));
    QVERIFY(earlierFrame.save(work.filePath(QStringLiteral("animation-frames/frame-001.png"))));
    QVERIFY(earlierFrame.save(work.filePath(QStringLiteral("SARNOVA_TESMIRE_demo_ver_1.png"))));
    for (const char *name : {"verification.json", "news-rendered.html"}) {
        QFile file(work.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("earlier ") + name + '\n');
    }
    const QMap<QString, QByteArray> before = treeContents(dir.path());

    // With the file-size limit at 0, no write the program makes can add a single byte to any file.
    QTEST(run(dir.path(), {option}, true), "exitCode");
    // Equal maps mean that no file changed, vanished or appeared, not even an empty one such as a
    // snapshot numbered 2.
    QCOMPARE(treeContents(dir.path()), before);
}

void ModesTest::fileInPlaceOfFrameDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A regular file takes the frame directory's name, so the directory cannot be created there.
    QFile blocker(dir.filePath("animation-frames"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a directory");
    blocker.close();

    QCOMPARE(run(dir.path(), {"--animation-frames"}), 3);
    // The program must neither remove the file nor write frames or anything else beside it.
    QCOMPARE(entries(dir.path()), QStringList{"animation-frames"});
    // blocker was closed above, so it is reopened to read back its contents, which must be
    // unchanged.
    QVERIFY(blocker.open(QIODevice::ReadOnly));
    QCOMPARE(blocker.readAll(), QByteArray("not a directory"));
}

// The tests only start processes and read files and images, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(ModesTest)
#include "tst_modes.moc"
