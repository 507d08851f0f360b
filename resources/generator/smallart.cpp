/*
 * Paints a 48 px form icon, a 256 px window icon and 244 x 100 news thumbnails from fixed shapes
 * and seeded noise, so repeated calls give the same pixels. Each picture is painted into a
 * premultiplied ARGB32 image inside a scope that ends the QPainter. It is then converted to
 * straight ARGB32 before any per-pixel pass. The form icon and the thumbnails are forced opaque,
 * while the window icon keeps its transparent surround.
 */
#include "smallart.h"
#include "noise.h"
#include "paintkit.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

using namespace paintkit;

namespace {

// The crest emblem: a pointed shield with a blood-red jewel and gold wings,
// drawn into the square `box`.
void drawEmblem(QPainter &p, const QRectF &box)
{
    // Only the width sets the scale, so the emblem is always square and anchored at the box's
    // top-left. With the form icon's 40 px box, s = 0.4.
    const double s = box.width() / 100.0;
    const QPointF o = box.topLeft();
    auto P = [&](double x, double y) { return QPointF(o.x() + x * s, o.y() + y * s); };

    // wings behind the shield
    p.setPen(QPen(QColor(0x2a, 0x12, 0x04), 1.2 * s));
    p.setBrush(goldGradient(o.y() + 20.0 * s, o.y() + 70.0 * s));
    // side takes -1 and then +1, mirroring one wing outline about x = 50. Both wings are drawn
    // before the shield, so the shield covers their roots.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath wing;
        wing.moveTo(P(50.0 + side * 16.0, 30.0));
        wing.cubicTo(P(50.0 + side * 34.0, 16.0), P(50.0 + side * 46.0, 24.0), P(50.0 + side * 49.0, 40.0));
        wing.cubicTo(P(50.0 + side * 40.0, 36.0), P(50.0 + side * 36.0, 44.0), P(50.0 + side * 44.0, 56.0));
        wing.cubicTo(P(50.0 + side * 32.0, 54.0), P(50.0 + side * 24.0, 58.0), P(50.0 + side * 16.0, 66.0));
        wing.closeSubpath();
        p.drawPath(wing);
    }
    // shield
    QPainterPath shield;
    shield.moveTo(P(50.0, 6.0));
    shield.lineTo(P(72.0, 20.0));
    shield.lineTo(P(69.0, 62.0));
    shield.lineTo(P(50.0, 94.0));
    shield.lineTo(P(31.0, 62.0));
    shield.lineTo(P(28.0, 20.0));
    shield.closeSubpath();
    QLinearGradient deep(0.0, o.y() + 6.0 * s, 0.0, o.y() + 94.0 * s);
    deep.setColorAt(0.0, QColor(0x6a, 0x14, 0x14));
    deep.setColorAt(1.0, QColor(0x1e, 0x04, 0x05));
    drawRimmedPlate(p, shield, deep, 3.6 * s);
    // jewel
    QRadialGradient gem(P(47.0, 40.0), 14.0 * s);
    gem.setColorAt(0.0, QColor(255, 214, 190));
    gem.setColorAt(0.25, QColor(236, 60, 46));
    gem.setColorAt(0.8, QColor(120, 10, 14));
    gem.setColorAt(1.0, QColor(50, 4, 6));
    p.setPen(QPen(QColor(0xed, 0xbc, 0x74), 1.6 * s));
    p.setBrush(gem);
    p.drawEllipse(P(50.0, 44.0), 10.0 * s, 13.0 * s);
    // small gold chevron below
    p.setPen(QPen(QColor(0xed, 0xbc, 0x74), 2.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath chevron;
    chevron.moveTo(P(40.0, 66.0));
    chevron.lineTo(P(50.0, 76.0));
    chevron.lineTo(P(60.0, 66.0));
    p.drawPath(chevron);
}

// Forces every pixel to full opacity.
void makeOpaque(QImage &img)
{
    // Alpha is replaced while the colour channels are kept as they are, which suits straight ARGB.
    // Both callers run this after unpremultiplied.
    for (int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255);
    }
}

QImage unpremultiplied(const QImage &img)
{
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage paintFormIcon()
{
    QImage img(48, 48, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x1a, 0x07, 0x07));
    {
        // The painter lives in its own scope, so it has finished with img before the conversion
        // below reads it.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient bg(QPointF(24.0, 20.0), 34.0);
        bg.setColorAt(0.0, QColor(0x8a, 0x22, 0x18));
        bg.setColorAt(0.6, QColor(0x3a, 0x0a, 0x0a));
        bg.setColorAt(1.0, QColor(0x14, 0x04, 0x05));
        p.fillRect(img.rect(), bg);
        p.setPen(QPen(QBrush(goldGradient(0.0, 48.0)), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.0, 1.0, 46.0, 46.0));
        drawEmblem(p, QRectF(4.0, 4.0, 40.0, 40.0));
    }
    QImage out = unpremultiplied(img);
    makeOpaque(out);
    return out;
}

QImage paintThemeIcon()
{
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Clipping to 12..244 on both axes keeps the badge's shadows and rim inside the central
        // 232 x 232.
        p.setClipRect(QRect(12, 12, 232, 232));
        // rounded badge with a moonlit field
        const QRectF badge(24.0, 22.0, 208.0, 208.0);
        QPainterPath shape = chamferedRect(badge, 34.0);
        QRadialGradient sky(QPointF(128.0, 100.0), 170.0);
        sky.setColorAt(0.0, QColor(0xb0, 0x34, 0x22));
        sky.setColorAt(0.45, QColor(0x52, 0x0e, 0x0e));
        sky.setColorAt(1.0, QColor(0x16, 0x04, 0x05));
        drawRimmedPlate(p, shape, sky, 7.0);
        p.save();
        // The moon is also clipped to the badge outline. restore drops only this extra clip, so
        // the emblem stays bounded by the central rectangle.
        p.setClipPath(shape, Qt::IntersectClip);
        // moon behind the emblem
        QRadialGradient moon(QPointF(128.0, 96.0), 70.0);
        moon.setColorAt(0.0, QColor(255, 170, 120, 200));
        moon.setColorAt(0.6, QColor(220, 70, 40, 90));
        moon.setColorAt(1.0, QColor(160, 30, 20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(moon);
        p.drawEllipse(QPointF(128.0, 96.0), 70.0, 70.0);
        p.restore();
        drawEmblem(p, QRectF(44.0, 36.0, 168.0, 168.0));
    }
    return unpremultiplied(img);
}

QImage paintNewsImage(int index)
{
    QImage img(244, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    // Each index gets its own seed, which feeds the embers, the ridge noise and the grain. The
    // thumbnails therefore differ from one another but repeat exactly between runs.
    const std::uint32_t seed = 0x4e00u + std::uint32_t(index);
    // one palette per story: ember fields, a moonlit keep, a golden hall
    const QColor skyTop[3] = {QColor(0x2a, 0x06, 0x06), QColor(0x14, 0x06, 0x10), QColor(0x2a, 0x14, 0x06)};
    const QColor skyLow[3] = {QColor(0xa8, 0x3a, 0x14), QColor(0x6a, 0x18, 0x20), QColor(0xc8, 0x8a, 0x3a)};
    // Index 1, 2 and 3 select palette and scene 0, 1 and 2.
    const int k = (index - 1) % 3;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0.0, 0.0, 0.0, 100.0);
        sky.setColorAt(0.0, skyTop[k]);
        sky.setColorAt(1.0, skyLow[k]);
        p.fillRect(img.rect(), sky);
        XorShift32 rng(seed);
        if (k == 0) {
            // ember field under a burning sky
            for (int i = 0; i < 60; ++i) {
                // There are 60 embers. Each radius r is drawn from [1, 3) and painted at 2.5 r, so
                // each glow spans 2.5 to 7.5 px and fades to transparent.
                const QPointF c(rng.range(0.0, 244.0), rng.range(10.0, 90.0));
                const double r = rng.range(1.0, 3.0);
                QRadialGradient g(c, r * 2.5);
                g.setColorAt(0.0, QColor(255, 210, 130, 220));
                g.setColorAt(1.0, QColor(255, 120, 40, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawEllipse(c, r * 2.5, r * 2.5);
            }
        } else if (k == 1) {
            QRadialGradient moon(QPointF(170.0, 34.0), 40.0);
            moon.setColorAt(0.0, QColor(255, 190, 150));
            moon.setColorAt(0.45, QColor(230, 80, 50));
            moon.setColorAt(0.5, QColor(200, 50, 40, 160));
            moon.setColorAt(1.0, QColor(160, 30, 30, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(moon);
            p.drawEllipse(QPointF(170.0, 34.0), 40.0, 40.0);
        } else {
            // light shafts through a hall window
            for (int i = 0; i < 5; ++i) {
                QLinearGradient shaft(0.0, 0.0, 0.0, 100.0);
                shaft.setColorAt(0.0, QColor(255, 230, 170, 110));
                shaft.setColorAt(1.0, QColor(255, 200, 120, 0));
                QPainterPath s;
                // The shafts start at x = 40, 80, … 200 and lean right. Each is 14 px wide at the
                // top and 30 px at the bottom, and the last one reaches x = 240.
                const double x = 40.0 + i * 40.0;
                s.moveTo(x, 0.0);
                s.lineTo(x + 14.0, 0.0);
                s.lineTo(x + 40.0, 100.0);
                s.lineTo(x + 10.0, 100.0);
                s.closeSubpath();
                p.setPen(Qt::NoPen);
                p.setBrush(shaft);
                p.drawPath(s);
            }
        }
        // silhouette ridge
        QPainterPath ground;
        ground.moveTo(0.0, 100.0);
        // Samples every 2 px from 0 to 244. With fractalNoise at about [0, 1], the ridge stays
        // between y = 52 and 78. The 1.5 power flattens low values, so n = 0.5 gives 78 - 26 ×
        // 0.354 ≈ 68.8.
        for (double x = 0.0; x <= 244.0; x += 2.0)
            ground.lineTo(x, 78.0 - 26.0 * std::pow(fractalNoise(x / 40.0, 0.5, 4, seed), 1.5));
        ground.lineTo(244.0, 100.0);
        ground.closeSubpath();
        p.setPen(QPen(QColor(255, 140, 80, 120), 1.0));
        p.setBrush(QColor(0x0e, 0x04, 0x04));
        p.drawPath(ground);
        // inner gold hairline frame
        p.setPen(QPen(QColor(0xed, 0xbc, 0x74, 180), 1.0));
        p.setBrush(Qt::NoBrush);
        // The edges lie on half-pixel coordinates, so the 1 px pen falls on whole pixels: rows 2
        // and 97, and columns 2 and 241.
        p.drawRect(QRectF(2.5, 2.5, 239.0, 95.0));
    }
    QImage out = unpremultiplied(img);
    // Grain of up to ±4 per channel goes onto the straight colours. Alpha is forced to 255 last,
    // so the thumbnail comes out opaque.
    addGrain(out, out.rect(), 4.0, seed);
    makeOpaque(out);
    return out;
}
