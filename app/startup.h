#ifndef SARNOVA_STARTUP_H
#define SARNOVA_STARTUP_H

class DemoWindow;
class QString;
class QTimer;
class QWidget;
class SarnovaAnimatedFrame;
class ProgressRefresher;
struct SimulationState;
struct UpdaterForm;

// Registers the two fonts that the style sheets rely on.
void registerPreviewFonts();

// Puts the animated backdrop under the form and ties the percent label to
// the total progress bar.
void installPreviewDecorations(QWidget *central);

// The start-up steps between constructing the window and showing it: the
// form, the backdrop, title and icon, the news panel, the simulation and the
// controls. The caller owns every object passed in and must keep them alive
// as long as the window; the connections made here refer to them.
void setUpPreview(DemoWindow &window, UpdaterForm &ui, SarnovaAnimatedFrame *&animFrame,
                  const QString &newsHtml, SimulationState &state, QTimer &demoTimer,
                  const ProgressRefresher &refresh);

#endif // SARNOVA_STARTUP_H
