/*
 * Checks the export logic that needs no window: comparing two backdrop renders, the per-frame
 * animation schedule and the numbered snapshot writer. Each test builds its input in memory or in
 * a fresh temporary directory, calls compareBackdropRenders, animationFrameState or
 * saveNumberedSnapshot, and compares the result field by field. The snapshot tests also inspect
 * the directory afterwards. The writer must take the lowest free number and leave other files
 * untouched. It must also leave nothing behind when it fails and give the picture the permissions
 * an ordinary new file gets.
 */
#include "review/backdropcomparison.h"
#include "review/frameexport.h"

#include "writefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

// The window-free parts of the self-check and the image exports.
class ExportLogicTest : public QObject
{
    Q_OBJECT

private slots:
    void backdropComparison_data();
    void backdropComparison();
    void animationSchedule_data();
    void animationSchedule();
    void snapshotTakesFirstFreeNumber_data();
    void snapshotTakesFirstFreeNumber();
    void concurrentSnapshotsNeverShareAName();
    void snapshotIntoMissingDirectoryFails();
    void snapshotThatCannotBeWrittenTakesNoNumber();
    void snapshotPermissions_data();
    void snapshotPermissions();
};

namespace {

// Builds an image whose outermost ring of pixels is fully transparent (alpha 0) and whose inside
// is one colour at alpha 253. A test can then tell a change to border alpha apart from a change to
// inner alpha.
QImage transparentBordered(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgba(90, 30, 20, 253));
    for (int x = 0; x < width; ++x) {
        image.setPixel(x, 0, 0);
        image.setPixel(x, height - 1, 0);
    }
    for (int y = 0; y < height; ++y) {
        image.setPixel(0, y, 0);
        image.setPixel(width - 1, y, 0);
    }
    return image;
}

// Changes the colour (not the alpha) of the first n inner pixels.
void recolour(QImage &image, int n)
{
    // Walks the inner area row by row, width - 2 pixels to a row. For a 40-pixel-wide image, i =
    // 100 lands at x = 1 + 100 % 38 = 25 and y = 1 + 100 / 38 = 3. n must stay below the inner
    // pixel count (38 × 28 = 1064 here), or y reaches the bottom border.
    for (int i = 0; i < n; ++i) {
        const int x = 1 + i % (image.width() - 2);
        const int y = 1 + i / (image.width() - 2);
        image.setPixel(x, y, qRgba(200, 150, 90, qAlpha(image.pixel(x, y))));
    }
}

} // namespace

void ExportLogicTest::backdropComparison_data()
{
    // Each row sets how many inner pixels get a new colour and, optionally, one pixel whose alpha
    // becomes 1. It then gives the expected count of changed pixels and the expected value of each
    // flag.
    QTest::addColumn<int>("recoloured");
    QTest::addColumn<QPoint>("alphaChangedAt"); // (-1,-1): none
    QTest::addColumn<int>("changed");
    QTest::addColumn<bool>("alphaPreserved");
    QTest::addColumn<bool>("borderTransparent");

    QTest::newRow("identical") << 0 << QPoint(-1, -1) << 0 << true << true;
    // The 100 and 101 rows check that the count is exact on either side of 100.
    QTest::newRow("100 pixels") << 100 << QPoint(-1, -1) << 100 << true << true;
    QTest::newRow("101 pixels") << 101 << QPoint(-1, -1) << 101 << true << true;
    // (0, 7) and (39, 29) lie on the outer ring of the 40 × 30 image, so giving them alpha 1
    // breaks both flags. (1, 7) is inside, where alpha falls from 253 to 1, so only alphaPreserved
    // fails.
    QTest::newRow("border pixel alpha 1") << 0 << QPoint(0, 7) << 1 << false << false;
    QTest::newRow("bottom-right corner") << 0 << QPoint(39, 29) << 1 << false << false;
    QTest::newRow("one step further in") << 0 << QPoint(1, 7) << 1 << false << true;
}

void ExportLogicTest::backdropComparison()
{
    QFETCH(int, recoloured);
    QFETCH(QPoint, alphaChangedAt);
    QFETCH(int, changed);
    QFETCH(bool, alphaPreserved);
    QFETCH(bool, borderTransparent);

    const QImage a = transparentBordered(40, 30);
    QImage b = a;
    recolour(b, recoloured);
    // A negative x marks the (-1, -1) rows, which leave every alpha as built.
    if (alphaChangedAt.x() >= 0)
        b.setPixel(alphaChangedAt, qRgba(0, 0, 0, 1));

    const BackdropComparison result = compareBackdropRenders(a, b);
    QCOMPARE(result.changedPixels, changed);
    QCOMPARE(result.alphaPreserved, alphaPreserved);
    QCOMPARE(result.borderTransparent, borderTransparent);
    // The comparison is symmetric.
    const BackdropComparison reverse = compareBackdropRenders(b, a);
    QCOMPARE(reverse.changedPixels, changed);
    // Only b's border can hold non-zero alpha. Expecting the same borderTransparent with the
    // arguments swapped means the flag depends on the borders of both images, whichever argument
    // each is.
    QCOMPARE(reverse.borderTransparent, borderTransparent);
}

void ExportLogicTest::animationSchedule_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("updating");
    QTest::addColumn<int>("fixedTimeMs");
    // By these rows, fixedTimeMs is 120 ms per frame index, so index 60 gives 7200. Progress stays
    // 0 up to index 2, then is (index - 2) × 2 until it reaches 100 at index 52. updating turns
    // false from 53, the first frame after the bar is full.
    QTest::newRow("0") << 0 << 0 << true << 0;
    QTest::newRow("2") << 2 << 0 << true << 240;
    QTest::newRow("3") << 3 << 2 << true << 360;
    QTest::newRow("4") << 4 << 4 << true << 480;
    QTest::newRow("51") << 51 << 98 << true << 6120;
    QTest::newRow("52") << 52 << 100 << true << 6240;
    QTest::newRow("53") << 53 << 100 << false << 6360;
    QTest::newRow("60") << 60 << 100 << false << 7200;
}

void ExportLogicTest::animationSchedule()
{
    QFETCH(int, index);
    const AnimationFrameState state = animationFrameState(index);
    QTEST(state.progress, "progress");
    QTEST(state.updating, "updating");
    QTEST(state.fixedTimeMs, "fixedTimeMs");
}

void ExportLogicTest::snapshotTakesFirstFreeNumber_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("expected");
    // The lowest unused number from 1 up is expected. A gap is filled ({1, 3} gives 2), and a
    // number below an existing one is used ({2} gives 1). Numbers are compared as numbers, so 1 to
    // 9 existing gives 10.
    QTest::newRow("empty") << QList<int>{} << 1;
    QTest::newRow("gap at 2") << QList<int>{1, 3} << 2;
    QTest::newRow("after 9 comes 10") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 10;
    QTest::newRow("only a later one") << QList<int>{2} << 1;
}

void ExportLogicTest::snapshotTakesFirstFreeNumber()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Each existing file holds its own text, so the reads at the end prove that none was
    // overwritten or replaced.
    for (int n : existing) {
        QFile file(dir.filePath(QStringLiteral("SARNOVA_TESMIRE_demo_ver_%1.png").arg(n)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old " + QByteArray::number(n));
    }

    const QString name = saveNumberedSnapshot(dir.path(), QByteArray("new picture"));
    QCOMPARE(name, QStringLiteral("SARNOVA_TESMIRE_demo_ver_%1.png").arg(expected));
    QFile written(dir.filePath(name));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("new picture"));
    for (int n : existing) {
        QFile file(dir.filePath(QStringLiteral("SARNOVA_TESMIRE_demo_ver_%1.png").arg(n)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "old " + QByteArray::number(n));
    }
}

void ExportLogicTest::concurrentSnapshotsNeverShareAName()
{
    // Two runs at once must not both pick the same free number: a picture
    // takes its number by a rename that never replaces a file, so every
    // picture lands in a file of its own.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    constexpr int writers = 8;
    // The vector is sized before any thread starts and each thread assigns only its own slot. No
    // two threads touch the same element, and nothing reallocates while they run.
    std::vector<QString> names(writers);
    std::vector<std::thread> threads;
    for (int i = 0; i < writers; ++i) {
        threads.emplace_back([&names, &dir, i] {
            // Each writer's 4096 bytes repeat one letter of its own, so a file's contents show
            // which thread wrote it. A shared name would leave one thread's bytes under another
            // thread's name.
            names[i] = saveNumberedSnapshot(dir.path(), QByteArray(4096, char('a' + i)));
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    QSet<QString> distinct;
    for (int i = 0; i < writers; ++i) {
        QVERIFY(!names[i].isEmpty());
        distinct.insert(names[i]);
        QFile file(dir.filePath(names[i]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(4096, char('a' + i)));
    }
    // Eight distinct names, together with the per-file contents checked above, show that every
    // thread got a number of its own.
    QCOMPARE(distinct.size(), writers);
}

void ExportLogicTest::snapshotIntoMissingDirectoryFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty string is the failure result, and the writer must not create the missing directory
    // along the way.
    QCOMPARE(saveNumberedSnapshot(dir.filePath("missing"), QByteArray("x")), QString());
    QVERIFY(!QDir(dir.filePath("missing")).exists());
}

void ExportLogicTest::snapshotThatCannotBeWrittenTakesNoNumber()
{
    // A picture that does not fit (a full disk), or a run killed while it
    // writes, must not leave an empty or partial numbered file that later
    // runs would skip past.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray picture(64 * 1024, 'p');
    QString name;
    {
        // The FileSizeLimit object lives only inside these braces, so the saves after them run
        // once it is destroyed. The 64 KiB picture is far above the 4096 passed to it.
        FileSizeLimit limit(4096);
        QVERIFY(limit.active);
        name = saveNumberedSnapshot(dir.path(), picture);
    }
    QCOMPARE(name, QString());
    QVERIFY(killedMidWrite(4096, [&dir, &picture] { saveNumberedSnapshot(dir.path(), picture); }));
    // Hidden entries are listed too, so a leftover temporary dot-file would fail here just like a
    // numbered file would.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // Number 1 is still free, which shows that neither failed run took a number.
    QCOMPARE(saveNumberedSnapshot(dir.path(), QByteArray("fits")), QStringLiteral("SARNOVA_TESMIRE_demo_ver_1.png"));
}

void ExportLogicTest::snapshotPermissions_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("022") << 0022;
    QTest::newRow("077") << 0077;
    QTest::newRow("002") << 0002;
}

void ExportLogicTest::snapshotPermissions()
{
    // The picture is published like any file the user creates, not left
    // private like the temporary file it was written to.
    QFETCH(int, mask);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // umask is process-wide, so it is set only around the two file creations. It is restored
    // before any QVERIFY, because a failing QVERIFY returns at once and would leave the mask in
    // place for later tests.
    const mode_t previous = umask(mode_t(mask));
    const QString name = saveNumberedSnapshot(dir.path(), QByteArray("picture"));
    QFile plain(dir.filePath(QStringLiteral("plain")));
    const bool plainCreated = plain.open(QIODevice::WriteOnly);
    umask(previous);

    QVERIFY(!name.isEmpty());
    QVERIFY(plainCreated);
    // The plain QFile is created under the same mask, so it carries the mode an ordinary new file
    // gets; with mask 077, for example, only owner bits can remain. The snapshot must carry
    // exactly the same bits.
    QCOMPARE(QFile::permissions(dir.filePath(name)), plain.permissions());
}

// Runs under a QCoreApplication, since nothing here needs a window.
QTEST_GUILESS_MAIN(ExportLogicTest)
#include "tst_exportlogic.moc"
