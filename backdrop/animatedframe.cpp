#include "backdrop/animatedframe.h"

#include "backdrop/backdropgeometry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>

using namespace BackdropGeometry;

SarnovaAnimatedFrame::SarnovaAnimatedFrame(QWidget *parent, const QString &imagePath,
                                           const QColor &accent, const QRectF &buttonRect,
                                           const QPointF &ringCentre)
    : QWidget(parent),
      background(imagePath),
      scaledBackground(),
      clock(),
      accent(accent),
      buttonRect(buttonRect),
      ringCentre(ringCentre),
      fixedTimeMs(-1)
{
    setObjectName(QStringLiteral("sarnovaAnimatedFrame"));
    // Presses fall through to the central widget, where the window's drag
    // handling sees them.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // paintEvent covers the whole widget with one image.
    setAttribute(Qt::WA_NoSystemBackground, true);
    clock.start();

    QTimer *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("sarnovaAnimationTimer"));
    timer->setTimerType(Qt::PreciseTimer);
    const AnimationTicker onAnimationTick(this);
    connect(timer, &QTimer::timeout, this, onAnimationTick);
    timer->start(40);
}

SarnovaAnimatedFrame::~SarnovaAnimatedFrame() = default;

void SarnovaAnimatedFrame::paintEvent(QPaintEvent *)
{
    // Without artwork there is nothing to show, and no painter could open on
    // the empty images; stay transparent.
    if (background.isNull())
        return;

    const int w = width();
    const int h = height();

    if (scaledBackground.size() != QSize(w, h)) {
        scaledBackground = background.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A transparent outermost pixel ring keeps the window's edge clean
        // whatever the artwork's own border holds.
        QPainter cachePainter(&scaledBackground);
        cachePainter.setCompositionMode(QPainter::CompositionMode_Clear);
        cachePainter.fillRect(QRect(0, 0, w, 1), Qt::transparent);
        cachePainter.fillRect(QRect(0, h - 1, w, 1), Qt::transparent);
        cachePainter.fillRect(QRect(0, 0, 1, h), Qt::transparent);
        cachePainter.fillRect(QRect(w - 1, 0, 1, h), Qt::transparent);
    }

    // Composed off-screen and drawn in one go. Painting detaches the frame
    // from the cache, so the cache keeps the bare artwork.
    QImage frame = scaledBackground.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Every effect only tints what is there: the artwork's alpha is kept.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.scale(w / DesignWidth, h / DesignHeight);

    const qint64 ms = fixedTimeMs >= 0 ? qint64(fixedTimeMs) : clock.elapsed();
    const double t = secondsFromMs(ms);
    const double pulse = glowPulse(t);
    p.setPen(Qt::NoPen);

    const int r = accent.red();
    const int g = accent.green();
    const int b = accent.blue();

    const double phase = orbPhase(t);
    for (int i = 0; i < OrbCount; ++i) {
        const QPointF c = orbCentre(i, phase, ringCentre);
        QRadialGradient orb(c, OrbRadius);
        orb.setColorAt(0.0, QColor(255, 225, 218, 160));
        orb.setColorAt(0.25, QColor(r, g, b, 95));
        orb.setColorAt(1.0, QColor(r, g, b, 0));
        p.setBrush(orb);
        p.drawEllipse(QRectF(c.x() - OrbRadius, c.y() - OrbRadius, OrbRadius * 2.0, OrbRadius * 2.0));
    }

    const double sway = emberSwayPhase(t);
    for (int k = 0; k < EmberCount; ++k) {
        const Ember e = ember(k, t, sway);
        QRadialGradient glow(e.centre, e.radius);
        glow.setColorAt(0.0, QColor(r, g, b, e.alpha));
        glow.setColorAt(1.0, QColor(r, g, b, 0));
        p.setBrush(glow);
        p.drawEllipse(QRectF(e.centre.x() - e.radius, e.centre.y() - e.radius,
                             e.radius * 2.0, e.radius * 2.0));
    }

    QRadialGradient buttonGlow(glowCentre(buttonRect), glowRadius(buttonRect));
    buttonGlow.setColorAt(0.0, QColor(255, 247, 169, glowCentreAlpha(pulse)));
    buttonGlow.setColorAt(1.0, QColor(255, 247, 169, 0));
    p.fillRect(buttonRect, buttonGlow);

    const double s = sheenPhase(t);
    const Band buttonBand = buttonSheenBand(buttonRect, s);
    QLinearGradient buttonSheen(buttonBand.start, 0.0, buttonBand.end, 0.0);
    buttonSheen.setColorAt(0.0, QColor(255, 255, 214, 0));
    buttonSheen.setColorAt(0.5, QColor(255, 255, 214, 65));
    buttonSheen.setColorAt(1.0, QColor(255, 255, 214, 0));
    p.fillRect(buttonRect, buttonSheen);

    const Band upperBand = upperSheenBand(s);
    QLinearGradient upperSheen(upperBand.start, 0.0, upperBand.end, 0.0);
    upperSheen.setColorAt(0.0, QColor(230, 255, 240, 0));
    upperSheen.setColorAt(0.5, QColor(230, 255, 240, 26));
    upperSheen.setColorAt(1.0, QColor(230, 255, 240, 0));
    p.fillRect(upperSheenArea(), upperSheen);
    p.end();

    QPainter widgetPainter(this);
    widgetPainter.drawImage(0, 0, frame);
}

AnimationTicker::AnimationTicker(SarnovaAnimatedFrame *frame)
    : frame(frame)
{
}

void AnimationTicker::operator()() const
{
    if (frame->isVisible() && !frame->window()->isMinimized() && frame->fixedTimeMs < 0)
        frame->update();
}

void installAnimatedBackdrop(QWidget *central, const QString &imagePath, const QColor &accent,
                             const QRectF &buttonRect, const QPointF &ringCentre)
{
    // The window is not shown yet, so its layout has not sized the central
    // widget; give it the window's size now.
    central->resize(central->parentWidget()->size());
    SarnovaAnimatedFrame *frame =
        new SarnovaAnimatedFrame(central, imagePath, accent, buttonRect, ringCentre);
    frame->setGeometry(0, 0, central->width(), central->height());
    frame->lower();
}
