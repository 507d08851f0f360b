#ifndef SARNOVA_DEMOWINDOW_H
#define SARNOVA_DEMOWINDOW_H

#include <QMainWindow>
#include <QPoint>

// The launcher's only top-level window: frameless, with a translucent
// background, moved by dragging any part of it that is not a button or the
// news panel. The drag is handled by an application-wide event filter so
// that presses on child widgets are seen before the widgets get them.
class DemoWindow : public QMainWindow
{
public:
    DemoWindow();
    ~DemoWindow() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool dragging;
    QPoint dragOffset;
};

#endif // SARNOVA_DEMOWINDOW_H
