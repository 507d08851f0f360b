/*
 * Drives the live preview window through a fixed sequence of checks and records each as a boolean
 * in a JSON report: window flags, the news page's styling through scripts run in its web frame,
 * the radio buttons, the start/stop and auto buttons, the settings dialog, a synthetic drag, the
 * backdrop animation, and minimise and close. recordCheck keeps a running AND in passed, while
 * plain inserts add values for reading that never fail the run. The steps share the window's
 * state, so their order matters: the demo timer is stopped first, and closing the window comes
 * last.
 */
#include "review/verification.h"

#include "backdrop/animatedframe.h"
#include "review/backdropcomparison.h"
#include "review/previewsession.h"
#include "review/wholefile.h"
#include "window/demowindow.h"
#include "window/simulation.h"
#include "window/updaterform.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {

// The scripts that inspect the styled news page; each yields a boolean.
const char newsStyleCheck[] = "!!document.getElementById('sarnova-news-style')";
// The && chain stops at the first false, so a page without the heading yields false instead of
// calling getComputedStyle on null. The heading must be at least 20 px tall and bold, either as
// the keyword or as a numeric weight of 600 or more.
const char newsHeadingStyledCheck[] =
    "!!document.querySelector('.sarnova-heading') && "
    "parseInt(getComputedStyle(document.querySelector('.sarnova-heading')).height,10)>=20 && "
    "(getComputedStyle(document.querySelector('.sarnova-heading')).fontWeight==='bold' || "
    "parseInt(getComputedStyle(document.querySelector('.sarnova-heading')).fontWeight,10)>=600)";
const char newsNoBulletsCheck[] = "getComputedStyle(document.querySelector('ul')).listStyleType === 'none'";
const char newsCardHeightCheck[] = "parseInt(getComputedStyle(document.querySelector('li')).height,10)>40";
const char newsConceptLayoutCheck[] =
    "!!document.querySelector('.sarnova-heading') && !!document.querySelector('.news-summary')";
// rgb(0, 0, 238) is the computed colour of an unvisited link under the browser's default style
// sheet, so a styled link has to differ from it.
const char newsNoDefaultLinkCheck[] =
    "getComputedStyle(document.querySelector('li a')).color !== 'rgb(0, 0, 238)'";

// Closes whatever modal window is running when it fires; used to end the
// settings dialog without accepting it.
void closeActiveModal()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
}

bool scriptHolds(QWebFrame *frame, const char *script)
{
    // The result goes through QVariant::toBool, so an invalid or non-convertible result reads as
    // false, just like a failed check.
    return frame->evaluateJavaScript(QString::fromUtf8(script)).toBool();
}

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, const QPoint &global,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A synthetic left-button drag by (35, 24) from the window's point (450, 145),
// sent to the window itself; true when the window followed it exactly.
bool dragMovesWindow(QWidget &window)
{
    const QPoint before = window.pos();
    const QPoint local(450, 145);
    const QPoint travel(35, 24);
    const QPoint global = window.mapToGlobal(local);
    sendMouse(&window, QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseMove, local + travel, global + travel, Qt::NoButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, local + travel, global + travel, Qt::LeftButton,
              Qt::NoButton);
    // Only an exact follow counts: a window at (100, 50) must end at (135, 74).
    const bool moved = window.pos() == before + travel;
    // The window goes back to where it was in every case, so the later checks act on an unmoved
    // window.
    window.move(before);
    return moved;
}

QImage renderBackdropAt(SarnovaAnimatedFrame *backdrop, int ms)
{
    // The backdrop stays held at ms after this returns. The 30 ms of events let the requested
    // repaint happen before grab reads the widget.
    backdrop->fixedTimeMs = ms;
    backdrop->update();
    pumpEvents(30);
    return backdrop->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void pumpEvents(int ms)
{
    QEventLoop loop;
    // The timer has the loop as its context, so it quits this nested loop and no other; the
    // function can be called from inside other handlers.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::AllEvents);
}

int runVerification(const PreviewSession &session)
{
    DemoWindow &window = session.window;
    UpdaterForm &ui = session.ui;
    // A reference to the live flag, so each check reads the state left by the click just before
    // it.
    const bool &updating = session.state.updating;

    // Stopped first so that only the clicks below change the simulation state these checks read.
    session.demoTimer.stop();

    QJsonObject report;
    bool passed = true;
    const auto recordCheck = [&report, &passed](const QString &key, bool value) {
        report.insert(key, value);
        passed = passed && value;
    };

    recordCheck(QStringLiteral("frameless"), window.windowFlags().testFlag(Qt::FramelessWindowHint));
    recordCheck(QStringLiteral("transparent"), window.testAttribute(Qt::WA_TranslucentBackground));
    recordCheck(QStringLiteral("icon"), !window.windowIcon().isNull());
    recordCheck(QStringLiteral("artwork"), !QImage(QStringLiteral(":/sarnova_tesmire/background-v1.png")).isNull());

    QWebFrame *frame = ui.webView->page()->mainFrame();
    recordCheck(QStringLiteral("newsLoaded"), frame->toPlainText().contains(QStringLiteral("Khai mở")));
    // Stored for reading only; it does not pass through recordCheck and so never affects passed.
    report.insert(QStringLiteral("newsStyleAttempted"), ui.webView->property("newsStyleAttempted").toBool());
    // The outcome of this write is kept until the end, because a missing HTML file turns the exit
    // code into 4.
    const bool htmlWritten = writeFileWhole(QStringLiteral("news-rendered.html"), frame->toHtml().toUtf8());
    recordCheck(QStringLiteral("newsStyle"), scriptHolds(frame, newsStyleCheck));
    recordCheck(QStringLiteral("newsHeadingStyled"), scriptHolds(frame, newsHeadingStyledCheck));
    recordCheck(QStringLiteral("newsNoBullets"), scriptHolds(frame, newsNoBulletsCheck));
    recordCheck(QStringLiteral("newsCardHeight"), scriptHolds(frame, newsCardHeightCheck));
    recordCheck(QStringLiteral("newsConceptLayout"), scriptHolds(frame, newsConceptLayoutCheck));
    recordCheck(QStringLiteral("newsNoDefaultLink"), scriptHolds(frame, newsNoDefaultLinkCheck));

    // Clicking each radio button in turn shows that they exclude each other; after the second
    // click the 1024 option stays selected.
    ui.rbtnResolution800->click();
    recordCheck(QStringLiteral("radioSmall"),
                ui.rbtnResolution800->isChecked() && !ui.rbtnResolution1024->isChecked());
    ui.rbtnResolution1024->click();
    recordCheck(QStringLiteral("radioLarge"),
                ui.rbtnResolution1024->isChecked() && !ui.rbtnResolution800->isChecked());

    // Two clicks on the same button: the first must stop the run and the second restart it, and
    // each time the label must match the new state.
    ui.btnStartStop->click();
    recordCheck(QStringLiteral("stop"), !updating && ui.btnStartStop->text() == QStringLiteral("Chạy Lại"));
    ui.btnStartStop->click();
    recordCheck(QStringLiteral("restart"), updating && ui.btnStartStop->text() == QStringLiteral("Dừng Lại"));
    ui.btnOpenAutoPK->click();
    recordCheck(QStringLiteral("autoPK"), ui.lblUpdateMsg2->text().startsWith(QStringLiteral("Auto PK")));
    ui.btnBatAuto->click();
    recordCheck(QStringLiteral("autoTrain"), ui.lblUpdateMsg2->text().startsWith(QStringLiteral("Auto Train")));
    ui.btnStartGame->click();
    recordCheck(QStringLiteral("start"), !updating && ui.lblUpdateMsg1->text().contains(QStringLiteral("Sẵn sàng")));

    // The dialog runs its own modal loop inside the click; the timer, armed
    // without a context, fires in that loop and ends it unaccepted.
    QTimer::singleShot(80, closeActiveModal);
    ui.btnOpenConfigDlg->click();
    pumpEvents(25);
    QWidget *modal = QApplication::activeModalWidget();
    // No modal widget left, or only the window itself, means the timer closed the dialog; a dialog
    // still open fails the check.
    recordCheck(QStringLiteral("configDialog"), !modal || modal == &window);

    recordCheck(QStringLiteral("drag"), dragMovesWindow(window));

    // Two statements: the order in which function arguments are evaluated is
    // unspecified, and the backdrop must end held at the later instant.
    const QImage early = renderBackdropAt(session.animFrame, 0);
    const QImage late = renderBackdropAt(session.animFrame, 1700);
    const BackdropComparison comparison = compareBackdropRenders(early, late);
    // More than 100 pixels that differ between 0 ms and 1700 ms count as animation. The count is
    // also stored at 311 so a marginal run can be read.
    recordCheck(QStringLiteral("animationChangesPixels"), comparison.changedPixels > 100);
    report.insert(QStringLiteral("changedPixels"), comparison.changedPixels);
    recordCheck(QStringLiteral("animationPreservesAlpha"), comparison.alphaPreserved);
    recordCheck(QStringLiteral("borderMaxAlphaZero"), comparison.borderTransparent);

    ui.btnHide->click();
    recordCheck(QStringLiteral("minimize"), window.isMinimized());
    // The window is restored and 30 ms of events run, so the exit click acts on a shown window and
    // its closing shows as a change in visibility.
    window.showNormal();
    pumpEvents(30);
    ui.btnExit->click();
    recordCheck(QStringLiteral("close"), !window.isVisible());

    report.insert(QStringLiteral("passed"), passed);
    const bool reportWritten = writeFileWhole(QStringLiteral("verification.json"),
                                              QJsonDocument(report).toJson(QJsonDocument::Indented));
    // Whoever reads the exit code reads the files next: a run whose files
    // are missing or stale must not pass for a checked one.
    if (!htmlWritten || !reportWritten)
        return 4;
    // The exit code is 2 when every file was written but some counted check failed.
    return passed ? 0 : 2;
}
