/*
 * Tests writeFileWhole and writePngWhole, which either put the new bytes at a path or leave the
 * earlier state untouched. writeUnderFaults builds one kind of target in a fresh temporary
 * directory: missing, existing, read-only, a directory or a symlink. It then applies one fault
 * from writefaults.h (a file size limit, a write killed partway, or a read-only directory) around
 * the call. Afterwards it checks the returned flag, that the directory listing is unchanged apart
 * from a newly created file, and what bytes the target holds. pngRoundTrip checks that encoded
 * images read back pixel-equal and that a null image yields no file.
 */
#include "review/wholefile.h"

#include "writefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Files written whole or not at all, under the faults a real disk gives.
class WholeFileTest : public QObject
{
    Q_OBJECT

private slots:
    void writeUnderFaults_data();
    void writeUnderFaults();
    void pngRoundTrip();
};

namespace {

// Target is the state of report.json before the write; Fault is the condition the write runs
// under. The two combine per data row.
enum class Target { Missing, Writable, ReadOnly, Directory, Symlink };
enum class Fault { None, FileSizeLimit, KilledMidWrite, ReadOnlyDirectory, ReadOnlyDirectoryNoRoom };

const QByteArray Earlier("earlier content\n");

// Larger than the size limit below, yet small enough to sit in the file's
// write buffer: a write that fails only shows when the buffer is flushed.
QByteArray newContent()
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < 10 * 1024; ++i)
        bytes += "line " + QByteArray::number(i) + '\n';
    return bytes;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A marker that differs from both Earlier and the new bytes, so an unreadable file fails the
    // comparison instead of passing it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Needed so QTest::addColumn and QFETCH can carry these enum types through the data table.
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Fault)

void WholeFileTest::writeUnderFaults_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("written");

    QTest::newRow("new file") << Target::Missing << Fault::None << true;
    QTest::newRow("replaces an earlier file") << Target::Writable << Fault::None << true;
    QTest::newRow("follows a symlink") << Target::Symlink << Fault::None << true;
    QTest::newRow("no room, no earlier file") << Target::Missing << Fault::FileSizeLimit << false;
    QTest::newRow("no room, earlier file kept") << Target::Writable << Fault::FileSizeLimit << false;
    QTest::newRow("killed mid-write, no file") << Target::Missing << Fault::KilledMidWrite << false;
    QTest::newRow("killed mid-write, earlier file kept") << Target::Writable << Fault::KilledMidWrite << false;
    QTest::newRow("read-only directory, no file") << Target::Missing << Fault::ReadOnlyDirectory << false;
    // The directory forbids creating a side file, yet the file itself is writable. The expected
    // true means the bytes go into the existing file directly.
    QTest::newRow("read-only directory, writable file rewritten in place")
            << Target::Writable << Fault::ReadOnlyDirectory << true;
    QTest::newRow("read-only directory, no room in place")
            << Target::Writable << Fault::ReadOnlyDirectoryNoRoom << false;
    QTest::newRow("read-only directory and file") << Target::ReadOnly << Fault::ReadOnlyDirectory << false;
    QTest::newRow("target is a directory") << Target::Directory << Fault::None << false;
}

void WholeFileTest::writeUnderFaults()
{
    QFETCH(Target, target);
    QFETCH(Fault, fault);
    QFETCH(bool, written);

    QTemporaryDir fixture;
    QVERIFY(fixture.isValid());
    const QDir root(fixture.path());
    QVERIFY(root.mkdir(QStringLiteral("out")));
    const QString out = root.filePath(QStringLiteral("out"));
    const QString path = out + QStringLiteral("/report.json");
    // Differs from path only for Symlink, where the bytes must land in the link's target outside
    // out.
    QString dataFile = path; // where the bytes end up
    switch (target) {
    case Target::Missing:
        break;
    case Target::Writable:
    case Target::ReadOnly: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Earlier);
        file.close();
        if (target == Target::ReadOnly)
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        break;
    }
    case Target::Directory:
        QVERIFY(QDir(out).mkpath(QStringLiteral("report.json/inside")));
        break;
    case Target::Symlink: {
        dataFile = root.filePath(QStringLiteral("elsewhere.json"));
        QFile file(dataFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Earlier);
        file.close();
        QVERIFY(QFile::link(dataFile, path));
        break;
    }
    }
    // QDir::System is included so that leftover special entries, such as dangling symlinks, also
    // show up in the comparison.
    const QStringList entriesBefore = QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    // Held open across the write: a file replaced as a whole leaves this one
    // as it was, while a write in place shows through it.
    QFile earlierFile(path);
    if (target == Target::Writable)
        QVERIFY(earlierFile.open(QIODevice::ReadOnly));

    const QByteArray bytes = newContent();
    // The RLIMIT-style cap, in bytes, shared by the size-limit and killed-mid-write faults.
    constexpr rlim_t limitBytes = 4096;
    bool result = false;
    if (fault == Fault::KilledMidWrite) {
        QVERIFY(killedMidWrite(limitBytes, [&path, &bytes] { writeFileWhole(path, bytes); }));
    } else {
        std::unique_ptr<FileSizeLimit> limit;
        std::unique_ptr<ReadOnlyDirectory> readOnly;
        if (fault == Fault::ReadOnlyDirectory || fault == Fault::ReadOnlyDirectoryNoRoom) {
            readOnly = std::make_unique<ReadOnlyDirectory>(fixture.path(), out);
            // When privileges cannot be dropped, permission bits would not stop the write, so the
            // row proves nothing and is skipped.
            if (readOnly->cannotDropPrivileges)
                QSKIP("a read-only directory needs a user that permission bits bind");
            QVERIFY(readOnly->active);
        }
        if (fault == Fault::FileSizeLimit || fault == Fault::ReadOnlyDirectoryNoRoom) {
            limit = std::make_unique<FileSizeLimit>(limitBytes);
            QVERIFY(limit->active);
        }
        result = writeFileWhole(path, bytes);
    }

    QCOMPARE(result, written);
    // No temporary file is left behind, whatever happened.
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             target == Target::Missing && written ? QStringList{QStringLiteral("report.json")} : entriesBefore);
    if (target == Target::Directory) {
        QVERIFY(QFileInfo(out + QStringLiteral("/report.json/inside")).isDir());
    } else if (written) {
        QCOMPARE(contentOf(dataFile), bytes);
        QCOMPARE(QFileInfo(path).isSymLink(), target == Target::Symlink);
        if (target == Target::Writable && fault == Fault::None)
            QCOMPARE(earlierFile.readAll(), Earlier);
    } else if (target == Target::Missing) {
        QVERIFY(!QFileInfo::exists(path));
    } else if (fault == Fault::ReadOnlyDirectoryNoRoom) {
        // Written in place, the file is cut short; only the result says so.
        QVERIFY(contentOf(dataFile) != bytes);
    } else {
        QCOMPARE(contentOf(dataFile), Earlier);
    }
}

void WholeFileTest::pngRoundTrip()
{
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(qRgba(200, 100, 50, 128));
    image.setPixel(3, 2, qRgba(1, 2, 3, 0));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("frame.png"));
    // -1 and 80 are both passed as quality. The comparison must hold for each because PNG is
    // lossless and the ARGB32 format keeps the colour of the fully transparent pixel.
    for (int quality : {-1, 80}) {
        QVERIFY(writePngWhole(path, image, quality));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_ARGB32), image);
    }
    // An image that cannot be encoded writes nothing, not an empty file.
    QVERIFY(encodePng(QImage()).isEmpty());
    QVERIFY(!writePngWhole(dir.filePath(QStringLiteral("null.png")), QImage()));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("null.png"))));
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(WholeFileTest)
#include "tst_wholefile.moc"
