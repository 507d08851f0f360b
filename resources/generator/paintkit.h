#ifndef SARNOVA_GENERATOR_PAINTKIT_H
#define SARNOVA_GENERATOR_PAINTKIT_H

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRectF>

#include <cstdint>

class QImage;
class QPainter;

// Small painting helpers shared by the background, the icons and the news images.
namespace paintkit {

QColor mix(const QColor &a, const QColor &b, double t);
QColor withAlpha(const QColor &c, int alpha);

// Rectangle with its four corners cut at 45 degrees.
QPainterPath chamferedRect(const QRectF &r, double cut);

// Polished gold running from y0 to y1 (several bright and dark bands).
QLinearGradient goldGradient(double y0, double y1);
// Darker bronze version for rims that must not draw the eye.
QLinearGradient bronzeGradient(double y0, double y1);

// A gold diamond of half-diagonal `size` around `centre`, outlined in `outline`.
void drawGoldStud(QPainter &p, const QPointF &centre, double size, const QColor &outline);

// A bevelled plate: dark outline, gold rim, inner fill, top highlight.
void drawRimmedPlate(QPainter &p, const QPainterPath &shape, const QBrush &fill, double rim);

// Adds monochrome grain of the given amplitude (0-255 units) inside `area`.
void addGrain(QImage &image, const QRect &area, double amplitude, std::uint32_t seed);

// Multiplies the colour towards the edges of `area`.
void vignette(QImage &image, const QRectF &area, double strength);

} // namespace paintkit

#endif
