/*
 * Exercises SarnovaAnimatedFrame, a backdrop widget that draws artwork from a file path with
 * time-driven tinting effects. Most tests render it offscreen at instants held through fixedTimeMs
 * and compare pixels. initTestCase writes a generated artwork into a temporary directory that most
 * tests load. The helpers render at an instant, reduce images to alpha, count differing pixels,
 * check the one-pixel border and build the expected cache on their own. The last tests count paint
 * events through PaintCounter to check that ticks repaint only while the frame is live
 * (fixedTimeMs -1), visible and not minimised.
 */
#include "backdrop/animatedframe.h"
#include "paintcounter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

// The built-in artwork, used by one row of frames() next to the generated file.
static const QString ArtworkPath = QStringLiteral(":/sarnova_tesmire/background-v1.png");
static const QColor Accent(QStringLiteral("#edbc74"));
static const QRectF ButtonRect(645.0, 844.0, 290.0, 68.0);
static const QPointF RingCentre(365.0, 285.0);

// In the generated test artwork (768 x 512, half the design size) a fully
// transparent hole covers the left half of orb 0 at instant 0; its pixels
// carry colour with alpha 0 to show that nothing of it leaks out.
static const QRect HoleInImage(235, 115, 46, 55);
// Inside the hole in widget pixels at 960 x 640, away from its blurred edge.
static const QRect HoleInteriorInWidget(297, 148, 51, 61);
// Just right of the hole, inside orb 0 at instant 0.
static const QPoint OrbBesideHole(356, 178);

// Catches warnings while it exists.
class WarningCatcher
{
public:
    // The list is cleared on construction so that each catcher starts empty. It lives in a
    // function-local static because a Qt message handler is a plain function with no object to
    // store into.
    WarningCatcher() { previous = qInstallMessageHandler(&WarningCatcher::handle); caught().clear(); }
    ~WarningCatcher() { qInstallMessageHandler(previous); }
    static QStringList &caught()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Debug and info messages are ignored; warnings, critical and fatal messages are
        // collected. The previous handler is not called, so caught messages are not printed.
        if (type != QtDebugMsg && type != QtInfoMsg)
            caught().append(message);
    }
    QtMessageHandler previous;
};

// Renders the frame at a fixed instant into a premultiplied image, the
// format the frame is composed in, so that no conversion rounds its pixels.
static QImage renderAt(SarnovaAnimatedFrame &frame, int ms, const QRect &part = QRect())
{
    frame.fixedTimeMs = ms;
    QImage image(frame.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // With a part, only that region is rendered, at an offset equal to its own top-left, so the
    // pixels land where a full render puts them and can be compared with copy(part).
    if (part.isNull())
        frame.render(&image);
    else
        frame.render(&image, part.topLeft(), QRegion(part));
    return image;
}

static QImage alphaOf(const QImage &image)
{
    // Only the alpha channel survives, so comparisons of the results ignore colour entirely.
    return image.convertToFormat(QImage::Format_Alpha8);
}

// Reads both images as 32-bit rows up to a's size, so b must be at least as large and in a 32-bit
// format, as every renderAt result is.
static int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *lb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            count += la[x] != lb[x];
    }
    return count;
}

static bool borderIsClear(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    for (int x = 0; x < w; ++x) {
        // A pixel value of 0 means fully transparent with zero colour; any alpha or leftover
        // colour on the outermost rows or columns fails.
        if (image.pixel(x, 0) != 0 || image.pixel(x, h - 1) != 0)
            return false;
    }
    for (int y = 0; y < h; ++y) {
        if (image.pixel(0, y) != 0 || image.pixel(w - 1, y) != 0)
            return false;
    }
    return true;
}

// What the cache holds: the artwork scaled to the widget, border cleared.
static QImage expectedCache(const QString &path, const QSize &size)
{
    QImage cache = QImage(path).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&cache);
    // Clear mode is needed because filling with transparent in the default SourceOver mode would
    // leave the pixels unchanged.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRect(0, 0, size.width(), 1), Qt::transparent);
    p.fillRect(QRect(0, size.height() - 1, size.width(), 1), Qt::transparent);
    p.fillRect(QRect(0, 0, 1, size.height()), Qt::transparent);
    p.fillRect(QRect(size.width() - 1, 0, 1, size.height()), Qt::transparent);
    p.end();
    return cache.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class TestAnimatedFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction();
    void installation();
    void pressesReachTheWidgetBeneath();

    void frames_data();
    void frames();
    void transparentPixelsStayEmpty();
    void effectColoursOverFlatArtwork_data();
    void effectColoursOverFlatArtwork();
    void partialRepaintMatchesFullFrame();
    void grabbedWidgetKeepsAlpha();
    void resizeRebuildsCache();
    void missingImageDrawsNothing();

    void ticksRepaintOnlyWhenLive();
    void timerDrivesLiveMode();
    void liveModeResumesAtClockTime();

private:
    SarnovaAnimatedFrame *addFullFrame(QWidget &window) const;

    QTemporaryDir dir;
    QString testImagePath;
};

// A frame over the whole of a window of the launcher's size.
SarnovaAnimatedFrame *TestAnimatedFrame::addFullFrame(QWidget &window) const
{
    // The window gets the launcher's 960 x 640 before the frame exists, and the frame then covers
    // all of it.
    window.resize(960, 640);
    auto *frame = new SarnovaAnimatedFrame(&window, testImagePath, Accent, ButtonRect, RingCentre);
    frame->setGeometry(0, 0, 960, 640);
    return frame;
}

void TestAnimatedFrame::initTestCase()
{
    QVERIFY(dir.isValid());
    QImage image(768, 512, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Opaque colour ramps, with a half-transparent lower right corner.
            const int alpha = (x > 560 && y > 400) ? 128 : 255;
            // Integer ramps: for example, pixel (383, 255) gets red 383*255/767 = 127 and green
            // 255*255/511 = 127. The corner where x > 560 and y > 400 has alpha 128, so the
            // artwork itself is partly translucent.
            image.setPixel(x, y, qRgba(x * 255 / 767, y * 255 / 511, 90, alpha));
        }
    }
    // QRect bounds are inclusive, so the hole spans x 235..280 and y 115..169, matching its width
    // of 46 and height of 55.
    for (int y = HoleInImage.top(); y <= HoleInImage.bottom(); ++y) {
        for (int x = HoleInImage.left(); x <= HoleInImage.right(); ++x)
            image.setPixel(x, y, qRgba(255, 255, 255, 0));
    }
    testImagePath = dir.filePath(QStringLiteral("artwork.png"));
    // Every later test that uses testImagePath depends on this save.
    QVERIFY(image.save(testImagePath));
}

void TestAnimatedFrame::construction()
{
    QWidget parent;
    SarnovaAnimatedFrame frame(&parent, testImagePath, Accent, ButtonRect, RingCentre);

    // -1 is the live state, the one the timer-driven tests return to.
    QCOMPARE(frame.fixedTimeMs, -1);
    QCOMPARE(frame.objectName(), QStringLiteral("sarnovaAnimatedFrame"));
    QCOMPARE(frame.parentWidget(), &parent);
    // This attribute is what lets presses through to the widget beneath, which
    // pressesReachTheWidgetBeneath checks in a shown window.
    QVERIFY(frame.testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(frame.testAttribute(Qt::WA_NoSystemBackground));
    // Others find it as a plain QWidget by name: it adds no meta-object.
    QCOMPARE(frame.metaObject(), &QWidget::staticMetaObject);

    const QList<QTimer *> timers = frame.findChildren<QTimer *>();
    // Exactly one child timer: precise, repeating, 40 ms, already running after construction and
    // carrying no dynamic properties.
    QCOMPARE(timers.size(), 1);
    const QTimer *timer = timers.first();
    QCOMPARE(timer->parent(), &frame);
    QCOMPARE(timer->objectName(), QStringLiteral("sarnovaAnimationTimer"));
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QCOMPARE(timer->interval(), 40);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    QVERIFY(timer->dynamicPropertyNames().isEmpty());
}

void TestAnimatedFrame::installation()
{
    QWidget window;
    window.resize(960, 640);
    QWidget *central = new QWidget(&window);
    // Deliberately smaller than the window, so the check after installation shows that it was
    // enlarged to 960 x 640.
    central->resize(120, 80); // not laid out yet
    QLabel *formLabel = new QLabel(QStringLiteral("form"), central);
    formLabel->setGeometry(10, 10, 100, 20);

    installAnimatedBackdrop(central, testImagePath, Accent, ButtonRect, RingCentre);

    QCOMPARE(central->size(), QSize(960, 640));
    QWidget *backdrop = window.findChild<QWidget *>(QStringLiteral("sarnovaAnimatedFrame"));
    QVERIFY(backdrop);
    QCOMPARE(backdrop->parentWidget(), central);
    QCOMPARE(backdrop->geometry(), QRect(0, 0, 960, 640));
    // Lowest in stacking order: first among the central widget's children.
    QCOMPARE(central->children().first(), backdrop);
    QCOMPARE(static_cast<SarnovaAnimatedFrame *>(backdrop)->fixedTimeMs, -1);

    // The geometry is set once and does not follow the central widget.
    central->resize(800, 600);
    QCOMPARE(backdrop->geometry(), QRect(0, 0, 960, 640));
}

void TestAnimatedFrame::pressesReachTheWidgetBeneath()
{
    QWidget window;
    window.resize(960, 640);
    QWidget *central = new QWidget(&window);
    installAnimatedBackdrop(central, testImagePath, Accent, ButtonRect, RingCentre);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // childAt skips widgets that are transparent for mouse events, so the central widget, not the
    // backdrop on top of it, is found at the centre.
    QCOMPARE(window.childAt(480, 320), central);
}

void TestAnimatedFrame::frames_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("generated artwork") << testImagePath;
    QTest::newRow("built-in artwork") << ArtworkPath;
}

void TestAnimatedFrame::frames()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));

    SarnovaAnimatedFrame frame(nullptr, path, Accent, ButtonRect, RingCentre);
    frame.resize(960, 640);

    const QImage start = renderAt(frame, 0);
    const QImage later = renderAt(frame, 1700);

    // The difference is computed a second time only to put the count in the failure message.
    QVERIFY2(differingPixels(start, later) > 100, qPrintable(QString::number(differingPixels(start, later))));
    // The animation changes colour only: both instants must have the same alpha, pixel for pixel.
    QCOMPARE(alphaOf(start), alphaOf(later));
    // The effects only tint: every frame has the cache's alpha exactly.
    QCOMPARE(alphaOf(start), alphaOf(expectedCache(path, frame.size())));
    QVERIFY(borderIsClear(start));
    QVERIFY(borderIsClear(later));

    // A fixed instant always gives the same picture, also after another.
    QCOMPARE(renderAt(frame, 1700), later);
    QCOMPARE(renderAt(frame, 0), start);
}

void TestAnimatedFrame::transparentPixelsStayEmpty()
{
    SarnovaAnimatedFrame frame(nullptr, testImagePath, Accent, ButtonRect, RingCentre);
    frame.resize(960, 640);
    const QImage cache = expectedCache(testImagePath, frame.size());

    for (int ms : {0, 1700}) {
        const QImage image = renderAt(frame, ms);
        for (int y = HoleInteriorInWidget.top(); y <= HoleInteriorInWidget.bottom(); ++y) {
            for (int x = HoleInteriorInWidget.left(); x <= HoleInteriorInWidget.right(); ++x) {
                // Checks the test's own coordinates first. At the widget's 1.25 scale the hole
                // covers about x 294..351 and y 144..212, and this interior rectangle stays clear
                // of the smoothed edge, where the cache is not zero.
                QCOMPARE(cache.pixel(x, y), 0u);
                // QFAIL with the pixel position, instant and hex value is used instead of
                // QCOMPARE, so a failure says which of the roughly 3100 pixels went wrong.
                if (image.pixel(x, y) != 0u)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) at %3 ms is %4")
                                         .arg(x).arg(y).arg(ms).arg(image.pixel(x, y), 8, 16)));
            }
        }
    }

    // Beside the hole the same orb does light up the artwork.
    const QImage start = renderAt(frame, 0);
    const QColor lit = start.pixelColor(OrbBesideHole);
    const QColor bare = cache.pixelColor(OrbBesideHole);
    // A summed channel difference above 10 shows the orb's tint reaches opaque artwork right next
    // to the hole.
    QVERIFY2(std::abs(lit.red() - bare.red()) + std::abs(lit.green() - bare.green())
                     + std::abs(lit.blue() - bare.blue()) > 10,
             qPrintable(lit.name() + QLatin1Char(' ') + bare.name()));
}

void TestAnimatedFrame::effectColoursOverFlatArtwork_data()
{
    // Colours worked out by hand from the effects' gradients over a flat,
    // opaque grey (100, 100, 100) artwork at 960 x 640: they catch a wrong
    // stop colour or alpha, which the geometry and alpha checks cannot.
    QTest::addColumn<int>("ms");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("orb 0 at 0 ms") << 0 << QPoint(350, 177) << QColor(180, 161, 149);
    QTest::newRow("button glow and sheen at 0 ms") << 0 << QPoint(493, 548) << QColor(122, 121, 110);
    QTest::newRow("untouched at 0 ms") << 0 << QPoint(900, 100) << QColor(100, 100, 100);
    QTest::newRow("upper sheen at 1700 ms") << 1700 << QPoint(581, 90) << QColor(113, 116, 114);
    QTest::newRow("button sheen at 1700 ms") << 1700 << QPoint(467, 548) << QColor(149, 148, 133);
}

void TestAnimatedFrame::effectColoursOverFlatArtwork()
{
    QFETCH(int, ms);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);

    const QString path = dir.filePath(QStringLiteral("flat.png"));
    // The flat artwork is created once and shared by every data row; it is 1536 x 1024, twice the
    // generated artwork's size.
    if (!QFile::exists(path)) {
        QImage flat(1536, 1024, QImage::Format_ARGB32);
        flat.fill(qRgb(100, 100, 100));
        QVERIFY(flat.save(path));
    }
    SarnovaAnimatedFrame frame(nullptr, path, Accent, ButtonRect, RingCentre);
    frame.resize(960, 640);
    const QColor actual = renderAt(frame, ms).pixelColor(at);
    // The largest single-channel difference may be at most 2, which allows for rounding in
    // blending and scaling.
    const int distance = std::max({std::abs(actual.red() - expected.red()),
                                   std::abs(actual.green() - expected.green()),
                                   std::abs(actual.blue() - expected.blue())});
    QVERIFY2(distance <= 2, qPrintable(actual.name() + QStringLiteral(" instead of ") + expected.name()));
    // Flat opaque artwork must stay fully opaque under every effect.
    QCOMPARE(actual.alpha(), 255);
}

void TestAnimatedFrame::partialRepaintMatchesFullFrame()
{
    SarnovaAnimatedFrame frame(nullptr, testImagePath, Accent, ButtonRect, RingCentre);
    frame.resize(960, 640);

    const QImage full = renderAt(frame, 1700);
    // The button area, where glow and sheen are.
    const QRect part(390, 520, 210, 60);
    const QImage partial = renderAt(frame, 1700, part);
    QCOMPARE(partial.copy(part), full.copy(part));
}

void TestAnimatedFrame::grabbedWidgetKeepsAlpha()
{
    // The widget path: the frame drawn onto a translucent window.
    QWidget window;
    // A translucent window keeps the grabbed pixels' alpha instead of blending them over an opaque
    // background.
    window.setAttribute(Qt::WA_TranslucentBackground);
    SarnovaAnimatedFrame *frame = addFullFrame(window);
    // Held before showing, so whatever the window paints is the 1700 ms picture and can be
    // compared with renderAt.
    frame->fixedTimeMs = 1700;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage grabbed =
        frame->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(grabbed.size(), QSize(960, 640));
    QVERIFY(borderIsClear(grabbed));
    QCOMPARE(alphaOf(grabbed), alphaOf(expectedCache(testImagePath, grabbed.size())));
    QCOMPARE(grabbed, renderAt(*frame, 1700));
}

void TestAnimatedFrame::resizeRebuildsCache()
{
    SarnovaAnimatedFrame frame(nullptr, testImagePath, Accent, ButtonRect, RingCentre);
    frame.resize(960, 640);
    // Rendering at 960 x 640 first makes sure something was drawn at the old size before the
    // resize.
    renderAt(frame, 1700);

    frame.resize(500, 300);
    const QImage resized = renderAt(frame, 1700);
    QVERIFY(borderIsClear(resized));

    // The same as a widget that never had another size.
    SarnovaAnimatedFrame fresh(nullptr, testImagePath, Accent, ButtonRect, RingCentre);
    fresh.resize(500, 300);
    // Equality with a frame that only ever had 500 x 300 shows nothing from the earlier size is
    // reused.
    QCOMPARE(resized, renderAt(fresh, 1700));
}

void TestAnimatedFrame::missingImageDrawsNothing()
{
    SarnovaAnimatedFrame frame(nullptr, dir.filePath(QStringLiteral("missing.png")), Accent,
                               ButtonRect, RingCentre);
    frame.resize(200, 100);

    WarningCatcher warnings;
    for (int ms : {-1, 0, 1700}) {
        frame.fixedTimeMs = ms;
        QImage image(frame.size(), QImage::Format_ARGB32);
        // Green is used as a marker: the render must leave it exactly as it was, so the frame
        // paints nothing, not even transparency, for the live instant or either held one.
        image.fill(QColor(10, 200, 30));
        frame.render(&image);
        QImage untouched(frame.size(), QImage::Format_ARGB32);
        untouched.fill(QColor(10, 200, 30));
        QCOMPARE(image, untouched);
    }
    // Drawing with a missing artwork must also stay quiet, without any warning.
    QCOMPARE(WarningCatcher::caught(), QStringList());
}

void TestAnimatedFrame::ticksRepaintOnlyWhenLive()
{
    QWidget window;
    SarnovaAnimatedFrame *frame = addFullFrame(window);
    // Only ticks driven by hand in this test.
    frame->findChild<QTimer *>()->stop();
    PaintCounter counter;
    frame->installEventFilter(&counter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waiting for the first paint keeps the paints caused by showing the window out of the later
    // counts.
    QTRY_VERIFY(counter.paints > 0);

    const AnimationTicker tick(frame);
    auto paintsAfterTick = [&] {
        // Pending events are handled before the count is reset, so only the paint caused by the
        // tick is counted; the second processEvents delivers that paint.
        QCoreApplication::processEvents();
        counter.paints = 0;
        tick();
        QCoreApplication::processEvents();
        return counter.paints;
    };

    QCOMPARE(paintsAfterTick(), 1);

    frame->fixedTimeMs = 0;
    // Held at any instant, a tick repaints nothing, since the picture cannot change.
    QCOMPARE(paintsAfterTick(), 0);
    frame->fixedTimeMs = 1700;
    QCOMPARE(paintsAfterTick(), 0);
    // The writer repaints itself.
    frame->update();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);

    frame->fixedTimeMs = -1;
    // Back to live, each tick repaints once again.
    QCOMPARE(paintsAfterTick(), 1);

    frame->hide();
    QCOMPARE(paintsAfterTick(), 0);
    frame->show();
    // Handling events after show flushes the paint caused by showing, so it is not counted as the
    // tick's paint.
    QCoreApplication::processEvents();
    QCOMPARE(paintsAfterTick(), 1);

    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    // Minimised, a tick repaints nothing; after restoring, one tick gives one paint again.
    QCOMPARE(paintsAfterTick(), 0);
    window.showNormal();
    QTRY_VERIFY(!window.isMinimized());
    QCOMPARE(paintsAfterTick(), 1);
}

void TestAnimatedFrame::timerDrivesLiveMode()
{
    QWidget window;
    SarnovaAnimatedFrame *frame = addFullFrame(window);
    PaintCounter counter;
    frame->installEventFilter(&counter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Live: the timer keeps repainting.
    counter.paints = 0;
    // At 40 ms per tick, three paints take about 120 ms, well inside the time QTRY_VERIFY waits.
    QTRY_VERIFY(counter.paints >= 3);

    // Held: the timer runs on but repaints nothing.
    frame->fixedTimeMs = 0;
    // Pending events are handled before the reset, so a paint queued while the frame was still
    // live is not counted.
    QCoreApplication::processEvents();
    counter.paints = 0;
    QTest::qWait(200);
    QCOMPARE(counter.paints, 0);
    // Holding the frame suppresses painting without stopping the timer.
    QVERIFY(frame->findChild<QTimer *>()->isActive());

    // Minimised: nothing either.
    frame->fixedTimeMs = -1;
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    QCoreApplication::processEvents();
    counter.paints = 0;
    QTest::qWait(200);
    QCOMPARE(counter.paints, 0);

    window.showNormal();
    QTRY_VERIFY(counter.paints >= 3);
}

void TestAnimatedFrame::liveModeResumesAtClockTime()
{
    // outer starts before the frame, whose clock starts during construction, and inner starts
    // after it. So during the paint the frame's clock reads no less than inner and no more than
    // outer.
    QElapsedTimer outer;
    outer.start();
    SarnovaAnimatedFrame frame(nullptr, testImagePath, Accent, ButtonRect, RingCentre);
    QElapsedTimer inner;
    inner.start();
    frame.resize(960, 640);

    // Held at instant 0 for a while; the clock runs on.
    const QImage held = renderAt(frame, 0);
    QTest::qWait(300);

    // The live frame shows an instant the widget's clock can have read
    // during the paint: between the two outside readings.
    frame.fixedTimeMs = -1;
    const qint64 lowest = inner.elapsed();
    QImage live(frame.size(), QImage::Format_ARGB32_Premultiplied);
    live.fill(Qt::transparent);
    frame.render(&live);
    const qint64 highest = outer.elapsed();

    // The 300 ms wait ran after inner started, so the live instant is at least 300 ms, and its
    // render must differ from the picture held at 0 ms.
    QVERIFY(lowest >= 300);
    QVERIFY(live != held);
    bool found = false;
    // Tries each whole millisecond in the window. Every renderAt leaves the frame held, so the
    // live render above is taken first.
    for (qint64 ms = lowest; ms <= highest && !found; ++ms)
        found = renderAt(frame, int(ms)) == live;
    QVERIFY2(found, qPrintable(QStringLiteral("no instant in %1..%2 ms").arg(lowest).arg(highest)));
}

QTEST_MAIN(TestAnimatedFrame)
#include "tst_animatedframe.moc"
