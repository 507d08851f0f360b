#ifndef SARNOVA_SIMULATION_H
#define SARNOVA_SIMULATION_H

#include <QString>

class QLabel;
class QMainWindow;
class QTimer;
class SarnovaAnimatedFrame;
struct UpdaterForm;

// The state of the simulated resource download. It lives on main's stack;
// every handler refers to it and none keeps a copy.
struct SimulationState {
    bool updating = true;   // a download is running
    bool demoLoop = true;   // the endless demonstration cycle is on
    int progress = 0;       // 0 to 100, always even
    int tick = 0;           // position in the demonstration cycle, 0 to 73
};

// One timer step. Returns whether the form has to be refreshed: every step
// of the demonstration cycle does, a stopped or finished manual download
// does not.
bool advanceSimulation(SimulationState &state);

// The start/stop button: leaves the demonstration cycle for good, then stops
// a running download, resumes a stopped one or restarts a finished one from 0.
void toggleStartStop(SimulationState &state);

// The start-game button: the download counts as no longer running.
void markReadyToPlay(SimulationState &state);

// The texts that the form shows for a given state.
QString startStopButtonText(bool updating);
QString mainStatusText(int progress, bool updating);
QString detailStatusText(int progress);
QString previewNoteText();
QString readyToPlayText();

// Renders the simulation state into the bars, the start/stop button and the
// three text lines. Holds the form's address and references to the state's
// fields, so it always shows their current values.
class ProgressRefresher
{
public:
    ProgressRefresher(UpdaterForm &form, const SimulationState &state);
    void operator()() const;

private:
    UpdaterForm *form;
    const int &progress;
    const bool &updating;
};

// Shows a progress value as "<value>%".
class PercentLabelUpdater
{
public:
    explicit PercentLabelUpdater(QLabel *label);
    void operator()(int value) const;

private:
    QLabel *label;
};

// Drives the simulation from demoTimer every 100 ms and shows the initial
// state at once.
void startDemoSimulation(QTimer &demoTimer, SimulationState &state, const ProgressRefresher &refresh);

// Gives the form's buttons and the news panel their handlers.
void connectControls(QMainWindow &window, UpdaterForm &ui, SarnovaAnimatedFrame *&animFrame,
                     SimulationState &state, const ProgressRefresher &refresh);

#endif // SARNOVA_SIMULATION_H
