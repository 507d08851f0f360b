#ifndef SARNOVA_BACKDROPGEOMETRY_H
#define SARNOVA_BACKDROPGEOMETRY_H

#include <QPointF>
#include <QRectF>
#include <QtGlobal>

// Per-frame geometry of the animated backdrop, as plain functions of the
// animation time t (seconds). Everything is in the 1536 x 1024 design space of
// the artwork; the widget maps it to its own size when it paints. The
// functions allocate nothing, so the paint loop can call them freely.

namespace BackdropGeometry {

constexpr double DesignWidth = 1536.0;
constexpr double DesignHeight = 1024.0;

constexpr int OrbCount = 12;
constexpr double OrbRadius = 11.0;
constexpr int EmberCount = 32;

// The band of the artwork that the upper sheen crosses.
constexpr QRectF upperSheenArea() { return QRectF(740.0, 80.0, 420.0, 125.0); }

// Milliseconds of animation time to seconds.
inline double secondsFromMs(qint64 ms) { return double(ms) / 1000.0; }

// 0..1, period about 2.99 s; drives the button glow.
double glowPulse(double t);
// Alpha of the glow's centre stop, 20..53.
int glowCentreAlpha(double pulse);
QPointF glowCentre(const QRectF &buttonRect);
double glowRadius(const QRectF &buttonRect);

// Fraction of the 4.8 s sheen period, 0 up to but excluding 1.
double sheenPhase(double t);

struct Band
{
    double start;
    double end;
};
// Horizontal extent of the sheen that crosses the start button.
Band buttonSheenBand(const QRectF &buttonRect, double s);
// Horizontal extent of the sheen that crosses the upper band of the artwork.
Band upperSheenBand(double s);

// The ring's rotation; computed once per frame, shared by all orbs.
inline double orbPhase(double t) { return t * 0.32; }
QPointF orbCentre(int i, double phase, const QPointF &ringCentre);

// The embers' sideways sway phase; computed once per frame.
inline double emberSwayPhase(double t) { return t * 0.8; }

struct Ember
{
    QPointF centre;
    double radius;
    int alpha; // of the gradient's centre stop, 0..170
};
Ember ember(int k, double t, double swayPhase);

} // namespace BackdropGeometry

#endif // SARNOVA_BACKDROPGEOMETRY_H
