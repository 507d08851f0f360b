/*
 * Simulates a resource download for the preview launcher. advanceSimulation moves a shared
 * SimulationState one step per timer tick, the button handlers change the same state, and a
 * ProgressRefresher writes it into the form after each change. startDemoSimulation drives the
 * ticks and connectControls wires the buttons. The lambdas in both hold references, so the state,
 * the refresher, the form, the window and the animFrame pointer must outlive those connections.
 * The text functions map a state to fixed strings.
 */
#include "window/simulation.h"

#include "window/configdialog.h"
#include "window/updaterform.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWebView>

#include <algorithm>

namespace {

// The demonstration cycle: 8 ticks at 0 %, a climb of 2 % per tick that
// reaches 100 % at tick 57, and a rest at 100 % until tick 73.
constexpr int firstLoadingTick = 8;
// The climb formula 2 * tick - 14 gives 2 at tick 8 and exactly 100 at tick 57.
constexpr int lastLoadingTick = 57;
// Tick 74 wraps to 0, so one cycle is 74 ticks, 7.4 s at the 100 ms timer interval.
constexpr int lastTickOfCycle = 73;

} // namespace

bool advanceSimulation(SimulationState &state)
{
    if (state.demoLoop) {
        ++state.tick;
        // Past the last tick the cycle starts over in this same step, at tick 0 with progress 0.
        if (state.tick > lastTickOfCycle) {
            state.tick = 0;
            state.progress = 0;
        } else if (state.tick < firstLoadingTick) {
            state.progress = 0;
        } else if (state.tick <= lastLoadingTick) {
            // Example: tick 30 gives 46. Ticks 58 to 73 match no branch, so progress stays at 100
            // through the rest.
            state.progress = 2 * state.tick - 14;
        }
        // Recomputed on every cycle tick, so while the cycle is on, a stop set by markReadyToPlay
        // lasts only until the next tick.
        state.updating = state.progress < 100;
        return true;
    }

    // The manual download only moves while it runs and has not finished.
    if (!state.updating || state.progress >= 100)
        return false;
    // Capped at 100: from 98, one step reaches 100 and the download ends just below.
    state.progress = std::min(state.progress + 2, 100);
    if (state.progress == 100)
        state.updating = false;
    return true;
}

void toggleStartStop(SimulationState &state)
{
    // The tick is left where it was; the manual branch of advanceSimulation never reads it.
    state.demoLoop = false;
    // Only a stopped download at 100 restarts from 0; one stopped at 40 resumes from 40.
    if (!state.updating && state.progress == 100)
        state.progress = 0;
    state.updating = !state.updating;
}

void markReadyToPlay(SimulationState &state)
{
    state.updating = false;
}

QString startStopButtonText(bool updating)
{
    return updating ? QStringLiteral("Dừng Lại") : QStringLiteral("Chạy Lại");
}

QString mainStatusText(int progress, bool updating)
{
    // Checked first, so a finished download reads complete whatever the running flag says.
    if (progress == 100)
        return QStringLiteral("Cập nhật hoàn tất · Sẵn sàng vào game");
    if (updating && progress == 0)
        return QStringLiteral("Đang kiểm tra dữ liệu…");
    if (updating)
        return QStringLiteral("Đang tải tài nguyên · %1%").arg(progress);
    // Also reached by a download stopped at 0.
    return QStringLiteral("Đã dừng cập nhật");
}

QString detailStatusText(int progress)
{
    if (progress == 100)
        return QStringLiteral("Tất cả tài nguyên đã sẵn sàng");
    if (progress == 0)
        return QStringLiteral("Kiểm tra phiên bản và gói tài nguyên");
    // A fixed decoration: nothing is downloaded, so there is no real file or rate.
    return QStringLiteral("data/world.pak · 4.6 MB/s");
}

QString previewNoteText()
{
    return QStringLiteral("PREVIEW · Kéo nền để di chuyển cửa sổ");
}

QString readyToPlayText()
{
    return QStringLiteral("Sẵn sàng vào game · PREVIEW");
}

ProgressRefresher::ProgressRefresher(UpdaterForm &form, const SimulationState &state)
    : form(&form)
    , progress(state.progress)
    , updating(state.updating)
{
}

void ProgressRefresher::operator()() const
{
    // The total bar only signals real changes, and that signal keeps the
    // percent label in step.
    form->downloadProgress_Total->setValue(progress);
    form->downloadProgress_Current->setValue(progress);
    form->btnStartStop->setText(startStopButtonText(updating));
    form->lblUpdateMsg1->setText(mainStatusText(progress, updating));
    form->lblUpdateMsg2->setText(detailStatusText(progress));
    form->lblPreviewNote->setText(previewNoteText());
}

PercentLabelUpdater::PercentLabelUpdater(QLabel *label)
    : label(label)
{
}

void PercentLabelUpdater::operator()(int value) const
{
    label->setText(QString::number(value) + QLatin1Char('%'));
}

void startDemoSimulation(QTimer &demoTimer, SimulationState &state, const ProgressRefresher &refresh)
{
    // The lambda holds state and refresh by reference; both must outlive demoTimer's connection.
    QObject::connect(&demoTimer, &QTimer::timeout, [&state, &refresh]() {
        if (advanceSimulation(state))
            refresh();
    });
    demoTimer.start(100);
    // Shows the starting state at once instead of after the first timeout, 100 ms later.
    refresh();
}

void connectControls(QMainWindow &window, UpdaterForm &ui, SarnovaAnimatedFrame *&animFrame,
                     SimulationState &state, const ProgressRefresher &refresh)
{
    QObject::connect(ui.btnStartStop, &QAbstractButton::clicked, [&state, &refresh](bool) {
        toggleStartStop(state);
        refresh();
    });
    // refresh writes mainStatusText first; this handler then overwrites it, and the ready text
    // stays until the next refresh.
    QObject::connect(ui.btnStartGame, &QAbstractButton::clicked, [&state, &refresh, &ui](bool) {
        markReadyToPlay(state);
        refresh();
        ui.lblUpdateMsg1->setText(readyToPlayText());
    });
    // The notices replace the detail line until the next refresh.
    QObject::connect(ui.btnOpenAutoPK, &QAbstractButton::clicked, [&ui](bool) {
        ui.lblUpdateMsg2->setText(QStringLiteral("Auto PK đã sẵn sàng · PREVIEW"));
    });
    QObject::connect(ui.btnBatAuto, &QAbstractButton::clicked, [&ui](bool) {
        ui.lblUpdateMsg2->setText(QStringLiteral("Auto Train đã sẵn sàng · PREVIEW"));
    });
    QObject::connect(ui.btnOpenConfigDlg, &QAbstractButton::clicked, [&window, &ui, &animFrame](bool) {
        openConfigDialog(&window, ui, animFrame);
    });
    // The clicked URL is ignored; every link shows the same notice.
    QObject::connect(ui.webView, &QWebView::linkClicked, [&ui](const QUrl &) {
        ui.lblUpdateMsg2->setText(QStringLiteral("Tin tức minh họa · PREVIEW"));
    });
    QObject::connect(ui.btnHide, &QAbstractButton::clicked, &window, &QWidget::showMinimized);
    QObject::connect(ui.btnExit, &QAbstractButton::clicked, &window, &QWidget::close);
}
