#ifndef SARNOVA_PREVIEWFIXTURE_H
#define SARNOVA_PREVIEWFIXTURE_H

#include "app/startup.h"
#include "backdrop/animatedframe.h"
#include "review/previewsession.h"
#include "window/demowindow.h"
#include "window/newspanel.h"
#include "window/simulation.h"
#include "window/updaterform.h"

#include <QString>
#include <QTimer>

// Owns the same objects as main, in the same order, and runs the same
// start-up steps on them, so that tests see the window the program shows.
// Call registerPreviewFonts() once per test program before building one.
struct PreviewFixture {
    DemoWindow window;
    UpdaterForm ui;
    SarnovaAnimatedFrame *animFrame = nullptr;
    const QString newsHtml = builtInNewsHtml();
    SimulationState state;
    QTimer demoTimer;
    const ProgressRefresher refresh{ui, state};

    PreviewFixture() { setUpPreview(window, ui, animFrame, newsHtml, state, demoTimer, refresh); }

    PreviewSession session() { return PreviewSession{window, ui, animFrame, state, demoTimer, refresh}; }
};

#endif // SARNOVA_PREVIEWFIXTURE_H
