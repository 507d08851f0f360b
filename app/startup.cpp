/*
 * Runs the start-up steps between building the window and showing it: it registers the fonts, lays
 * out the form with the animated backdrop under it, sets the title and icon, styles and fills the
 * news view, resets and starts the demo simulation, and wires the controls. setUpPreview calls
 * setupUi first because every later step looks up widgets that setupUi created, some of them by
 * object name. It checks the 1024 resolution button last, after connectControls has run.
 */
#include "app/startup.h"

#include "backdrop/animatedframe.h"
#include "window/demowindow.h"
#include "window/newspanel.h"
#include "window/simulation.h"
#include "window/updaterform.h"

#include <QColor>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QPointF>
#include <QProgressBar>
#include <QRadioButton>
#include <QRectF>
#include <QTimer>
#include <QUrl>
#include <QWebPage>
#include <QWebView>

void registerPreviewFonts()
{
    // A missing font only means a fallback face; nothing to report.
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_CASMERIN/TAHOMABD.TTF"));
    // Both calls load from resources; the return value is ignored, so a face that fails to load
    // simply falls back.
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_CASMERIN/FzTitleGameV2.ttf"));
}

void installPreviewDecorations(QWidget *central)
{
    // Design coordinates are pixels of the 1536x1024 artwork; the button
    // rectangle is btnStartGame's geometry scaled by 1.6.
    installAnimatedBackdrop(central, QStringLiteral(":/sarnova_tesmire/background-v1.png"),
                            QColor(QStringLiteral("#edbc74")), QRectF(645, 844, 290, 68),
                            QPointF(365, 285));

    // Both widgets are found by object name; if either is missing, the percent label is just left
    // unconnected.
    auto *bar = central->findChild<QProgressBar *>(QStringLiteral("downloadProgress_Total"));
    auto *label = central->findChild<QLabel *>(QStringLiteral("lblPercent"));
    if (bar && label)
        QObject::connect(bar, &QProgressBar::valueChanged, label, PercentLabelUpdater(label));
}

void setUpPreview(DemoWindow &window, UpdaterForm &ui, SarnovaAnimatedFrame *&animFrame,
                  const QString &newsHtml, SimulationState &state, QTimer &demoTimer,
                  const ProgressRefresher &refresh)
{
    // The form must be set up before installPreviewDecorations, because that function reads the
    // central widget's parent size and searches its children.
    ui.setupUi(&window);
    installPreviewDecorations(ui.centralWidget);
    // The backdrop has no meta-object of its own, so it is found as a QWidget.
    animFrame = static_cast<SarnovaAnimatedFrame *>(
        window.findChild<QWidget *>(QStringLiteral("sarnovaAnimatedFrame")));

    window.setWindowTitle(QStringLiteral("Sarnova Orvath · Tesmire · Preview"));
    window.setWindowIcon(QIcon(QStringLiteral(":/theme/icon.png")));

    applyNewsStyle(ui.webView, QStringLiteral(":/sarnova_tesmire"));
    // With every link delegated, the view does not follow clicked links itself; the page emits
    // linkClicked instead.
    ui.webView->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    ui.webView->setHtml(newsHtml, QUrl());

    // The caller's state is reset to a default-constructed one before the timer and the controls
    // start using it.
    state = SimulationState();
    startDemoSimulation(demoTimer, state, refresh);
    connectControls(window, ui, animFrame, state, refresh);

    ui.rbtnResolution1024->setChecked(true);
}
