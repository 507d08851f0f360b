#ifndef SARNOVA_PREVIEWSESSION_H
#define SARNOVA_PREVIEWSESSION_H

class DemoWindow;
class QTimer;
class SarnovaAnimatedFrame;
struct SimulationState;
struct UpdaterForm;
class ProgressRefresher;

// The objects that main owns and hands to the non-interactive modes, all by
// reference: the modes drive the live window, not copies of it.
struct PreviewSession {
    DemoWindow &window;
    UpdaterForm &ui;
    SarnovaAnimatedFrame *&animFrame;
    SimulationState &state;
    QTimer &demoTimer;
    const ProgressRefresher &refresh;
};

#endif // SARNOVA_PREVIEWSESSION_H
