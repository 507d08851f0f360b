#ifndef SARNOVA_ANIMATEDFRAME_H
#define SARNOVA_ANIMATEDFRAME_H

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

// The window's artwork, scaled to the widget, with animated light effects
// (a ring of orbs, rising embers, a button glow and two sheens) painted over
// it without ever changing its alpha. A precise 40 ms timer repaints it from
// a clock started at construction; setting fixedTimeMs to 0 or more holds it
// at that instant instead (the writer then calls update() itself).
class SarnovaAnimatedFrame : public QWidget
{
public:
    SarnovaAnimatedFrame(QWidget *parent, const QString &imagePath, const QColor &accent,
                         const QRectF &buttonRect, const QPointF &ringCentre);
    ~SarnovaAnimatedFrame() override;

private:
    QImage background;
    QImage scaledBackground; // background at the widget's size, border cleared
    QElapsedTimer clock;
    QColor accent;
    QRectF buttonRect;  // design coordinates
    QPointF ringCentre; // design coordinates

public:
    int fixedTimeMs; // negative: live clock; otherwise the instant to show, in ms

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Handler of the animation timer: repaints the backdrop while it is shown,
// its window is not minimised and it follows the live clock.
class AnimationTicker
{
public:
    explicit AnimationTicker(SarnovaAnimatedFrame *frame);
    void operator()() const;

private:
    SarnovaAnimatedFrame *frame;
};

// Puts a backdrop beneath every widget of the form's central widget, covering
// it. central must already have its parent (the window).
void installAnimatedBackdrop(QWidget *central, const QString &imagePath, const QColor &accent,
                             const QRectF &buttonRect, const QPointF &ringCentre);

#endif // SARNOVA_ANIMATEDFRAME_H
