#include "app/previewmode.h"
#include "app/startup.h"
#include "backdrop/animatedframe.h"
#include "review/frameexport.h"
#include "review/previewsession.h"
#include "review/verification.h"
#include "window/demowindow.h"
#include "window/newspanel.h"
#include "window/simulation.h"
#include "window/updaterform.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

int main(int argc, char *argv[])
{
    // The artwork is laid out in window pixels; scaling would blur it.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
    QApplication application(argc, argv);
    registerPreviewFonts();

    // Everything below lives on this stack until main returns; the window
    // (and with it every widget) goes before the application object.
    DemoWindow window;
    UpdaterForm ui;
    SarnovaAnimatedFrame *animFrame = nullptr;
    const QString newsHtml = builtInNewsHtml();
    SimulationState state;
    QTimer demoTimer;
    const ProgressRefresher refresh(ui, state);

    setUpPreview(window, ui, animFrame, newsHtml, state, demoTimer, refresh);
    window.show();

    // Let the news page load and style itself and the window paint once.
    {
        QEventLoop settle;
        QTimer::singleShot(220, &settle, &QEventLoop::quit);
        settle.exec();
    }

    const PreviewSession session{window, ui, animFrame, state, demoTimer, refresh};
    switch (selectPreviewMode(QCoreApplication::arguments())) {
    case PreviewMode::Verify:
        return runVerification(session);
    case PreviewMode::AnimationFrames:
        return runAnimationFrames(session);
    case PreviewMode::Snapshot:
        return runSnapshot(session);
    case PreviewMode::Window:
        break;
    }
    return QApplication::exec();
}
