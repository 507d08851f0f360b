#ifndef SARNOVA_CONFIGDIALOG_H
#define SARNOVA_CONFIGDIALOG_H

class QWidget;
class SarnovaAnimatedFrame;
struct UpdaterForm;

// Runs the small modal settings dialog: the game window size (mirroring the
// form's two resolution radio buttons) and whether the backdrop animates.
// Only "Đồng ý" applies the choices; any other way of closing it changes
// nothing. Nothing is saved.
void openConfigDialog(QWidget *window, UpdaterForm &ui, SarnovaAnimatedFrame *&animFrame);

#endif // SARNOVA_CONFIGDIALOG_H
