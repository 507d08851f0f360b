/*
 * Shared drawing helpers for the generated artwork: colour blending, a chamfered outline, gold and
 * bronze gradients, a gold stud, a layered rimmed plate, and two per-pixel passes. The path and
 * gradient helpers return values for the caller to paint. drawGoldStud and drawRimmedPlate paint
 * on the caller's QPainter, and only the plate restores the painter's state afterwards. The pixel
 * passes read scanlines as QRgb, so their images need 32 bits per pixel.
 */
#include "paintkit.h"
#include "noise.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace paintkit {

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Because t is clamped first, values outside [0, 1] return an end colour: t = 1.5 gives b and
    // t = -2 gives a. Alpha is blended along with the colour channels.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor withAlpha(const QColor &c, int alpha)
{
    QColor out = c;
    out.setAlpha(alpha);
    return out;
}

QPainterPath chamferedRect(const QRectF &r, double cut)
{
    QPainterPath path;
    path.moveTo(r.left() + cut, r.top());
    path.lineTo(r.right() - cut, r.top());
    path.lineTo(r.right(), r.top() + cut);
    path.lineTo(r.right(), r.bottom() - cut);
    path.lineTo(r.right() - cut, r.bottom());
    path.lineTo(r.left() + cut, r.bottom());
    path.lineTo(r.left(), r.bottom() - cut);
    path.lineTo(r.left(), r.top() + cut);
    path.closeSubpath();
    return path;
}

QLinearGradient goldGradient(double y0, double y1)
{
    // The gradient runs along y only, so every column gets the same bands.
    QLinearGradient g(0.0, y0, 0.0, y1);
    g.setColorAt(0.00, QColor(0xff, 0xf0, 0xc2));
    g.setColorAt(0.18, QColor(0xed, 0xbc, 0x74));
    g.setColorAt(0.45, QColor(0x9a, 0x62, 0x24));
    g.setColorAt(0.62, QColor(0xe6, 0xb8, 0x68));
    g.setColorAt(0.82, QColor(0x7a, 0x4a, 0x18));
    g.setColorAt(1.00, QColor(0xc9, 0x93, 0x4a));
    return g;
}

void drawGoldStud(QPainter &p, const QPointF &centre, double size, const QColor &outline)
{
    QPainterPath diamond;
    diamond.moveTo(centre.x(), centre.y() - size);
    diamond.lineTo(centre.x() + size, centre.y());
    diamond.lineTo(centre.x(), centre.y() + size);
    diamond.lineTo(centre.x() - size, centre.y());
    diamond.closeSubpath();
    // This pen and brush stay set on the caller's painter after the call.
    p.setPen(QPen(outline, 1.0));
    p.setBrush(goldGradient(centre.y() - size, centre.y() + size));
    p.drawPath(diamond);
}

QLinearGradient bronzeGradient(double y0, double y1)
{
    QLinearGradient g(0.0, y0, 0.0, y1);
    g.setColorAt(0.00, QColor(0xb8, 0x86, 0x4a));
    g.setColorAt(0.35, QColor(0x6a, 0x3e, 0x1a));
    g.setColorAt(0.70, QColor(0x8e, 0x5c, 0x28));
    g.setColorAt(1.00, QColor(0x3e, 0x22, 0x0e));
    return g;
}

void drawRimmedPlate(QPainter &p, const QPainterPath &shape, const QBrush &fill, double rim)
{
    const QRectF b = shape.boundingRect();
    p.save();
    p.setBrush(Qt::NoBrush);
    // soft drop shadow
    for (int i = 4; i >= 1; --i) {
        // Each pass is 1.2 px lower and 3 px wider than the one after it, from rim + 12 at 4.8 px
        // down to rim + 3 at 1.2 px. At alpha 34 the passes overlap, so the shadow is darkest just
        // under the rim.
        p.setPen(QPen(QColor(0, 0, 0, 34), rim + i * 3.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.drawPath(shape.translated(0.0, i * 1.2));
    }
    p.setPen(QPen(QColor(0x14, 0x08, 0x04), rim + 2.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(shape);
    p.setPen(QPen(QBrush(goldGradient(b.top(), b.bottom())), rim, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // fill inside the rim
    QPainterPathStroker stroker;
    stroker.setWidth(rim);
    stroker.setJoinStyle(Qt::MiterJoin);
    // The stroke of width rim is centred on the outline. Subtracting it shrinks the fill by rim /
    // 2, so the fill meets the inner edge of the gold rim without covering it.
    p.drawPath(shape.subtracted(stroker.createStroke(shape)));
    // inner dark line and a faint highlight along the top edge
    p.setBrush(Qt::NoBrush);
    QPainterPathStroker inner;
    inner.setWidth(rim + 2.0);
    p.setPen(QPen(QColor(0x1a, 0x0b, 0x05, 200), 1.2));
    // Inset by rim / 2 + 1, this dark outline sits 1 px inside the gold rim.
    p.drawPath(shape.subtracted(inner.createStroke(shape)));
    p.restore();
}

void addGrain(QImage &image, const QRect &area, double amplitude, std::uint32_t seed)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // n lies in [-amplitude, amplitude). With amplitude 4 and a hash of 0.75, n = 2. The
            // same n goes into all three channels, so the grain has no tint.
            const double n = (hashUnit(x, y, seed) - 0.5) * 2.0 * amplitude;
            const QRgb c = line[x];
            auto ch = [n](int v) { return std::clamp(int(std::lround(v + n)), 0, 255); };
            line[x] = qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), qAlpha(c));
        }
    }
}

void vignette(QImage &image, const QRectF &area, double strength)
{
    const QPointF c = area.center();
    const double rx = area.width() * 0.5;
    const double ry = area.height() * 0.5;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double dy = (y + 0.5 - c.y()) / ry;
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x + 0.5 - c.x()) / rx;
            const double d = std::sqrt(dx * dx + dy * dy);
            // k stays 1 up to d = 0.55 and falls to 1 - strength at d = 1.3. Halfway, at d =
            // 0.925, k = 1 - strength / 2, so with strength 0.4 the channels there keep 80 %. Only
            // the centre and half-sizes of area enter, and every pixel of the image is scaled.
            const double k = 1.0 - strength * std::clamp((d - 0.55) / 0.75, 0.0, 1.0);
            const QRgb v = line[x];
            line[x] = qRgba(int(qRed(v) * k), int(qGreen(v) * k), int(qBlue(v) * k), qAlpha(v));
        }
    }
}

} // namespace paintkit
