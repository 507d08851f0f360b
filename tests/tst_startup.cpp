/*
 * Qt Test cases that build a PreviewFixture and check the window it leaves after start-up: the
 * title and icon, the animated backdrop placed under the form, the starting values of bars,
 * labels, radio buttons and demo timer, the percent label following the total bar, the news view,
 * and the minimise and close buttons. Each case makes its own fixture, so nothing one case changes
 * reaches the next. The last case runs the built executable instead, once per data row, in an
 * empty temporary directory. It passes an argument that only resembles an option and expects the
 * program to keep running for two seconds without writing any file.
 */
#include "previewfixture.h"

#include <QIcon>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

// The window as start-up leaves it, and the program's own handling of
// arguments that are not quite its options.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleAndIconReplaceTheFormOnes();
    void backdropLiesUnderTheForm();
    void initialStateIsShownBeforeTheWindow();
    void percentLabelFollowsTotalBar();
    void newsPanelDelegatesLinksAndLoads();
    void minimiseAndCloseButtons();
    void lookalikeOptionsRunTheWindow_data();
    void lookalikeOptionsRunTheWindow();
};

void StartupTest::initTestCase()
{
    // Runs once before any test function, so the fonts are registered before the first fixture
    // builds the form.
    registerPreviewFonts();
}

void StartupTest::titleAndIconReplaceTheFormOnes()
{
    PreviewFixture preview;
    QCOMPARE(preview.window.windowTitle(), QStringLiteral("Sarnova Orvath · Tesmire · Preview"));
    // Exactly one available size is demanded, so an icon that also carried other sizes would fail
    // here.
    const QList<QSize> sizes = preview.window.windowIcon().availableSizes();
    QCOMPARE(sizes, QList<QSize>{QSize(256, 256)});
    // The resource image is converted to the pixmap's own format first, because QImage equality
    // also requires equal formats, not only equal pixels.
    QVERIFY(preview.window.windowIcon().pixmap(256, 256).toImage()
            == QImage(QStringLiteral(":/theme/icon.png")).convertToFormat(
                preview.window.windowIcon().pixmap(256, 256).toImage().format()));
}

void StartupTest::backdropLiesUnderTheForm()
{
    PreviewFixture preview;
    QVERIFY(preview.animFrame);
    QCOMPARE(preview.animFrame->objectName(), QStringLiteral("sarnovaAnimatedFrame"));
    QCOMPARE(preview.animFrame->parentWidget(), preview.ui.centralWidget);
    // A widget's children list runs from the bottom of the stacking order to the top, so being
    // first puts the frame beneath every form widget.
    QCOMPARE(preview.ui.centralWidget->children().constFirst(), preview.animFrame);
    QCOMPARE(preview.animFrame->geometry(), QRect(0, 0, 960, 640));
    QCOMPARE(preview.animFrame->fixedTimeMs, -1);
}

void StartupTest::initialStateIsShownBeforeTheWindow()
{
    PreviewFixture preview;
    // The fixture builds the window without showing it; everything checked below is what the first
    // paint will show.
    QVERIFY(!preview.window.isVisible());
    const UpdaterForm &ui = preview.ui;
    QCOMPARE(ui.downloadProgress_Total->value(), 0);
    QCOMPARE(ui.downloadProgress_Current->value(), 0);
    QCOMPARE(ui.btnStartStop->text(), QStringLiteral("Dừng Lại"));
    QCOMPARE(ui.lblUpdateMsg1->text(), QStringLiteral("Đang kiểm tra dữ liệu…"));
    QCOMPARE(ui.lblUpdateMsg2->text(), QStringLiteral("Kiểm tra phiên bản và gói tài nguyên"));
    QCOMPARE(ui.lblPreviewNote->text(), QStringLiteral("PREVIEW · Kéo nền để di chuyển cửa sổ"));
    QCOMPARE(ui.lblPercent->text(), QStringLiteral("0%"));
    QVERIFY(ui.rbtnResolution1024->isChecked());
    QVERIFY(!ui.rbtnResolution800->isChecked());
    QVERIFY(preview.demoTimer.isActive());
    QCOMPARE(preview.demoTimer.interval(), 100);
    // With no QObject parent, the timer is not deleted along with any parent; only its owner's
    // lifetime ends it.
    QVERIFY(!preview.demoTimer.parent());
    QVERIFY(preview.state.updating && preview.state.demoLoop);
    QCOMPARE(preview.state.progress, 0);
    QCOMPARE(preview.state.tick, 0);
}

void StartupTest::percentLabelFollowsTotalBar()
{
    PreviewFixture preview;
    // Stopping the demo timer keeps its 100 ms ticks from moving the bar while the values below
    // are being checked.
    preview.demoTimer.stop();
    preview.ui.downloadProgress_Total->setValue(42);
    // Nothing runs the event loop between setValue and this check, so the label must be updated
    // directly from the bar's change.
    QCOMPARE(preview.ui.lblPercent->text(), QStringLiteral("42%"));
    preview.ui.downloadProgress_Total->setValue(0);
    QCOMPARE(preview.ui.lblPercent->text(), QStringLiteral("0%"));
}

void StartupTest::newsPanelDelegatesLinksAndLoads()
{
    PreviewFixture preview;
    QWebPage *page = preview.ui.webView->page();
    QCOMPARE(page->linkDelegationPolicy(), QWebPage::DelegateAllLinks);
    QVERIFY(preview.ui.webView->property("newsStyleAttempted").toBool());
    preview.window.show();
    // The page loads after the window is shown; QTRY_VERIFY keeps processing events and retries
    // until the text appears or the timeout ends.
    QTRY_VERIFY(page->mainFrame()->toPlainText().contains(QStringLiteral("Khai mở")));
    QVERIFY(page->mainFrame()->baseUrl().isEmpty() || page->mainFrame()->baseUrl() == QUrl("about:blank"));
}

void StartupTest::minimiseAndCloseButtons()
{
    PreviewFixture preview;
    preview.window.show();
    // Waits until the window is exposed, so the clicks below act on a window that is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&preview.window));
    preview.ui.btnHide->click();
    QVERIFY(preview.window.isMinimized());
    // Restored before closing, so the close button is tested from the normal state rather than the
    // minimised one.
    preview.window.showNormal();
    preview.ui.btnExit->click();
    QVERIFY(!preview.window.isVisible());
}

// Each row differs from an option in only one way: letter case, an added value, a single dash, or
// no dashes at all.
void StartupTest::lookalikeOptionsRunTheWindow_data()
{
    QTest::addColumn<QString>("argument");
    QTest::newRow("other case") << "--Verify";
    QTest::newRow("with a value") << "--snapshot=1";
    QTest::newRow("one dash") << "-animation-frames";
    QTest::newRow("no dashes") << "verify";
}

void StartupTest::lookalikeOptionsRunTheWindow()
{
    QFETCH(QString, argument);
    // A fresh, empty working directory; any file a mode wrote would appear in the listing checked
    // after the wait.
    QTemporaryDir workDir;
    QVERIFY(workDir.isValid());
    QProcess program;
    program.setWorkingDirectory(workDir.path());
    program.start(QStringLiteral(SARNOVA_PREVIEW_EXE), {argument});
    QVERIFY(program.waitForStarted());
    // A mode would have finished (or at least written something) by now;
    // the ordinary window keeps running until it is closed.
    QVERIFY(!program.waitForFinished(2000));
    // NoDotAndDotDot with AllEntries lists files and directories but leaves out "." and "..", so
    // an untouched directory gives an empty list.
    QCOMPARE(QDir(workDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    // The process is killed and then reaped before QProcess goes out of scope, since destroying a
    // QProcess whose program still runs kills it with a warning.
    program.kill();
    program.waitForFinished();
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
