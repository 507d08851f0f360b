#include "backdrop/backdropgeometry.h"

#include <cmath>

namespace BackdropGeometry {

// The two circle constants are deliberately the short decimal forms; the
// animation's exact positions are defined with them.
static constexpr double TwoPi = 6.2831853;
static constexpr double Pi = 3.14159265;

double glowPulse(double t)
{
    return std::sin(t * 2.1) * 0.5 + 0.5;
}

int glowCentreAlpha(double pulse)
{
    return 20 - int(pulse * -33.0);
}

QPointF glowCentre(const QRectF &buttonRect)
{
    return QPointF(buttonRect.width() * 0.5 + buttonRect.x(),
                   buttonRect.height() * 0.5 + buttonRect.y());
}

double glowRadius(const QRectF &buttonRect)
{
    return buttonRect.width() * 0.6;
}

double sheenPhase(double t)
{
    const double periods = t / 4.8;
    return periods - double(int(std::floor(periods)));
}

Band buttonSheenBand(const QRectF &buttonRect, double s)
{
    const double c = buttonRect.width() * s + buttonRect.x();
    return {c - 18.0, c + 18.0};
}

Band upperSheenBand(double s)
{
    const double j = s * 650.0 + 700.0;
    return {j - 30.0, j + 30.0};
}

QPointF orbCentre(int i, double phase, const QPointF &ringCentre)
{
    const double a = double(i) * TwoPi / 12.0 + phase;
    return QPointF(std::cos(a) * 196.0 + ringCentre.x(),
                   std::sin(a) * 177.0 + ringCentre.y());
}

Ember ember(int k, double t, double swayPhase)
{
    // Each ember rises 590 units from y = 770 at its own speed, then starts
    // again at the bottom; its opacity is half a sine over the rise, so the
    // wrap from top to bottom happens at alpha 0.
    const double travel = double(k % 9 + 25) * t + double(29 * k);
    const int laps = int(std::floor(travel / 590.0));
    const double y = 770.0 - (travel - double(laps * 590));
    const double x = std::sin(double(k) + swayPhase) * 19.0 + double((137 * k) % 450 + 85);
    const double f = std::sin((770.0 - y) / 590.0 * Pi);
    return {QPointF(x, y), double(k % 3 + 3) * 2.0, int(f * 170.0)};
}

} // namespace BackdropGeometry
