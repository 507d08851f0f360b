/*
 * Table-driven check of selectPreviewMode, where each row pairs a whole argument list (program
 * name first) with the mode it must pick. The rows fix the precedence: verify beats animation
 * frames, which beats snapshot, and the window is the fallback. They also require an option to
 * match an argument exactly, so a changed case, an attached value, a single dash, a prefix or
 * padding all fall back to the window.
 */
#include "app/previewmode.h"

#include <QtTest>

// Registers the enum with the meta-type system so QTest data columns and QFETCH can carry it.
Q_DECLARE_METATYPE(PreviewMode)

class PreviewModeTest : public QObject
{
    Q_OBJECT

private slots:
    void selectsByWholeArgument_data();
    void selectsByWholeArgument();
};

void PreviewModeTest::selectsByWholeArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<PreviewMode>("mode");

    const QString program = QStringLiteral("sarnova-preview");
    QTest::newRow("no option") << QStringList{program} << PreviewMode::Window;
    QTest::newRow("verify") << QStringList{program, "--verify"} << PreviewMode::Verify;
    QTest::newRow("frames") << QStringList{program, "--animation-frames"} << PreviewMode::AnimationFrames;
    QTest::newRow("snapshot") << QStringList{program, "--snapshot"} << PreviewMode::Snapshot;
    // Both orders give the same answer, so the choice depends on which options are present, not on
    // their position.
    QTest::newRow("snapshot before verify") << QStringList{program, "--snapshot", "--verify"} << PreviewMode::Verify;
    QTest::newRow("verify before snapshot") << QStringList{program, "--verify", "--snapshot"} << PreviewMode::Verify;
    QTest::newRow("frames and snapshot") << QStringList{program, "--snapshot", "--animation-frames"}
                                         << PreviewMode::AnimationFrames;
    QTest::newRow("all three") << QStringList{program, "--snapshot", "--animation-frames", "--verify"}
                               << PreviewMode::Verify;
    // An unknown option and its stray value are ignored rather than making the selection fail.
    QTest::newRow("unknown beside a mode") << QStringList{program, "--foo", "bar", "--snapshot"}
                                           << PreviewMode::Snapshot;
    // The review flag is not a mode by itself: alone it leaves the window, and beside a mode
    // option that option still wins.
    QTest::newRow("review alone") << QStringList{program, "--brevant-review"} << PreviewMode::Window;
    QTest::newRow("review and verify") << QStringList{program, "--brevant-review", "--verify"}
                                       << PreviewMode::Verify;
    QTest::newRow("other case") << QStringList{program, "--Verify", "--SNAPSHOT"} << PreviewMode::Window;
    QTest::newRow("with a value") << QStringList{program, "--verify=1", "--snapshot=yes"} << PreviewMode::Window;
    QTest::newRow("one dash") << QStringList{program, "-verify", "-animation-frames"} << PreviewMode::Window;
    QTest::newRow("no dashes") << QStringList{program, "verify", "snapshot"} << PreviewMode::Window;
    QTest::newRow("prefix") << QStringList{program, "--verify-all", "--snapshots"} << PreviewMode::Window;
    QTest::newRow("padded") << QStringList{program, " --verify", "--snapshot "} << PreviewMode::Window;
}

void PreviewModeTest::selectsByWholeArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(PreviewMode, mode);
    QCOMPARE(selectPreviewMode(arguments), mode);
}

// No GUI application is needed because selection works on plain strings.
QTEST_GUILESS_MAIN(PreviewModeTest)
#include "tst_previewmode.moc"
