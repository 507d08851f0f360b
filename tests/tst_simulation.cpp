/*
 * Tests the demonstration update simulation, first as bare state changes and then wired into the
 * updater form. A default SimulationState runs a 74-tick loop: progress stays at 0 through tick 7,
 * rises by 2 per tick to 100 at tick 57, then idles until tick 74 wraps back to 0. Start/stop
 * leaves that loop and start game interrupts it. Outside the loop, ticks move only the progress of
 * a running download and never the tick count. SimulatedForm repeats the start-up wiring but fires
 * the timer's timeout by hand, so each form test can map a number of ticks to exact widget texts
 * and values.
 */
#include "backdrop/animatedframe.h"
#include "window/simulation.h"
#include "window/updaterform.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWebView>

#include <memory>

namespace {

// Expected texts are written out here rather than taken from the code under test, so any change to
// a displayed text makes the comparisons fail.
const QString stopText = QStringLiteral("Dừng Lại");
const QString runAgainText = QStringLiteral("Chạy Lại");
const QString checkingText = QStringLiteral("Đang kiểm tra dữ liệu…");
const QString completeText = QStringLiteral("Cập nhật hoàn tất · Sẵn sàng vào game");
const QString stoppedText = QStringLiteral("Đã dừng cập nhật");
const QString readyText = QStringLiteral("Sẵn sàng vào game · PREVIEW");
const QString versionText = QStringLiteral("Kiểm tra phiên bản và gói tài nguyên");
const QString transferText = QStringLiteral("data/world.pak · 4.6 MB/s");
const QString allReadyText = QStringLiteral("Tất cả tài nguyên đã sẵn sàng");
const QString hintText = QStringLiteral("PREVIEW · Kéo nền để di chuyển cửa sổ");
const QString autoPkText = QStringLiteral("Auto PK đã sẵn sàng · PREVIEW");
const QString autoTrainText = QStringLiteral("Auto Train đã sẵn sàng · PREVIEW");
const QString newsText = QStringLiteral("Tin tức minh họa · PREVIEW");

// Builds the loading text for a percentage; for example, 46 appends "46" and then "%".
QString loadingText(int progress)
{
    return QStringLiteral("Đang tải tài nguyên · ") + QString::number(progress) + QLatin1Char('%');
}

// Applies advanceSimulation ticks times to a default state. With 0 ticks the default state comes
// back, which the demoCycle rows show has tick 0, progress 0, and updating and demoLoop set.
SimulationState stateAfterTicks(int ticks)
{
    SimulationState state;
    for (int i = 0; i < ticks; ++i)
        advanceSimulation(state);
    return state;
}

// Builds a state outside the demonstration loop, for testing button and timer handling directly.
// tick is set to 12 so the tests can check that no manual event moves it.
SimulationState manualState(bool updating, int progress)
{
    SimulationState state;
    state.demoLoop = false;
    state.updating = updating;
    state.progress = progress;
    state.tick = 12;
    return state;
}

// The form with the simulation wired to it the way start-up wires it. The
// timer is stopped after start-up so that only the test moves the simulation,
// by raising the same timeout signal that the timer raises.
class SimulatedForm
{
public:
    // refresh is declared after ui and state, so both exist when it is constructed, but ui's
    // widgets exist only once setupUi runs in the body.
    SimulatedForm()
        : refresh(ui, state)
    {
        ui.setupUi(&window);
        // The percent label is driven by valueChanged, so it changes only when the bar's value
        // actually changes; percentLabelFollowsRealChangesOnly depends on this.
        QObject::connect(ui.downloadProgress_Total, &QProgressBar::valueChanged, ui.lblPercent,
                         PercentLabelUpdater(ui.lblPercent));
        startDemoSimulation(demoTimer, state, refresh);
        // Recorded before stopping, because stop clears isActive and formAfterStartUp still has to
        // see that start-up started the timer.
        timerWasStarted = demoTimer.isActive();
        demoTimer.stop();
        // animFrame is still null at this point; settingsButtonOpensDialogOnWindow assigns it
        // afterwards.
        connectControls(window, ui, animFrame, state, refresh);
    }

    // Runs every slot connected to timeout synchronously on this thread, as one firing of the
    // timer would, without waiting for the interval. A failed invocation records the failure and
    // returns from tick.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(QMetaObject::invokeMethod(&demoTimer, "timeout", Qt::DirectConnection));
    }

    QMainWindow window;
    UpdaterForm ui;
    // Passed to connectControls; only settingsButtonOpensDialogOnWindow gives it a backdrop.
    SarnovaAnimatedFrame *animFrame = nullptr;
    SimulationState state;
    QTimer demoTimer;
    ProgressRefresher refresh;
    bool timerWasStarted = false;
};

} // namespace

class TestSimulation : public QObject
{
    Q_OBJECT

private slots:
    void demoCycle_data();
    void demoCycle();
    void demoCycleRepeatsEvery74Ticks();
    void startStopLeavesTheCycle_data();
    void startStopLeavesTheCycle();
    void manualDownload_data();
    void manualDownload();
    void startGameDuringCycleLastsOneTick();
    void statusTexts_data();
    void statusTexts();

    void formAfterStartUp();
    void formDuringCycle_data();
    void formDuringCycle();
    void percentLabelFollowsRealChangesOnly();
    void formStopAndResumeAtTick30();
    void formStopInCheckingPhase();
    void formRestartFromFinishedPhase();
    void formStartGameDuringCycle();
    void formStartGameInManualDownload();
    void formStartGameWhenFinished();
    void noticeDuringCycle_data();
    void noticeDuringCycle();
    void noticeOnStoppedDownload_data();
    void noticeOnStoppedDownload();
    void minimiseAndClose();
    void settingsButtonOpensDialogOnWindow();
};

void TestSimulation::demoCycle_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("tick");
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("updating");

    // Ticks 0 to 7 are the checking phase: tick counts up while progress stays 0.
    for (int t = 0; t <= 7; ++t)
        QTest::addRow("tick %d", t) << t << t << 0 << true;
    // From tick 8, progress is 2 * (tick - 7): tick 8 gives 2, tick 30 gives 46 and tick 56 gives
    // 98.
    QTest::newRow("tick 8") << 8 << 8 << 2 << true;
    QTest::newRow("tick 30") << 30 << 30 << 46 << true;
    QTest::newRow("tick 56") << 56 << 56 << 98 << true;
    // Tick 57 reaches 100 and ends updating; the loop then idles at 100 through tick 73.
    QTest::newRow("tick 57") << 57 << 57 << 100 << false;
    QTest::newRow("tick 58") << 58 << 58 << 100 << false;
    QTest::newRow("tick 73") << 73 << 73 << 100 << false;
    // The 74th tick wraps tick to 0 and restarts the cycle from progress 0 with updating set.
    QTest::newRow("wrap") << 74 << 0 << 0 << true;
    QTest::newRow("after wrap") << 75 << 1 << 0 << true;
}

void TestSimulation::demoCycle()
{
    QFETCH(int, ticks);
    const SimulationState state = stateAfterTicks(ticks);
    QTEST(state.tick, "tick");
    QTEST(state.progress, "progress");
    QTEST(state.updating, "updating");
    QVERIFY(state.demoLoop);
}

void TestSimulation::demoCycleRepeatsEvery74Ticks()
{
    SimulationState state;
    QVector<int> firstCycle;
    // Each pass records the progress after tick i + 1. Every advance inside the loop must report a
    // refresh, even when nothing visible changes.
    for (int i = 0; i < 74; ++i) {
        QVERIFY2(advanceSimulation(state), "every tick of the cycle refreshes");
        firstCycle << state.progress;
        QVERIFY(state.progress % 2 == 0);
        QVERIFY(state.tick >= 0 && state.tick <= 73);
    }
    // After 74 ticks the state is back at tick 0, so advance i of the next two cycles must repeat
    // firstCycle[i % 74].
    for (int i = 0; i < 2 * 74; ++i) {
        advanceSimulation(state);
        QCOMPARE(state.progress, firstCycle.at(i % 74));
    }
}

void TestSimulation::startStopLeavesTheCycle_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("updating");
    QTest::addColumn<int>("progress");

    // Stopping during checking or loading keeps the current progress. Toggling after tick 57
    // counts as finished, so it restarts a running download from 0.
    QTest::newRow("checking phase") << 3 << false << 0;
    QTest::newRow("tick 30") << 30 << false << 46;
    QTest::newRow("finished phase") << 60 << true << 0;
}

void TestSimulation::startStopLeavesTheCycle()
{
    QFETCH(int, ticks);
    QFETCH(bool, updating);
    QFETCH(int, progress);

    SimulationState state = stateAfterTicks(ticks);
    toggleStartStop(state);
    QVERIFY(!state.demoLoop);
    QCOMPARE(state.updating, updating);
    QCOMPARE(state.progress, progress);
    // Leaving the loop does not reset tick, and from here on tick must not move.
    QCOMPARE(state.tick, ticks);

    // A stopped download ignores the timer; a running one climbs 2 per tick
    // to 100 and stays there.
    const SimulationState before = state;
    // Sixty ticks are enough for the restarted row, which needs 50 ticks to climb from 0 to 100.
    for (int i = 0; i < 60; ++i) {
        const bool refreshed = advanceSimulation(state);
        if (!updating) {
            QVERIFY(!refreshed);
            QCOMPARE(state.progress, before.progress);
            QVERIFY(!state.updating);
        }
    }
    QCOMPARE(state.tick, ticks);
    QVERIFY(!state.demoLoop);
    if (updating)
        QCOMPARE(state.progress, 100);

    // Resuming from where it stopped; the cycle never comes back.
    if (!updating) {
        toggleStartStop(state);
        QVERIFY(state.updating);
        QCOMPARE(state.progress, progress);
        // Each tick adds 2; for example, from 46 it takes (100 - 46) / 2 = 27 ticks. updating
        // stays set until the last of those ticks.
        const int ticksToFinish = (100 - progress) / 2;
        for (int i = 1; i <= ticksToFinish; ++i) {
            QVERIFY(advanceSimulation(state));
            QCOMPARE(state.progress, progress + 2 * i);
            QCOMPARE(state.updating, i < ticksToFinish);
        }
        // A finished manual download no longer refreshes on ticks.
        QVERIFY(!advanceSimulation(state));
        QCOMPARE(state.progress, 100);
        QVERIFY(!state.demoLoop);
    }
}

void TestSimulation::manualDownload_data()
{
    QTest::addColumn<bool>("updating");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("expectRefresh");
    QTest::addColumn<bool>("expectUpdating");
    QTest::addColumn<int>("expectProgress");

    // A running manual download gains 2 per tick and stops by itself on reaching 100.
    QTest::newRow("running: tick") << true << 30 << "tick" << true << true << 32;
    QTest::newRow("running: tick to 100") << true << 98 << "tick" << true << false << 100;
    // Start/stop and start game both halt a running download without touching its progress.
    QTest::newRow("running: start/stop") << true << 30 << "startStop" << true << false << 30;
    QTest::newRow("running: start game") << true << 30 << "startGame" << true << false << 30;
    QTest::newRow("running at 0: tick") << true << 0 << "tick" << true << true << 2;
    QTest::newRow("stopped: tick") << false << 30 << "tick" << false << false << 30;
    QTest::newRow("stopped: start/stop") << false << 30 << "startStop" << true << true << 30;
    QTest::newRow("stopped: start game") << false << 30 << "startGame" << true << false << 30;
    QTest::newRow("stopped at 0: start/stop") << false << 0 << "startStop" << true << true << 0;
    QTest::newRow("finished: tick") << false << 100 << "tick" << false << false << 100;
    // Start/stop on a finished download restarts it from 0, whereas a stopped download at 30 or at
    // 0 resumes where it is.
    QTest::newRow("finished: start/stop") << false << 100 << "startStop" << true << true << 0;
    QTest::newRow("finished: start game") << false << 100 << "startGame" << true << false << 100;
}

void TestSimulation::manualDownload()
{
    QFETCH(bool, updating);
    QFETCH(int, progress);
    QFETCH(QString, event);
    QFETCH(bool, expectRefresh);

    SimulationState state = manualState(updating, progress);
    // The button handlers return no refresh flag, so their rows expect true; only a tick can
    // report false.
    bool refreshed = true; // button handlers always refresh
    if (event == QLatin1String("tick"))
        refreshed = advanceSimulation(state);
    else if (event == QLatin1String("startStop"))
        toggleStartStop(state);
    else
        markReadyToPlay(state);

    QCOMPARE(refreshed, expectRefresh);
    QTEST(state.updating, "expectUpdating");
    QTEST(state.progress, "expectProgress");
    QVERIFY(!state.demoLoop);
    // No event outside the loop moves tick away from the value manualState set.
    QCOMPARE(state.tick, 12);
}

void TestSimulation::startGameDuringCycleLastsOneTick()
{
    // Inside the loop, start game only clears updating. The next tick applies the loop's schedule
    // for tick 31, which brings updating back and sets progress to 48.
    SimulationState state = stateAfterTicks(30);
    markReadyToPlay(state);
    QVERIFY(!state.updating);
    QVERIFY(state.demoLoop);
    QCOMPARE(state.progress, 46);
    QCOMPARE(state.tick, 30);

    QVERIFY(advanceSimulation(state));
    QVERIFY(state.updating);
    QCOMPARE(state.progress, 48);
    QCOMPARE(state.tick, 31);
}

void TestSimulation::statusTexts_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("updating");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("detail");

    // The main text reads complete at 100 even while updating. Below 100, stopped takes precedence
    // over checking at 0 and over loading above 0. The detail text depends on progress alone, with
    // separate texts for 0, for 100 and for anything in between.
    QTest::newRow("checking") << 0 << true << stopText << checkingText << versionText;
    QTest::newRow("stopped at 0") << 0 << false << runAgainText << stoppedText << versionText;
    QTest::newRow("loading 2") << 2 << true << stopText << loadingText(2) << transferText;
    QTest::newRow("loading 46") << 46 << true << stopText << QStringLiteral("Đang tải tài nguyên · 46%")
                                << transferText;
    QTest::newRow("stopped at 46") << 46 << false << runAgainText << stoppedText << transferText;
    QTest::newRow("finished") << 100 << false << runAgainText << completeText << allReadyText;
    QTest::newRow("100 while updating") << 100 << true << stopText << completeText << allReadyText;
}

void TestSimulation::statusTexts()
{
    QFETCH(int, progress);
    QFETCH(bool, updating);
    // The button text depends only on updating.
    QTEST(startStopButtonText(updating), "button");
    QTEST(mainStatusText(progress, updating), "main");
    QTEST(detailStatusText(progress), "detail");
    QCOMPARE(previewNoteText(), hintText);
    QCOMPARE(readyToPlayText(), readyText);

    // The texts are stored composed; a decomposed literal would render and
    // compare differently.
    for (const QString &text : {startStopButtonText(updating), mainStatusText(progress, updating),
                                detailStatusText(progress), previewNoteText(), readyToPlayText()})
        QCOMPARE(text, text.normalized(QString::NormalizationForm_C));
}

void TestSimulation::formAfterStartUp()
{
    SimulatedForm f;
    // Start-up starts a timer with a 100 ms interval and no parent, and the form starts in the
    // checking state at 0%.
    QVERIFY(f.timerWasStarted);
    QCOMPARE(f.demoTimer.interval(), 100);
    QVERIFY(!f.demoTimer.parent());
    QCOMPARE(f.ui.downloadProgress_Total->value(), 0);
    QCOMPARE(f.ui.downloadProgress_Current->value(), 0);
    QCOMPARE(f.ui.btnStartStop->text(), stopText);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), checkingText);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), versionText);
    QCOMPARE(f.ui.lblPreviewNote->text(), hintText);
    QCOMPARE(f.ui.lblPercent->text(), QStringLiteral("0%"));
}

void TestSimulation::formDuringCycle_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("percent");

    // The widgets follow the same schedule as demoCycle, with both bars holding the same value;
    // the button flips at tick 57 because updating ends there.
    QTest::newRow("tick 1") << 1 << 0 << stopText << checkingText << versionText << "0%";
    QTest::newRow("tick 7") << 7 << 0 << stopText << checkingText << versionText << "0%";
    QTest::newRow("tick 8") << 8 << 2 << stopText << loadingText(2) << transferText << "2%";
    QTest::newRow("tick 56") << 56 << 98 << stopText << loadingText(98) << transferText << "98%";
    QTest::newRow("tick 57") << 57 << 100 << runAgainText << completeText << allReadyText << "100%";
    QTest::newRow("tick 73") << 73 << 100 << runAgainText << completeText << allReadyText << "100%";
    QTest::newRow("wrap") << 74 << 0 << stopText << checkingText << versionText << "0%";
}

void TestSimulation::formDuringCycle()
{
    QFETCH(int, ticks);
    QFETCH(int, progress);

    SimulatedForm f;
    f.tick(ticks);
    QCOMPARE(f.ui.downloadProgress_Total->value(), progress);
    QCOMPARE(f.ui.downloadProgress_Current->value(), progress);
    QTEST(f.ui.btnStartStop->text(), "button");
    QTEST(f.ui.lblUpdateMsg1->text(), "main");
    QTEST(f.ui.lblUpdateMsg2->text(), "detail");
    QTEST(f.ui.lblPercent->text(), "percent");
    QCOMPARE(f.ui.lblPreviewNote->text(), hintText);
}

void TestSimulation::percentLabelFollowsRealChangesOnly()
{
    SimulatedForm f;
    // Counts every real change of the total bar, so the percent label's updates can be tied to
    // those changes.
    QSignalSpy changes(f.ui.downloadProgress_Total, &QProgressBar::valueChanged);

    // A marker text survives every refresh that does not change the bar.
    const QString marker = QStringLiteral("marker");
    f.ui.lblPercent->setText(marker);
    // Ticks 1 to 7 refresh the form but leave the bar at 0, so valueChanged never reaches the
    // label and the marker survives.
    f.tick(7);
    QCOMPARE(f.ui.lblPercent->text(), marker);
    f.tick();
    QCOMPARE(f.ui.lblPercent->text(), QStringLiteral("2%"));

    // Ticks 9 to 57 bring the bar to 100, and the 16 ticks after that leave it there. Tick 74 then
    // wraps it to 0, so 50 rises plus the wrap make 51 changes.
    f.tick(57 - 8);
    QCOMPARE(f.ui.lblPercent->text(), QStringLiteral("100%"));
    f.ui.lblPercent->setText(marker);
    f.tick(73 - 57);
    QCOMPARE(f.ui.lblPercent->text(), marker);
    f.tick();
    QCOMPARE(f.ui.lblPercent->text(), QStringLiteral("0%"));

    // 2, 4, ... 100 and back to 0.
    QCOMPARE(changes.count(), 51);
}

void TestSimulation::formStopAndResumeAtTick30()
{
    SimulatedForm f;
    f.tick(30);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 46);

    // Stopping at tick 30 leaves the loop with the bar at 46. The percent label keeps 46% because
    // the value does not change.
    f.ui.btnStartStop->click();
    QCOMPARE(f.ui.btnStartStop->text(), runAgainText);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), stoppedText);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), transferText);
    QCOMPARE(f.ui.lblPercent->text(), QStringLiteral("46%"));

    // A stopped manual download ignores ticks.
    f.tick(40);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 46);
    QCOMPARE(f.ui.btnStartStop->text(), runAgainText);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), stoppedText);

    f.ui.btnStartStop->click();
    QCOMPARE(f.ui.btnStartStop->text(), stopText);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), loadingText(46));
    // Twenty-six ticks take 46 to 98, and the 27th reaches 100 and finishes the download.
    f.tick(26);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 98);
    QCOMPARE(f.ui.btnStartStop->text(), stopText);
    f.tick();
    QCOMPARE(f.ui.downloadProgress_Total->value(), 100);
    QCOMPARE(f.ui.downloadProgress_Current->value(), 100);
    QCOMPARE(f.ui.btnStartStop->text(), runAgainText);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), completeText);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), allReadyText);
    QCOMPARE(f.ui.lblPercent->text(), QStringLiteral("100%"));

    // Finished stays finished; the demonstration cycle does not return.
    f.tick(100);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 100);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), completeText);
    QVERIFY(!f.state.demoLoop);
    // tick stays at 30, the value it had when the click left the loop.
    QCOMPARE(f.state.tick, 30);
}

void TestSimulation::formStopInCheckingPhase()
{
    SimulatedForm f;
    // Four ticks are still in the checking phase, so stopping keeps progress 0 and the version
    // detail text.
    f.tick(4);
    f.ui.btnStartStop->click();
    QCOMPARE(f.ui.btnStartStop->text(), runAgainText);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), stoppedText);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), versionText);
    QCOMPARE(f.ui.lblPercent->text(), QStringLiteral("0%"));
    f.tick(10);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 0);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), stoppedText);
}

void TestSimulation::formRestartFromFinishedPhase()
{
    SimulatedForm f;
    // Tick 60 falls in the loop's idle phase at 100, which start/stop treats as finished and
    // restarts from 0.
    f.tick(60);
    QCOMPARE(f.ui.lblPercent->text(), QStringLiteral("100%"));

    f.ui.btnStartStop->click();
    QCOMPARE(f.ui.downloadProgress_Total->value(), 0);
    QCOMPARE(f.ui.downloadProgress_Current->value(), 0);
    QCOMPARE(f.ui.lblPercent->text(), QStringLiteral("0%"));
    QCOMPARE(f.ui.btnStartStop->text(), stopText);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), checkingText);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), versionText);

    f.tick();
    QCOMPARE(f.ui.downloadProgress_Total->value(), 2);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), loadingText(2));
    QCOMPARE(f.ui.lblUpdateMsg2->text(), transferText);
    QCOMPARE(f.ui.lblPercent->text(), QStringLiteral("2%"));

    // The finished manual download restarts the same way.
    f.tick(49);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 100);
    f.ui.btnStartStop->click();
    QCOMPARE(f.ui.downloadProgress_Total->value(), 0);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), checkingText);
    QCOMPARE(f.ui.btnStartStop->text(), stopText);
}

void TestSimulation::formStartGameDuringCycle()
{
    SimulatedForm f;
    f.tick(30);
    // Start game inside the loop shows the ready text and the run-again button, but only until the
    // next tick.
    f.ui.btnStartGame->click();
    QCOMPARE(f.ui.lblUpdateMsg1->text(), readyText);
    QCOMPARE(f.ui.btnStartStop->text(), runAgainText);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), transferText);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 46);

    // The next tick restores the loop schedule: tick 31, progress 48, the loading text and the
    // stop button.
    f.tick();
    QCOMPARE(f.state.tick, 31);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 48);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), loadingText(48));
    QCOMPARE(f.ui.btnStartStop->text(), stopText);
    QVERIFY(f.state.demoLoop);
}

void TestSimulation::formStartGameInManualDownload()
{
    SimulatedForm f;
    f.tick(3);
    f.ui.btnStartStop->click(); // stopped at 0
    f.ui.btnStartStop->click(); // running from 0
    // Fifteen ticks from 0 reach 30.
    f.tick(15);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 30);

    f.ui.btnStartGame->click();
    QCOMPARE(f.ui.btnStartStop->text(), runAgainText);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), readyText);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), transferText);

    // The ready text stays while the download is stopped.
    f.tick(20);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 30);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), readyText);

    // Start/stop resumes from 30 rather than restarting, because only 100 counts as finished.
    f.ui.btnStartStop->click();
    QCOMPARE(f.ui.btnStartStop->text(), stopText);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), loadingText(30));
    f.tick();
    QCOMPARE(f.ui.downloadProgress_Total->value(), 32);
}

void TestSimulation::formStartGameWhenFinished()
{
    SimulatedForm f;
    // Sixty ticks end in the idle phase, so the click restarts from 0, and 50 ticks then finish
    // the download.
    f.tick(60);
    f.ui.btnStartStop->click(); // restart from 0
    f.tick(50);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), completeText);

    f.ui.btnStartGame->click();
    QCOMPARE(f.ui.lblUpdateMsg1->text(), readyText);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), allReadyText);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 100);
    // A finished manual download does not refresh on ticks, so the ready text stays.
    f.tick(5);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), readyText);
}

namespace {

// Raises one of three notices: two through button clicks, and the news notice by emitting the web
// view's linkClicked signal directly.
void raiseNotice(SimulatedForm &f, const QString &source)
{
    if (source == QLatin1String("autoPk"))
        f.ui.btnOpenAutoPK->click();
    else if (source == QLatin1String("autoTrain"))
        f.ui.btnBatAuto->click();
    else
        emit f.ui.webView->linkClicked(QUrl(QStringLiteral("demo:2")));
}

// Shared by both notice tests; each row names a source and the detail text that source should
// produce.
void addNoticeRows()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("notice");
    QTest::newRow("Auto PK") << "autoPk" << autoPkText;
    QTest::newRow("Auto Train") << "autoTrain" << autoTrainText;
    QTest::newRow("news link") << "news" << newsText;
}

} // namespace

void TestSimulation::noticeDuringCycle_data()
{
    addNoticeRows();
}

void TestSimulation::noticeDuringCycle()
{
    QFETCH(QString, source);
    QFETCH(QString, notice);

    SimulatedForm f;
    // Twenty ticks put the loop at progress 2 * (20 - 7) = 26 while loading.
    f.tick(20);
    // A notice writes only the detail label, so the state and the main label must stay as they
    // were.
    const SimulationState before = f.state;
    raiseNotice(f, source);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), notice);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), loadingText(26));
    QCOMPARE(f.ui.btnStartStop->text(), stopText);
    QCOMPARE(f.state.progress, before.progress);
    QCOMPARE(f.state.tick, before.tick);

    // The next refresh writes the detail text the state calls for, which ends the notice.
    f.tick();
    QCOMPARE(f.ui.lblUpdateMsg2->text(), transferText);
}

void TestSimulation::noticeOnStoppedDownload_data()
{
    addNoticeRows();
}

void TestSimulation::noticeOnStoppedDownload()
{
    QFETCH(QString, source);
    QFETCH(QString, notice);

    SimulatedForm f;
    f.tick(30);
    f.ui.btnStartStop->click();
    raiseNotice(f, source);
    // Ticks on a stopped download do not refresh, so the notice outlasts them.
    f.tick(10);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), notice);
    QCOMPARE(f.ui.lblUpdateMsg1->text(), stoppedText);

    // Start game refreshes the form and so ends the notice.
    f.ui.btnStartGame->click();
    QCOMPARE(f.ui.lblUpdateMsg2->text(), transferText);

    // Start/stop also refreshes the form, ending a notice in the same way.
    raiseNotice(f, source);
    f.tick(10);
    QCOMPARE(f.ui.lblUpdateMsg2->text(), notice);
    f.ui.btnStartStop->click();
    QCOMPARE(f.ui.lblUpdateMsg2->text(), transferText);
}

void TestSimulation::minimiseAndClose()
{
    SimulatedForm f;
    // Minimising needs a window that has been shown and exposed.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));

    f.ui.btnHide->click();
    QVERIFY(f.window.isMinimized());
    // Minimising does not stop the simulation: 8 ticks still reach 2.
    f.tick(8);
    QCOMPARE(f.ui.downloadProgress_Total->value(), 2);

    f.ui.btnExit->click();
    // The exit button leaves the window no longer visible.
    QVERIFY(!f.window.isVisible());
}

void TestSimulation::settingsButtonOpensDialogOnWindow()
{
    SimulatedForm f;
    // The handler holds the backdrop pointer by reference, so it sees the
    // backdrop that start-up looks up after the controls exist.
    f.animFrame = new SarnovaAnimatedFrame(f.ui.centralWidget, QStringLiteral(":/sarnova_tesmire/background-v1.png"),
                                           QColor(QStringLiteral("#edbc74")), QRectF(645, 844, 290, 68),
                                           QPointF(365, 285));
    // Set to a known value so the test can tell that closing the dialog applied nothing to the
    // backdrop.
    f.animFrame->fixedTimeMs = 1700;

    // The dialog lives only inside the click, so look at it from there.
    bool sawDialog = false;
    QWidget *dialogParent = nullptr;
    // A zero-delay timer runs at the next pass of the event loop; if the click has opened a modal
    // dialog, that pass happens inside it, so the lambda can inspect the dialog and close it.
    QTimer::singleShot(0, [&sawDialog, &dialogParent] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        sawDialog = true;
        dialogParent = dialog->parentWidget();
        dialog->close();
    });
    // If no modal dialog appears, the timer has not run when click returns, and sawDialog stays
    // false.
    f.ui.btnOpenConfigDlg->click();

    QVERIFY(sawDialog);
    QCOMPARE(dialogParent, &f.window);
    QCOMPARE(f.animFrame->fixedTimeMs, 1700); // closed without accepting
    // No tick has run, so the form is still in its start-up checking state.
    QCOMPARE(f.ui.lblUpdateMsg1->text(), checkingText);
}

// QTEST_MAIN provides the QApplication that the widgets need.
QTEST_MAIN(TestSimulation)
#include "tst_simulation.moc"
