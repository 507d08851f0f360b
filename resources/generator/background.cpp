/*
 * Paints the launcher's 1536 x 1024 background artwork procedurally and cuts it to the window
 * outline. paintBackground writes the sky pixel by pixel, then draws back to front through one
 * QPainter: stars, moon, orb ring, landscape, stone backing, plate, title band, window buttons,
 * console, frame, frame texture, ornaments and crest. paintMoon ends that painter to write pixels
 * directly and reopens it before returning. After the painter closes, finish adds vignette and
 * grain, and applyOutlineAlpha turns frameShape into the image's alpha. Random placement uses
 * XorShift32 generators and noise calls with fixed seeds.
 */
#include "background.h"
#include "noise.h"
#include "paintkit.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace paintkit;

namespace {

// paintSky, surfaceTexture and applyOutlineAlpha loop over exactly these dimensions, so the image
// they touch must be this size.
constexpr int kWidth = 1536;
constexpr int kHeight = 1024;
// This is also the ringCentre that installPreviewDecorations passes to the backdrop, so the
// animated orbs circle this point; the sky glow and the star fade are measured from it too.
const QPointF kMoon(365.0, 285.0);
constexpr double kMoonRadius = 118.0;

// The frame's inner edge: everything of the scene lies inside it.
const QRectF kFrame(34.5, 62.5, 1467.0, 913.0);
// Length each frameShape chamfer cuts off a corner of kFrame.
constexpr double kFrameCut = 40.0;

// Layout in artwork pixels (window pixels x 1.6).
const QRectF kPlate(650.0, 150.0, 830.0, 684.0);
// The same rectangle as BackdropGeometry::upperSheenArea, so the animated upper sheen sweeps
// across this band.
const QRectF kTitleBand(740.0, 80.0, 420.0, 125.0);
const QRectF kNews(670.0, 292.0, 730.0, 290.0);
const QRectF kStatus(672.0, 636.0, 732.0, 182.0);
const QRectF kTrough(678.4, 723.2, 720.0, 14.4);
// Matches the button rectangle that installPreviewDecorations gives the backdrop, so the animated
// glow and sheen fall on this plate.
const QRectF kStart(645.0, 844.0, 290.0, 68.0);
// Left edges of the four small console plates; all four share the y, width and height below.
const double kSmallButtonX[4] = {187.2, 412.8, 987.2, 1212.8};
constexpr double kSmallButtonY = 852.8;
constexpr double kSmallButtonW = 185.6;
constexpr double kSmallButtonH = 60.8;
const QRectF kMinimise(1366.4, 188.8, 44.8, 38.4);
const QRectF kClose(1420.8, 188.8, 44.8, 38.4);

// Unclamped: t = 0 gives a, t = 1 gives b, and values outside 0..1 extrapolate.
double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Per-channel blend with t clamped to 0..1 and each channel rounded; qRgb makes the result opaque.
// For example, reds of 0x12 and 0x33 at t = 0.5 give lround(34.5) = 35.
QRgb lerpRgb(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(int(std::lround(lerp(qRed(a), qRed(b), t))), int(std::lround(lerp(qGreen(a), qGreen(b), t))),
                int(std::lround(lerp(qBlue(a), qBlue(b), t))));
}

// Sky, clouds and moon glow, computed per pixel.
void paintSky(QImage &img)
{
    const QRgb top = qRgb(0x12, 0x05, 0x07);
    const QRgb upper = qRgb(0x33, 0x09, 0x0c);
    const QRgb horizon = qRgb(0x7a, 0x1e, 0x12);
    const QRgb low = qRgb(0x24, 0x0a, 0x07);
    for (int y = 0; y < kHeight; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        QRgb base;
        // Three vertical bands of base colour: top to upper over rows 0..299, upper to horizon
        // over 300..639, then horizon to low. The last divisor of 300 reaches low at row 940, and
        // lerpRgb's clamp holds it there down to row 1023.
        if (y < 300)
            base = lerpRgb(top, upper, y / 300.0);
        else if (y < 640)
            base = lerpRgb(upper, horizon, (y - 300) / 340.0);
        else
            base = lerpRgb(horizon, low, (y - 640) / 300.0);
        for (int x = 0; x < kWidth; ++x) {
            // The vertical distance is stretched by 1.1, so the glow is a little flatter than a
            // circle; at d = 260 the glow is e^-1, about 0.37.
            const double dx = x - kMoon.x();
            const double dy = (y - kMoon.y()) * 1.1;
            const double d = std::sqrt(dx * dx + dy * dy);
            const double glow = std::exp(-d / 260.0);
            // long streaks of cloud, lit from the moon side
            const double n = fractalNoise(x / 300.0, y / 62.0, 5, 11u);
            // Noise below 0.46 gives no cloud; wisp reaches full strength at 0.46 + 1/3.2, about
            // 0.77.
            const double wisp = std::clamp((n - 0.46) * 3.2, 0.0, 1.0);
            const double detail = fractalNoise(x / 90.0, y / 24.0, 3, 29u);
            double r = qRed(base), g = qGreen(base), b = qBlue(base);
            r += glow * 120.0;
            g += glow * 34.0;
            b += glow * 18.0;
            // The cloud colour brightens with lit, which is capped at 1 once glow reaches about
            // 0.36; the cloud is mixed in at most 55% where wisp is 1.
            const double lit = 0.35 + glow * 1.8;
            r = lerp(r, 40.0 + 150.0 * std::min(1.0, lit) * detail, wisp * 0.55);
            g = lerp(g, 10.0 + 40.0 * std::min(1.0, lit) * detail, wisp * 0.55);
            b = lerp(b, 12.0 + 26.0 * std::min(1.0, lit) * detail, wisp * 0.55);
            // int() truncates before the clamp, so channels pushed past 255 by the glow stay at
            // 255.
            line[x] = qRgb(std::clamp(int(r), 0, 255), std::clamp(int(g), 0, 255), std::clamp(int(b), 0, 255));
        }
    }
}

void paintStars(QPainter &p)
{
    // A fixed seed, so the 140 star positions and sizes repeat from run to run.
    XorShift32 rng(0x5a17u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        const double x = rng.range(50.0, 1480.0);
        const double y = rng.range(70.0, 520.0);
        const double dm = std::hypot(x - kMoon.x(), y - kMoon.y());
        // Stars fade in with distance from the moon: none within 200 pixels, full drawn alpha
        // beyond 400, linear in between; at 300 the alpha is halved.
        const double a = rng.range(40.0, 150.0) * std::clamp((dm - 200.0) / 200.0, 0.0, 1.0);
        const double r = rng.range(0.6, 1.6);
        // The gradient reaches 2.2 times the star radius and ends at alpha 0, so each star is a
        // soft dot with no hard edge.
        QRadialGradient g(QPointF(x, y), r * 2.2);
        g.setColorAt(0.0, QColor(255, 226, 200, int(a)));
        g.setColorAt(1.0, QColor(255, 200, 170, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), r * 2.2, r * 2.2);
    }
}

void paintMoon(QImage &img, QPainter &p)
{
    // wide halo
    QRadialGradient halo(kMoon, 250.0);
    halo.setColorAt(0.00, QColor(255, 120, 70, 150));
    halo.setColorAt(0.45, QColor(230, 70, 40, 110));
    halo.setColorAt(0.62, QColor(190, 40, 30, 45));
    halo.setColorAt(1.00, QColor(150, 20, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(kMoon, 250.0, 250.0);
    // thin ring of light close to the rim
    QRadialGradient ring(kMoon, kMoonRadius + 26.0);
    ring.setColorAt(0.80, QColor(255, 170, 110, 0));
    ring.setColorAt(0.86, QColor(255, 190, 130, 120));
    ring.setColorAt(1.00, QColor(255, 120, 70, 0));
    p.setBrush(ring);
    p.drawEllipse(kMoon, kMoonRadius + 26.0, kMoonRadius + 26.0);
    // The painter is ended so its drawing is in img before the scanlines are read and written;
    // begin at the end reopens it, but only antialiasing is set again.
    p.end();

    // the disc, shaded per pixel: limb darkening, maria, a warm terminator
    const int x0 = int(kMoon.x() - kMoonRadius) - 2;
    const int y0 = int(kMoon.y() - kMoonRadius) - 2;
    const int x1 = int(kMoon.x() + kMoonRadius) + 2;
    const int y1 = int(kMoon.y() + kMoonRadius) + 2;
    for (int y = y0; y <= y1; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            // Coverage from a 4 x 4 grid of sample points per pixel, each inside sample adding
            // 1/16; a pixel with 8 samples inside ends up half moon, half sky.
            double cover = 0.0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double px = x + (sx + 0.5) / 4.0 - kMoon.x();
                    const double py = y + (sy + 0.5) / 4.0 - kMoon.y();
                    if (px * px + py * py <= kMoonRadius * kMoonRadius)
                        cover += 1.0 / 16.0;
                }
            if (cover <= 0.0)
                continue;
            const double nx = (x + 0.5 - kMoon.x()) / kMoonRadius;
            const double ny = (y + 0.5 - kMoon.y()) / kMoonRadius;
            // rr is clamped to 1 so edge pixels whose centres fall just outside the disc get nz =
            // 0 rather than the square root of a negative number.
            const double rr = std::min(1.0, nx * nx + ny * ny);
            const double nz = std::sqrt(1.0 - rr);
            // light from the upper left
            const double light = std::clamp(0.25 + 0.85 * (-0.45 * nx - 0.35 * ny + 0.82 * nz), 0.0, 1.15);
            const double maria = fractalNoise(x / 46.0 + 3.0, y / 46.0, 5, 71u);
            const double crater = fractalNoise(x / 11.0, y / 11.0, 3, 97u);
            // Maria darken the shade by up to 42% where their noise passes 0.45, fully at about
            // 0.83; crater noise scales it by 0.9 plus 0.2 times its value.
            double shade = light * (1.0 - 0.42 * std::clamp((maria - 0.45) * 2.6, 0.0, 1.0))
                           * (0.9 + 0.2 * crater);
            shade = std::clamp(shade, 0.0, 1.2);
            // Red rises with shade, green with its square and blue with its cube, so dark parts
            // sink toward deep red; shade 0 gives (90, 22, 16).
            double r = 90.0 + 175.0 * shade;
            double g = 22.0 + 118.0 * shade * shade;
            double b = 16.0 + 80.0 * shade * shade * shade;
            // rim light on the limb
            const double limb = std::pow(std::sqrt(rr), 10.0);
            r += limb * 60.0;
            g += limb * 34.0;
            b += limb * 18.0;
            const QRgb under = line[x];
            const QRgb moon = qRgb(std::clamp(int(r), 0, 255), std::clamp(int(g), 0, 255), std::clamp(int(b), 0, 255));
            // Blending by coverage over what is already drawn keeps the halo and ring visible
            // through the disc's antialiased edge.
            line[x] = lerpRgb(under, moon, cover);
        }
    }
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
}

// A ridge line across [x0, x1]: base height plus noise.
QPainterPath ridge(double x0, double x1, double base, double amp, double scale, std::uint32_t seed, double bottom)
{
    // Closed shape from (x0, bottom) up along a crest sampled every 4 pixels and back down at x1;
    // peaks rise at most amp above base. The 0.1 slack includes x1 itself when it falls on the
    // 4-pixel grid.
    QPainterPath path;
    path.moveTo(x0, bottom);
    for (double x = x0; x <= x1 + 0.1; x += 4.0) {
        const double n = fractalNoise(x / scale, 0.5, 5, seed);
        // Clamped noise raised to 1.6 flattens the low values and keeps tall peaks rare; n = 0.5
        // gives about 0.33 of amp.
        const double peak = std::pow(std::clamp(n, 0.0, 1.0), 1.6);
        path.lineTo(x, base - amp * peak);
    }
    path.lineTo(x1, bottom);
    path.closeSubpath();
    return path;
}

QPainterPath castle()
{
    QPainterPath path;
    // Each tower is a rectangle from top down to y 700, under a pointed roof roof pixels high
    // whose eaves overhang 3 on each side; uniting merges overlapping towers into one outline.
    auto tower = [&path](double x, double w, double top, double roof) {
        QPainterPath t;
        t.moveTo(x, 700.0);
        t.lineTo(x, top);
        t.lineTo(x - 3.0, top);
        t.lineTo(x + w * 0.5, top - roof);
        t.lineTo(x + w + 3.0, top);
        t.lineTo(x + w, top);
        t.lineTo(x + w, 700.0);
        t.closeSubpath();
        path = path.united(t);
    };
    tower(470.0, 20.0, 520.0, 46.0);
    tower(497.0, 30.0, 470.0, 74.0);
    tower(536.0, 16.0, 540.0, 34.0);
    tower(560.0, 24.0, 505.0, 52.0);
    tower(592.0, 14.0, 560.0, 30.0);
    // curtain wall with crenels
    QPainterPath wall;
    wall.moveTo(452.0, 700.0);
    wall.lineTo(452.0, 585.0);
    // Crenels repeat every 12 pixels from x 452, each 6 up at y 575 and 6 down at 585, before the
    // wall drops back to its base at x 616.
    for (double x = 452.0; x < 615.0; x += 12.0) {
        wall.lineTo(x, 575.0);
        wall.lineTo(x + 6.0, 575.0);
        wall.lineTo(x + 6.0, 585.0);
        wall.lineTo(x + 12.0, 585.0);
    }
    wall.lineTo(616.0, 700.0);
    wall.closeSubpath();
    return path.united(wall);
}

QPainterPath deadTree(double x, double y, double h, double lean, std::uint32_t seed)
{
    QPainterPath path;
    XorShift32 rng(seed);
    struct Branch { QPointF from; double angle; double len; double width; int depth; };
    // An explicit stack instead of recursion; the trunk starts pointing straight up on the y-down
    // image (minus half pi), tilted by lean, and is 7% of the height wide.
    std::vector<Branch> todo{{QPointF(x, y), -1.5708 + lean, h, h * 0.07, 0}};
    while (!todo.empty()) {
        const Branch b = todo.back();
        todo.pop_back();
        const QPointF to(b.from.x() + std::cos(b.angle) * b.len, b.from.y() + std::sin(b.angle) * b.len);
        // n is the branch's unit normal; each segment is a quad that tapers from half the width at
        // its base to 0.32 of it at its tip.
        const QPointF n(-std::sin(b.angle), std::cos(b.angle));
        const double w1 = b.width * 0.5;
        const double w2 = b.width * 0.32;
        QPainterPath seg;
        seg.moveTo(b.from + n * w1);
        seg.lineTo(to + n * w2);
        seg.lineTo(to - n * w2);
        seg.lineTo(b.from - n * w1);
        seg.closeSubpath();
        path.addPath(seg);
        // Branching stops at depth 5 or once a branch is 6 or shorter; with at most three children
        // per branch, a tree has no more than 1 + 3 + 9 + 27 + 81 + 243 = 364 segments.
        if (b.depth < 5 && b.len > 6.0) {
            const int kids = 2 + (rng.uniform() < 0.35 ? 1 : 0);
            for (int k = 0; k < kids; ++k) {
                // Even k bend one way and odd k the other, by 0.25 to 0.75 radians; each child is
                // 55 to 75% as long and 62% as wide as its parent.
                const double spread = rng.range(0.25, 0.75) * (k % 2 ? 1.0 : -1.0);
                todo.push_back({to, b.angle + spread, b.len * rng.range(0.55, 0.75), b.width * 0.62, b.depth + 1});
            }
        }
    }
    // With winding fill, segment quads that overlap where branches meet add up instead of
    // cancelling into holes.
    path.setFillRule(Qt::WindingFill);
    return path;
}

// A silhouette filled with a vertical gradient from top to bottom colour,
// its edges lit by the given pen: the outline, shifted by offset and clipped
// to the shape, shows as a thin rim on the sides facing away from offset.
void paintLitSilhouette(QPainter &p, const QPainterPath &shape, double y0, double y1, const QColor &top,
                        const QColor &bottom, const QPen &rim, const QPointF &offset)
{
    QLinearGradient fill(0.0, y0, 0.0, y1);
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    p.setBrush(fill);
    p.drawPath(shape);
    // save and restore limit the clip and pen change to the rim; afterwards the painter's brush is
    // the fill gradient again.
    p.save();
    p.setClipPath(shape);
    p.setBrush(Qt::NoBrush);
    p.setPen(rim);
    p.drawPath(shape.translated(offset));
    p.restore();
}

void paintLandscape(QPainter &p)
{
    p.setPen(Qt::NoPen);
    // far range in haze
    const QPainterPath far = ridge(30.0, 660.0, 600.0, 120.0, 140.0, 301u, 900.0);
    QLinearGradient farFill(0.0, 470.0, 0.0, 760.0);
    farFill.setColorAt(0.0, QColor(0x5a, 0x16, 0x14));
    farFill.setColorAt(1.0, QColor(0x2c, 0x0b, 0x0b));
    p.setBrush(farFill);
    p.drawPath(far);
    // Stroking the outline after the fill gives the far crest a faint warm edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 120, 80, 70), 1.6));
    p.drawPath(far);
    p.setPen(Qt::NoPen);

    // mist in the valley
    QLinearGradient mist(0.0, 600.0, 0.0, 720.0);
    mist.setColorAt(0.0, QColor(170, 50, 40, 0));
    mist.setColorAt(0.5, QColor(170, 60, 45, 70));
    mist.setColorAt(1.0, QColor(120, 30, 25, 0));
    p.setBrush(mist);
    p.drawRect(QRectF(30.0, 600.0, 640.0, 120.0));

    // castle on the middle ridge
    const QPainterPath keep = castle();
    // The castle is united with the middle ridge so both take one fill and one continuous rim.
    QPainterPath mid = ridge(30.0, 660.0, 700.0, 90.0, 90.0, 409u, 900.0).united(keep);
    // rim light from the moon on the left-facing edges
    paintLitSilhouette(p, mid, 460.0, 840.0, QColor(0x2a, 0x0a, 0x0a), QColor(0x14, 0x05, 0x05),
                       QPen(QColor(255, 150, 90, 150), 2.2), QPointF(1.6, 1.2));
    // lit windows
    XorShift32 rng(0xca57u);
    // Fourteen candidate windows; each is kept only if both it and the point 14 above it lie
    // inside the castle, so windows never sit on a roof edge or in the air, and fewer than 14 may
    // appear.
    for (int i = 0; i < 14; ++i) {
        const double x = rng.range(474.0, 600.0);
        const double y = rng.range(500.0, 640.0);
        if (!keep.contains(QPointF(x, y)) || !keep.contains(QPointF(x, y - 14.0)))
            continue;
        QRadialGradient glow(QPointF(x + 1.5, y + 3.0), 9.0);
        glow.setColorAt(0.0, QColor(255, 190, 90, 120));
        glow.setColorAt(1.0, QColor(255, 120, 40, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(x + 1.5, y + 3.0), 9.0, 9.0);
        p.setBrush(QColor(255, 196, 110));
        p.drawRect(QRectF(x, y, 3.0, 6.0));
    }

    // near cliffs and trees, almost black
    QPainterPath nearLeft = ridge(30.0, 660.0, 820.0, 120.0, 70.0, 523u, 1000.0);
    // The trees get no rim and are filled after the cliff, so they lie on top of it as flat dark
    // shapes.
    QPainterPath trees = deadTree(140.0, 760.0, 120.0, -0.12, 7u);
    trees.addPath(deadTree(612.0, 770.0, 90.0, 0.15, 13u));
    trees.setFillRule(Qt::WindingFill);
    paintLitSilhouette(p, nearLeft, 640.0, 900.0, QColor(0x16, 0x06, 0x06), QColor(0x08, 0x03, 0x03),
                       QPen(QColor(255, 110, 60, 120), 1.6), QPointF(1.2, 1.4));
    p.setBrush(QColor(0x0a, 0x03, 0x03));
    p.drawPath(trees);

    // warm haze at the foot of the ember column
    QRadialGradient ember(QPointF(300.0, 800.0), 260.0);
    ember.setColorAt(0.0, QColor(255, 130, 50, 90));
    ember.setColorAt(0.5, QColor(220, 70, 30, 35));
    ember.setColorAt(1.0, QColor(160, 40, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ember);
    p.drawEllipse(QPointF(300.0, 800.0), 260.0, 220.0);

    // a few resting sparks in the column
    XorShift32 sparks(0xe3b3u);
    for (int i = 0; i < 46; ++i) {
        const double x = sparks.range(90.0, 512.0);
        const double y = sparks.range(200.0, 780.0);
        const double r = sparks.range(0.8, 2.2);
        // y runs from 200 to 780, so the sine stays in its positive half: sparks are brightest at
        // y 480 and fall to about a tenth at the top.
        const double a = sparks.range(60.0, 190.0) * std::sin((780.0 - y) / 600.0 * 3.14159);
        QRadialGradient g(QPointF(x, y), r * 3.0);
        g.setColorAt(0.0, QColor(255, 220, 150, int(std::max(0.0, a))));
        g.setColorAt(1.0, QColor(237, 140, 60, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), r * 3.0, r * 3.0);
    }
}

// A faint engraved circle in the sky along which the orbs travel.
void paintOrbRing(QPainter &p)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 170, 110, 46), 1.4));
    // Same centre and 196 x 177 radii as BackdropGeometry::orbCentre, so the animated orbs travel
    // along this line.
    p.drawEllipse(kMoon, 196.0, 177.0);
    // A wide, faint stroke under the thin one gives the line a soft glow.
    p.setPen(QPen(QColor(255, 190, 130, 24), 7.0));
    p.drawEllipse(kMoon, 196.0, 177.0);
    p.setPen(QPen(QColor(255, 200, 140, 34), 1.0));
    p.drawEllipse(kMoon, 186.0, 167.0);
    // tick marks every 15 degrees, longer at the twelve orb stations
    for (int i = 0; i < 24; ++i) {
        // Ticks are 15 degrees apart; the even ones, every 30 degrees, are 10 long and line up
        // with orbCentre's twelve stations whenever the ring's phase is a multiple of 2 pi / 12.
        // Ticks run inward from the inner ellipse.
        const double a = i * 6.2831853 / 24.0;
        const double len = i % 2 == 0 ? 10.0 : 5.0;
        const QPointF u(std::cos(a), std::sin(a));
        const QPointF from(kMoon.x() + u.x() * 186.0, kMoon.y() + u.y() * 167.0);
        const QPointF to(kMoon.x() + u.x() * (186.0 - len), kMoon.y() + u.y() * (167.0 - len));
        p.setPen(QPen(QColor(255, 200, 140, 60), 1.2));
        p.drawLine(from, to);
    }
    p.restore();
}

// A noise image used with soft-light blending to give plates a worn,
// leathery surface.
QImage surfaceTexture()
{
    QImage tex(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kHeight; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(tex.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double coarse = fractalNoise(x / 120.0, y / 120.0, 4, 811u);
            const double fine = fractalNoise(x / 7.0, y / 7.0, 2, 907u);
            // Grey centred on 128: coarse noise shifts it by up to plus or minus 75 and fine noise
            // by up to plus or minus 30 for noise in 0..1, clamped to 0..255. Mid grey leaves a
            // soft-light blend unchanged, so only departures from it mark the surface.
            const int v = std::clamp(int(128.0 + (coarse - 0.5) * 150.0 + (fine - 0.5) * 60.0), 0, 255);
            line[x] = qRgb(v, v, v);
        }
    }
    return tex;
}

// Soft-lights the texture over what is already drawn inside area, at the given opacity; save and
// restore stop the clip, mode and opacity from leaking into later drawing.
void applyTexture(QPainter &p, const QImage &tex, const QPainterPath &area, double opacity)
{
    p.save();
    p.setClipPath(area);
    p.setCompositionMode(QPainter::CompositionMode_SoftLight);
    p.setOpacity(opacity);
    p.drawImage(0, 0, tex);
    p.restore();
}

// Dark stone behind the right plate and the button row, so the sky shows
// only above the plate and in the scene on the left.
void paintBacking(QPainter &p, const QImage &tex)
{
    // The wall starts just inside the plate's top-left corner and reaches past the image's right
    // and bottom edges, so only its top-left chamfer lies in the picture; the strip from y 834
    // adds stone behind the console across the full width.
    QPainterPath wall = chamferedRect(QRectF(kPlate.left() + 2.0, kPlate.top() + 2.0, kWidth, kHeight), 26.0);
    QPainterPath strip;
    strip.addRect(QRectF(0.0, 834.0, kWidth, kHeight));
    wall = wall.united(strip);
    QLinearGradient fill(0.0, 140.0, 0.0, 1000.0);
    fill.setColorAt(0.0, QColor(0x26, 0x0d, 0x0a));
    fill.setColorAt(1.0, QColor(0x12, 0x06, 0x05));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(wall);
    applyTexture(p, tex, wall, 0.6);
}

void paintPlate(QPainter &p, const QImage &tex)
{
    // the large right-hand plate; translucent dark umber so the sky glows through a little
    const QPainterPath plate = chamferedRect(kPlate, 26.0);
    QLinearGradient fill(0.0, kPlate.top(), 0.0, kPlate.bottom());
    fill.setColorAt(0.0, QColor(0x1c, 0x0c, 0x09, 238));
    fill.setColorAt(0.5, QColor(0x15, 0x09, 0x07, 242));
    fill.setColorAt(1.0, QColor(0x1e, 0x0d, 0x08, 244));
    drawRimmedPlate(p, plate, fill, 4.0);
    applyTexture(p, tex, plate.translated(0.0, 0.0), 0.55);
    // second, thin inner gold line
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xb0, 0x7c, 0x3c, 150), 1.2));
    // The inner gold line is inset 11 on every side, with a smaller 20 chamfer to follow the outer
    // 26 one.
    p.drawPath(chamferedRect(kPlate.adjusted(11.0, 11.0, -11.0, -11.0), 20.0));
    // diamond studs on the inner corners
    auto stud = [&p](QPointF c, double s) { drawGoldStud(p, c, s, QColor(0x2a, 0x14, 0x06)); };
    const QRectF in = kPlate.adjusted(11.0, 11.0, -11.0, -11.0);
    stud(QPointF(in.left() + 8.0, in.top() + 8.0), 5.0);
    stud(QPointF(in.right() - 8.0, in.top() + 8.0), 5.0);
    stud(QPointF(in.left() + 8.0, in.bottom() - 8.0), 5.0);
    stud(QPointF(in.right() - 8.0, in.bottom() - 8.0), 5.0);

    // soft inner glow at the top where the title sits
    QRadialGradient titleGlow(QPointF(1014.0, 205.0), 380.0);
    titleGlow.setColorAt(0.0, QColor(160, 50, 30, 60));
    titleGlow.setColorAt(1.0, QColor(120, 30, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(titleGlow);
    // The glow rectangle runs from row 156 to 434, the upper part of the plate where the title
    // sits.
    p.drawRect(kPlate.adjusted(6.0, 6.0, -6.0, -400.0));

    // divider under the title with a centre gem
    QLinearGradient rule(kNews.left(), 0.0, kNews.right(), 0.0);
    rule.setColorAt(0.0, QColor(0xed, 0xbc, 0x74, 0));
    rule.setColorAt(0.5, QColor(0xed, 0xbc, 0x74, 220));
    rule.setColorAt(1.0, QColor(0xed, 0xbc, 0x74, 0));
    p.setBrush(rule);
    p.drawRect(QRectF(kNews.left() + 40.0, 262.0, kNews.width() - 80.0, 1.6));
    stud(QPointF(kNews.center().x(), 262.8), 6.0);

    // recessed news well
    QPainterPath news = chamferedRect(kNews, 10.0);
    QLinearGradient well(0.0, kNews.top(), 0.0, kNews.bottom());
    well.setColorAt(0.0, QColor(0x0a, 0x04, 0x03, 235));
    well.setColorAt(1.0, QColor(0x12, 0x07, 0x05, 225));
    p.setBrush(well);
    p.setPen(Qt::NoPen);
    p.drawPath(news);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 160), 3.0));
    // A dark stroke shifted 1.5 down, drawn before the gold outline, reads as a shadow under the
    // well's rim.
    p.drawPath(news.translated(0.0, 1.5));
    p.setPen(QPen(QColor(0x9a, 0x6a, 0x34, 170), 1.2));
    p.drawPath(news);

    // status area: slightly lighter band
    QPainterPath status = chamferedRect(kStatus, 10.0);
    QLinearGradient band(0.0, kStatus.top(), 0.0, kStatus.bottom());
    band.setColorAt(0.0, QColor(0x2a, 0x14, 0x0c, 110));
    band.setColorAt(1.0, QColor(0x1a, 0x0a, 0x07, 110));
    p.setPen(QPen(QColor(0x8a, 0x5c, 0x2c, 120), 1.0));
    p.setBrush(band);
    p.drawPath(status);

    // progress trough: a recessed groove a little larger than the bar
    const QRectF groove = kTrough.adjusted(-3.0, -3.0, 3.0, 3.0);
    QPainterPath trough;
    trough.addRoundedRect(groove, 7.0, 7.0);
    QLinearGradient tg(0.0, groove.top(), 0.0, groove.bottom());
    tg.setColorAt(0.0, QColor(0x02, 0x01, 0x01));
    tg.setColorAt(0.6, QColor(0x14, 0x08, 0x06));
    tg.setColorAt(1.0, QColor(0x22, 0x10, 0x0a));
    p.setPen(Qt::NoPen);
    p.setBrush(tg);
    p.drawPath(trough);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.6));
    p.drawPath(trough);
    p.setPen(QPen(QColor(0xed, 0xbc, 0x74, 150), 1.0));
    QPainterPath lip;
    lip.addRoundedRect(groove.adjusted(-2.0, -2.0, 2.0, 2.0), 9.0, 9.0);
    p.drawPath(lip);
}

void paintTitleBand(QPainter &p)
{
    // Gilded band across the top of the plate: a gold bar with pointed ends
    // and an engraved crimson inlay; the title sits just below it.
    const QRectF r = kTitleBand;
    // The band fills rows 88 to 158 inside kTitleBand's 80 to 205.
    const double top = 88.0;
    const double bottom = 158.0;
    const double mid = (top + bottom) / 2.0;
    // A hexagon pointed at mid-height at both ends; tip is how far the slanted ends reach inward
    // from left and right.
    auto pointed = [](double left, double right, double t, double b, double tip) {
        QPainterPath path;
        const double m = (t + b) / 2.0;
        path.moveTo(left, m);
        path.lineTo(left + tip, t);
        path.lineTo(right - tip, t);
        path.lineTo(right, m);
        path.lineTo(right - tip, b);
        path.lineTo(left + tip, b);
        path.closeSubpath();
        return path;
    };
    // soft shadow cast on the plate
    p.setPen(Qt::NoPen);
    // Six copies, each wider and lower than the last, overlap at alpha 22, so the shadow is
    // darkest close to the band.
    for (int i = 1; i <= 6; ++i) {
        p.setBrush(QColor(0, 0, 0, 22));
        p.drawPath(pointed(r.left() + 2.0 - i, r.right() - 2.0 + i, top + 4.0, bottom + 2.0 + i * 1.5, 36.0));
    }
    const QPainterPath outer = pointed(r.left(), r.right(), top, bottom, 36.0);
    p.setPen(QPen(QColor(0x22, 0x0e, 0x04), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(goldGradient(top, bottom));
    p.drawPath(outer);
    // bevel: a bright upper edge and a dark lower edge
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 246, 214, 150), 1.2));
    p.drawLine(QPointF(r.left() + 38.0, top + 1.8), QPointF(r.right() - 38.0, top + 1.8));
    p.setPen(QPen(QColor(0x3a, 0x1e, 0x08, 200), 1.2));
    p.drawLine(QPointF(r.left() + 38.0, bottom - 1.8), QPointF(r.right() - 38.0, bottom - 1.8));

    // engraved inlay
    const QPainterPath inlay = pointed(r.left() + 26.0, r.right() - 26.0, top + 15.0, bottom - 15.0, 24.0);
    QLinearGradient velvet(0.0, top + 15.0, 0.0, bottom - 15.0);
    velvet.setColorAt(0.0, QColor(0x24, 0x04, 0x06));
    velvet.setColorAt(0.4, QColor(0x5e, 0x10, 0x10));
    velvet.setColorAt(1.0, QColor(0x2e, 0x06, 0x07));
    p.setPen(QPen(QColor(0x3a, 0x1c, 0x06), 1.6));
    p.setBrush(velvet);
    p.drawPath(inlay);
    p.setPen(QPen(QColor(255, 236, 190, 110), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pointed(r.left() + 22.0, r.right() - 22.0, top + 11.0, bottom - 11.0, 26.0));

    // gold filigree scrolls running out from the centre
    p.setPen(QPen(QColor(0xf0, 0xc8, 0x80, 210), 1.4, Qt::SolidLine, Qt::RoundCap));
    const double cx = r.center().x();
    // Per side, five arcs 30 wide that alternate up and down, starting 44 from the centre; they
    // end at 44 + 5 x 30 = 194, just before the bead at 200.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath scroll;
        for (int i = 0; i < 5; ++i) {
            const double x0 = cx + side * (44.0 + i * 30.0);
            const double up = (i % 2 == 0) ? -1.0 : 1.0;
            scroll.moveTo(x0, mid);
            scroll.cubicTo(x0 + side * 8.0, mid + up * 13.0, x0 + side * 22.0, mid + up * 13.0, x0 + side * 30.0, mid);
            // curl
            scroll.moveTo(x0 + side * 15.0, mid + up * 9.5);
            scroll.cubicTo(x0 + side * 18.0, mid + up * 3.0, x0 + side * 12.0, mid + up * 1.0, x0 + side * 10.0, mid + up * 4.0);
        }
        p.drawPath(scroll);
        // small gold bead at the end of each scroll run
        p.setBrush(goldGradient(mid - 3.0, mid + 3.0));
        p.drawEllipse(QPointF(cx + side * 200.0, mid), 3.2, 3.2);
        p.setBrush(Qt::NoBrush);
    }
    // end finials
    for (int side = -1; side <= 1; side += 2) {
        // Each finial is a small triangle 2 beyond the band's end that points outward to 12 past
        // that.
        const QPointF tip(side < 0 ? r.left() - 2.0 : r.right() + 2.0, mid);
        QPainterPath d;
        d.moveTo(tip.x() - side * 2.0, mid - 9.0);
        d.lineTo(tip.x() + side * 12.0, mid);
        d.lineTo(tip.x() - side * 2.0, mid + 9.0);
        d.closeSubpath();
        p.setPen(QPen(QColor(0x22, 0x0e, 0x04), 1.0));
        p.setBrush(goldGradient(mid - 9.0, mid + 9.0));
        p.drawPath(d);
    }
}

// The crest above the band, in the notch at the top of the frame.
void paintCrest(QPainter &p)
{
    const double cx = kTitleBand.center().x();
    QPainterPath shield;
    shield.moveTo(cx, 18.0);
    shield.lineTo(cx + 34.0, 40.0);
    shield.lineTo(cx + 30.0, 92.0);
    shield.lineTo(cx, 124.0);
    shield.lineTo(cx - 30.0, 92.0);
    shield.lineTo(cx - 34.0, 40.0);
    shield.closeSubpath();
    QLinearGradient deep(0.0, 18.0, 0.0, 124.0);
    deep.setColorAt(0.0, QColor(0x4a, 0x0e, 0x0e));
    deep.setColorAt(1.0, QColor(0x1a, 0x04, 0x05));
    drawRimmedPlate(p, shield, deep, 3.5);
    // jewel
    QRadialGradient gem(QPointF(cx - 4.0, 62.0), 18.0);
    gem.setColorAt(0.0, QColor(255, 200, 170));
    gem.setColorAt(0.25, QColor(230, 50, 40));
    gem.setColorAt(0.8, QColor(110, 8, 12));
    gem.setColorAt(1.0, QColor(50, 4, 6));
    p.setPen(QPen(QColor(0xed, 0xbc, 0x74), 2.0));
    p.setBrush(gem);
    p.drawEllipse(QPointF(cx, 66.0), 14.0, 17.0);
    // wings of the crest
    p.setBrush(goldGradient(30.0, 90.0));
    p.setPen(QPen(QColor(0x20, 0x0e, 0x04), 1.0));
    // Mirrored by side, each wing is a closed curve from the shield's flank out to 118 from the
    // centre.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath wing;
        wing.moveTo(cx + side * 36.0, 46.0);
        wing.cubicTo(cx + side * 70.0, 36.0, cx + side * 96.0, 52.0, cx + side * 118.0, 70.0);
        wing.cubicTo(cx + side * 92.0, 64.0, cx + side * 70.0, 66.0, cx + side * 34.0, 80.0);
        wing.closeSubpath();
        p.drawPath(wing);
    }
}

void paintConsole(QPainter &p, const QImage &tex)
{
    // bottom bar that carries the button row
    const QRectF bar(52.0, 834.0, 1432.0, 100.0);
    QPainterPath shape = chamferedRect(bar, 18.0);
    QLinearGradient fill(0.0, bar.top(), 0.0, bar.bottom());
    fill.setColorAt(0.0, QColor(0x24, 0x10, 0x0a, 245));
    fill.setColorAt(0.5, QColor(0x16, 0x09, 0x06, 250));
    fill.setColorAt(1.0, QColor(0x0e, 0x06, 0x04, 250));
    drawRimmedPlate(p, shape, fill, 3.0);
    const QPainterPath shapeClip = shape;
    applyTexture(p, tex, shape, 0.6);

    // four darker button plates
    for (double x : kSmallButtonX) {
        const QRectF r(x, kSmallButtonY, kSmallButtonW, kSmallButtonH);
        QLinearGradient g(0.0, r.top(), 0.0, r.bottom());
        g.setColorAt(0.0, QColor(0x3a, 0x1c, 0x10));
        g.setColorAt(0.5, QColor(0x22, 0x0f, 0x09));
        g.setColorAt(1.0, QColor(0x14, 0x08, 0x05));
        drawRimmedPlate(p, chamferedRect(r, 9.0), g, 2.4);
        p.setPen(QPen(QColor(255, 220, 170, 40), 1.0));
        p.drawLine(QPointF(r.left() + 12.0, r.top() + 5.0), QPointF(r.right() - 12.0, r.top() + 5.0));
    }

    // the light golden start plate: dark brown text must read on it
    const QRectF s = kStart;
    QLinearGradient sg(0.0, s.top(), 0.0, s.bottom());
    sg.setColorAt(0.00, QColor(0xff, 0xec, 0xb8));
    sg.setColorAt(0.22, QColor(0xf8, 0xd9, 0x96));
    sg.setColorAt(0.50, QColor(0xee, 0xc3, 0x7a));
    sg.setColorAt(0.78, QColor(0xe2, 0xab, 0x5c));
    sg.setColorAt(1.00, QColor(0xc4, 0x86, 0x3c));
    // Hexagon whose pointed ends stick out 6 beyond kStart's sides, while its flat top and bottom
    // are inset 16 from them.
    QPainterPath startShape;
    startShape.moveTo(s.left() + 16.0, s.top());
    startShape.lineTo(s.right() - 16.0, s.top());
    startShape.lineTo(s.right() + 6.0, s.center().y());
    startShape.lineTo(s.right() - 16.0, s.bottom());
    startShape.lineTo(s.left() + 16.0, s.bottom());
    startShape.lineTo(s.left() - 6.0, s.center().y());
    startShape.closeSubpath();
    // outer glow
    p.save();
    p.setClipPath(shapeClip);
    QRadialGradient halo(s.center(), 1.0);
    halo.setColorAt(0.0, QColor(255, 170, 80, 70));
    halo.setColorAt(0.6, QColor(230, 120, 50, 22));
    halo.setColorAt(1.0, QColor(200, 90, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.setTransform(QTransform::fromTranslate(s.center().x(), s.center().y()).scale(s.width() * 0.75, 56.0), true);
    p.drawEllipse(QPointF(0.0, 0.0), 1.0, 1.0);
    p.restore();
    // A 5-wide dark stroke under a 2-wide bronze one on the same path leaves a dark edge with a
    // metal line along it.
    p.setPen(QPen(QColor(0x3a, 0x1c, 0x06), 5.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(sg);
    p.drawPath(startShape);
    p.setPen(QPen(QBrush(bronzeGradient(s.top(), s.bottom())), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(startShape);
    // inner bevel line and gloss
    QPainterPath innerLine;
    const QRectF si = s.adjusted(8.0, 6.0, -8.0, -6.0);
    innerLine.moveTo(si.left() + 12.0, si.top());
    innerLine.lineTo(si.right() - 12.0, si.top());
    innerLine.lineTo(si.right() + 4.0, si.center().y());
    innerLine.lineTo(si.right() - 12.0, si.bottom());
    innerLine.lineTo(si.left() + 12.0, si.bottom());
    innerLine.lineTo(si.left() - 4.0, si.center().y());
    innerLine.closeSubpath();
    p.setPen(QPen(QColor(0x9a, 0x64, 0x24, 150), 1.2));
    p.drawPath(innerLine);
    // The gloss fades out by the centre line but is drawn only over the top 42%, inset 14 from the
    // sides.
    QLinearGradient gloss(0.0, s.top(), 0.0, s.center().y());
    gloss.setColorAt(0.0, QColor(255, 255, 240, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 240, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRect(QRectF(s.left() + 14.0, s.top() + 3.0, s.width() - 28.0, s.height() * 0.42));
    // brushed-metal streaks, faint enough to leave the label clean
    p.save();
    p.setClipPath(startShape);
    XorShift32 rng(0x90d1u);
    // Seventy streaks, 30 to 110 long, each starting at least 60 before the right end; the clip
    // cuts off any that run past the plate.
    for (int i = 0; i < 70; ++i) {
        const double y = rng.range(s.top() + 2.0, s.bottom() - 2.0);
        const double x = rng.range(s.left(), s.right() - 60.0);
        const bool light = rng.uniform() < 0.5;
        p.setPen(QPen(light ? QColor(255, 250, 230, 34) : QColor(120, 70, 20, 22), 1.0));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(30.0, 110.0), y));
    }
    p.restore();
    // diamond finials at the pointed ends
    for (int side = -1; side <= 1; side += 2) {
        // Diamonds centred 16 beyond kStart's sides, just clear of the pointed tips at 6.
        const QPointF c(side < 0 ? s.left() - 16.0 : s.right() + 16.0, s.center().y());
        QPainterPath d;
        d.moveTo(c.x(), c.y() - 9.0);
        d.lineTo(c.x() + 7.0, c.y());
        d.lineTo(c.x(), c.y() + 9.0);
        d.lineTo(c.x() - 7.0, c.y());
        d.closeSubpath();
        p.setPen(QPen(QColor(0x24, 0x10, 0x05), 1.0));
        p.setBrush(goldGradient(c.y() - 9.0, c.y() + 9.0));
        p.drawPath(d);
    }
}

void paintWindowButtons(QPainter &p)
{
    // Only plates are painted in the minimise and close rectangles.
    for (const QRectF &r : {kMinimise, kClose}) {
        QLinearGradient g(0.0, r.top(), 0.0, r.bottom());
        g.setColorAt(0.0, QColor(0x3e, 0x1a, 0x10));
        g.setColorAt(1.0, QColor(0x16, 0x08, 0x05));
        drawRimmedPlate(p, chamferedRect(r, 6.0), g, 2.0);
    }
}

QPainterPath frameShape()
{
    // Chamfered frame with a V notch in every chamfer, brackets half-way down
    // the sides, a raised crest above the title band and a pendant under the
    // start button. The straight edges sit on half pixels so that the edge
    // pixels are blended rather than cut.
    const QRectF f = kFrame;
    const double c = kFrameCut;
    const double crestX = kTitleBand.center().x();
    const double pendantX = kStart.center().x();
    QPolygonF poly;
    // a chamfer from a to b whose notch points away from the corner
    auto chamfer = [&poly](QPointF corner, QPointF a, QPointF b) {
        // in is the unit vector from the corner toward the chamfer's middle, so the V between 36%
        // and 64% of the chamfer dips 9 into the window.
        const QPointF mid = (a + b) / 2.0;
        QPointF in = mid - corner;
        in /= std::hypot(in.x(), in.y());
        poly << a << a + (b - a) * 0.36 << mid + in * 9.0 << a + (b - a) * 0.64 << b;
    };
    chamfer(f.topLeft(), QPointF(f.left(), f.top() + c), QPointF(f.left() + c, f.top()));
    // The crest rises from 150 on either side of the title band's centre, steps up 20 at plus or
    // minus 122 and peaks 48 above the frame at the centre.
    poly << QPointF(crestX - 150.0, f.top()) << QPointF(crestX - 122.0, f.top() - 20.0)
         << QPointF(crestX - 52.0, f.top() - 20.0) << QPointF(crestX, f.top() - 48.0)
         << QPointF(crestX + 52.0, f.top() - 20.0) << QPointF(crestX + 122.0, f.top() - 20.0)
         << QPointF(crestX + 150.0, f.top());
    chamfer(f.topRight(), QPointF(f.right() - c, f.top()), QPointF(f.right(), f.top() + c));
    // Right bracket: bulges 10 outward over 128 rows centred on the frame's middle; the left one
    // below mirrors it.
    poly << QPointF(f.right(), f.center().y() - 64.0) << QPointF(f.right() + 10.0, f.center().y() - 46.0)
         << QPointF(f.right() + 10.0, f.center().y() + 46.0) << QPointF(f.right(), f.center().y() + 64.0);
    chamfer(f.bottomRight(), QPointF(f.right(), f.bottom() - c), QPointF(f.right() - c, f.bottom()));
    // Pendant: drops 14 below the frame across 380, centred on the start plate.
    poly << QPointF(pendantX + 190.0, f.bottom()) << QPointF(pendantX + 164.0, f.bottom() + 14.0)
         << QPointF(pendantX - 164.0, f.bottom() + 14.0) << QPointF(pendantX - 190.0, f.bottom());
    chamfer(f.bottomLeft(), QPointF(f.left() + c, f.bottom()), QPointF(f.left(), f.bottom() - c));
    poly << QPointF(f.left(), f.center().y() + 64.0) << QPointF(f.left() - 10.0, f.center().y() + 46.0)
         << QPointF(f.left() - 10.0, f.center().y() - 46.0) << QPointF(f.left(), f.center().y() - 64.0);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

void paintFrame(QPainter &p, const QPainterPath &outline)
{
    // a metal border on the inside of the outline: dark umber, gold on both edges
    p.save();
    // Each stroke is centred on the outline but clipped to its inside, so a pen of width w shows
    // w/2 inward: 18 dark, 13 bronze, 10 dark, 2.5 gold and 0.5 dark line, each narrower one on
    // top, leaving bands from the edge inward.
    p.setClipPath(outline);
    p.setBrush(Qt::NoBrush);
    // The bounding box spans the gradients over the whole outline from top to bottom.
    const QRectF b = outline.boundingRect();
    p.setPen(QPen(QColor(0x0c, 0x05, 0x03), 36.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(outline);
    p.setPen(QPen(QBrush(bronzeGradient(b.top(), b.bottom())), 26.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(outline);
    p.setPen(QPen(QColor(0x1e, 0x0c, 0x06), 20.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(outline);
    p.setPen(QPen(QBrush(goldGradient(b.top(), b.bottom())), 5.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(outline);
    p.setPen(QPen(QColor(0x30, 0x16, 0x08), 1.0));
    p.drawPath(outline);
    p.restore();
}

void paintFrameOrnaments(QPainter &p)
{
    // gold studs along the frame's inner edge and at the corners
    const QRectF f = kFrame.adjusted(13.0, 13.0, -13.0, -13.0);
    // Corner studs sit 29 inside kFrame; the two side studs are centred on the frame's left and
    // right edges at mid-height, over the brackets.
    auto stud = [&p](QPointF c, double s) { drawGoldStud(p, c, s, QColor(0x24, 0x10, 0x05)); };
    stud(QPointF(f.left() + 16.0, f.top() + 16.0), 7.0);
    stud(QPointF(f.right() - 16.0, f.top() + 16.0), 7.0);
    stud(QPointF(f.left() + 16.0, f.bottom() - 16.0), 7.0);
    stud(QPointF(f.right() - 16.0, f.bottom() - 16.0), 7.0);
    stud(QPointF(kFrame.left() - 1.0, kFrame.center().y()), 8.0);
    stud(QPointF(kFrame.right() + 1.0, kFrame.center().y()), 8.0);
}

// Grain and a gentle vignette over the inside.
void finish(QImage &img)
{
    vignette(img, QRectF(0.0, 0.0, kWidth, kHeight), 0.35);
    addGrain(img, img.rect(), 5.0, 0x61a1u);
}

void applyOutlineAlpha(QImage &img, const QPainterPath &outline)
{
    // The outline is rendered once, antialiased, into a white-on-transparent mask, so each pixel's
    // mask alpha is its coverage.
    QImage mask(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::white);
        m.drawPath(outline);
    }
    // the jewel of the crest is the one spot of highest alpha
    const QPointF jewel(kTitleBand.center().x(), 66.0);
    XorShift32 rng(0xa1f4u);
    for (int y = 0; y < kHeight; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        const QRgb *m = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int cover = qAlpha(m[x]);
            const bool border = x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1;
            int alpha;
            // Outside the outline and on the outermost pixel ring, alpha is 0; partly covered
            // pixels scale coverage into 1..252, so cover 128 gives lround(126.49) = 126. Full
            // pixels get 252 or 253 at random, and pixels within 9 of the jewel get 254; 255 is
            // never written.
            if (cover == 0 || border)
                alpha = 0;
            else if (cover < 255)
                alpha = std::max(1, int(std::lround(cover * 252.0 / 255.0)));
            else if (std::hypot(x + 0.5 - jewel.x(), y + 0.5 - jewel.y()) < 9.0)
                alpha = 254;
            else
                alpha = 252 + int(rng.next() & 1u);
            const QRgb c = line[x];
            // Transparent pixels are set to 0, colour included; all others keep their RGB under
            // the new alpha, which non-premultiplied ARGB32 allows.
            line[x] = alpha == 0 ? 0u : qRgba(qRed(c), qGreen(c), qBlue(c), alpha);
        }
    }
}

} // namespace

// The same path applyOutlineAlpha cuts the artwork to, so callers get the shape of its visible
// area.
QPainterPath windowOutline()
{
    return frameShape();
}

QImage paintBackground()
{
    // Non-premultiplied, so applyOutlineAlpha can replace alpha without rescaling colours;
    // paintSky then overwrites every pixel of the black fill.
    QImage img(kWidth, kHeight, QImage::Format_ARGB32);
    img.fill(qRgb(0, 0, 0));
    // The sky is written before the painter opens, because it writes scanlines directly.
    paintSky(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintStars(p);
        paintMoon(img, p);
        paintOrbRing(p);
        paintLandscape(p);
        // One texture serves the backing, plate, console and frame.
        const QImage tex = surfaceTexture();
        paintBacking(p, tex);
        paintPlate(p, tex);
        paintTitleBand(p);
        paintWindowButtons(p);
        paintConsole(p, tex);
        const QPainterPath outline = frameShape();
        paintFrame(p, outline);
        // A 40-wide stroke intersected with the outline's inside leaves a 20-wide band inside the
        // edge, just wider than the metal border's 18.
        QPainterPathStroker border;
        border.setWidth(40.0);
        border.setJoinStyle(Qt::MiterJoin);
        applyTexture(p, tex, border.createStroke(outline).intersected(outline), 0.7);
        paintFrameOrnaments(p);
        // The crest comes after the frame, so it lies over the metal border in the raised notch.
        paintCrest(p);
    }
    // These run after the painter's scope has ended it, so all drawing is in img first.
    finish(img);
    // Last, so the outline alone decides each pixel's final alpha.
    applyOutlineAlpha(img, frameShape());
    return img;
}
