#include "backdrop/backdropgeometry.h"

#include <QtTest>

using namespace BackdropGeometry;

// The installed values: the start button's area and the ring's centre.
static const QRectF ButtonRect(645.0, 844.0, 290.0, 68.0);
static const QPointF RingCentre(365.0, 285.0);

// Checks a value against the digits written for it: 532.706 stands for
// 532.706..., so the value must lie in [532.706, 532.707) (with a hair of
// slack below for values that are exact in decimal but not in binary).
static bool matchesDigits(double actual, double expected, int decimals)
{
    const double unit = std::pow(10.0, -decimals);
    return actual >= expected - 1e-9 && actual < expected + unit;
}

#define COMPARE_DIGITS(actual, expected, decimals)                                             \
    QVERIFY2(matchesDigits((actual), (expected), (decimals)),                                  \
             qPrintable(QStringLiteral("%1 = %2, expected %3")                                 \
                            .arg(QLatin1String(#actual))                                       \
                            .arg((actual), 0, 'f', 9)                                          \
                            .arg((expected), 0, 'f', decimals)))

class TestBackdropGeometry : public QObject
{
    Q_OBJECT

private slots:
    void timeline_data();
    void timeline();
    void orbs_data();
    void orbs();
    void embers_data();
    void embers();
    void glowAlphaMatchesTruncatedProduct();
    void emberWrapsAtZeroAlpha_data();
    void emberWrapsAtZeroAlpha();
    void sheenPhaseStaysBelowOne();
};

void TestBackdropGeometry::timeline_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("pulse");
    QTest::addColumn<int>("glowAlpha");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("buttonStart");
    QTest::addColumn<double>("buttonEnd");
    QTest::addColumn<double>("upperStart");
    QTest::addColumn<double>("upperEnd");

    QTest::newRow("0 ms") << qint64(0) << 0.0 << 0.5 << 36 << 0.0 << 627.0 << 663.0 << 670.0 << 730.0;
    QTest::newRow("1700 ms") << qint64(1700) << 1.7 << 0.292288 << 29 << 0.354166 << 729.708
                             << 765.708 << 900.208 << 960.208;
}

void TestBackdropGeometry::timeline()
{
    QFETCH(qint64, ms);
    QFETCH(double, t);
    QFETCH(double, pulse);
    QFETCH(int, glowAlpha);
    QFETCH(double, s);
    QFETCH(double, buttonStart);
    QFETCH(double, buttonEnd);
    QFETCH(double, upperStart);
    QFETCH(double, upperEnd);

    const double seconds = secondsFromMs(ms);
    QCOMPARE(seconds, t);
    COMPARE_DIGITS(glowPulse(seconds), pulse, 6);
    QCOMPARE(glowCentreAlpha(glowPulse(seconds)), glowAlpha);

    const double phase = sheenPhase(seconds);
    COMPARE_DIGITS(phase, s, 6);
    const Band button = buttonSheenBand(ButtonRect, phase);
    COMPARE_DIGITS(button.start, buttonStart, 3);
    COMPARE_DIGITS(button.end, buttonEnd, 3);
    const Band upper = upperSheenBand(phase);
    COMPARE_DIGITS(upper.start, upperStart, 3);
    COMPARE_DIGITS(upper.end, upperEnd, 3);

    // The glow's gradient is centred on the button and reaches past it.
    QCOMPARE(glowCentre(ButtonRect), QPointF(790.0, 878.0));
    QCOMPARE(glowRadius(ButtonRect), 174.0);
}

void TestBackdropGeometry::orbs_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("decimals");

    QTest::newRow("orb 0 at 0 ms") << qint64(0) << 0 << 561.0 << 285.0 << 9;
    QTest::newRow("orb 3 at 0 ms") << qint64(0) << 3 << 365.000 << 462.0 << 3;
    QTest::newRow("orb 0 at 1700 ms") << qint64(1700) << 0 << 532.706 << 376.608 << 3;
    QTest::newRow("orb 3 at 1700 ms") << qint64(1700) << 3 << 263.557 << 436.449 << 3;
}

void TestBackdropGeometry::orbs()
{
    QFETCH(qint64, ms);
    QFETCH(int, index);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, decimals);

    const QPointF c = orbCentre(index, orbPhase(secondsFromMs(ms)), RingCentre);
    COMPARE_DIGITS(c.x(), x, decimals);
    COMPARE_DIGITS(c.y(), y, decimals);
}

void TestBackdropGeometry::embers_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("alpha");

    QTest::newRow("ember 0 at 0 ms") << qint64(0) << 0 << 85.0 << 770.0 << 6.0 << 0;
    QTest::newRow("ember 10 at 0 ms") << qint64(0) << 10 << 94.663 << 480.0 << 8.0 << 169;
    QTest::newRow("ember 21 at 0 ms") << qint64(0) << 21 << 277.896 << 751.0 << 6.0 << 17;
    QTest::newRow("ember 0 at 1700 ms") << qint64(1700) << 0 << 103.579 << 727.5 << 6.0 << 38;
    QTest::newRow("ember 10 at 1700 ms") << qint64(1700) << 10 << 87.247 << 435.8 << 8.0 << 166;
    QTest::newRow("ember 21 at 1700 ms") << qint64(1700) << 21 << 255.149 << 703.4 << 6.0 << 59;
}

void TestBackdropGeometry::embers()
{
    QFETCH(qint64, ms);
    QFETCH(int, k);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, radius);
    QFETCH(int, alpha);

    const double t = secondsFromMs(ms);
    const Ember e = ember(k, t, emberSwayPhase(t));
    COMPARE_DIGITS(e.centre.x(), x, 3);
    // The heights in the table are exact to the digits shown.
    COMPARE_DIGITS(e.centre.y(), y, 9);
    QCOMPARE(e.radius, radius);
    QCOMPARE(e.alpha, alpha);
}

void TestBackdropGeometry::glowAlphaMatchesTruncatedProduct()
{
    // The centre alpha is 20 + trunc(33 * pulse) for every pulse in 0..1;
    // sweep densely, including both ends.
    for (int i = 0; i <= 100000; ++i) {
        const double pulse = i / 100000.0;
        QCOMPARE(glowCentreAlpha(pulse), 20 + int(33.0 * pulse));
    }
    QCOMPARE(glowCentreAlpha(0.0), 20);
    QCOMPARE(glowCentreAlpha(1.0), 53);
}

void TestBackdropGeometry::emberWrapsAtZeroAlpha_data()
{
    QTest::addColumn<int>("k");
    // Ember 0 rises 25 units a second, so it completes its first rise at
    // 23.6 s; ember 8 rises 33 units a second from a head start of 232.
    QTest::newRow("ember 0") << 0;
    QTest::newRow("ember 8") << 8;
    QTest::newRow("ember 31") << 31;
}

void TestBackdropGeometry::emberWrapsAtZeroAlpha()
{
    QFETCH(int, k);
    const double speed = k % 9 + 25;
    const double headStart = 29 * k;
    // The first instant at which the ember's travel reaches a whole lap.
    const double lap = std::ceil(headStart / 590.0 + 1e-12) * 590.0;
    const double tWrap = (lap - headStart) / speed;

    const double before = tWrap - 1e-6;
    const Ember top = ember(k, before, emberSwayPhase(before));
    QVERIFY2(top.centre.y() > 180.0 && top.centre.y() < 180.001, qPrintable(QString::number(top.centre.y(), 'f', 9)));
    QCOMPARE(top.alpha, 0);

    const double after = tWrap + 1e-6;
    const Ember bottom = ember(k, after, emberSwayPhase(after));
    QVERIFY2(bottom.centre.y() <= 770.0 && bottom.centre.y() > 769.999, qPrintable(QString::number(bottom.centre.y(), 'f', 9)));
    QCOMPARE(bottom.alpha, 0);

    // Halfway up the ember is at its brightest.
    const double middle = tWrap + 295.0 / speed;
    const Ember mid = ember(k, middle, emberSwayPhase(middle));
    QVERIFY(std::abs(mid.centre.y() - 475.0) < 1e-6);
    QVERIFY2(mid.alpha >= 169 && mid.alpha <= 170, qPrintable(QString::number(mid.alpha)));
}

void TestBackdropGeometry::sheenPhaseStaysBelowOne()
{
    // The phase repeats every 4.8 s and never reaches 1, so the button
    // sheen never starts beyond the button's right edge.
    for (int ms = 0; ms < 600000; ms += 7) {
        const double s = sheenPhase(secondsFromMs(ms));
        QVERIFY2(s >= 0.0 && s < 1.0, qPrintable(QString::number(s, 'g', 17)));
    }
    COMPARE_DIGITS(sheenPhase(6.0), 0.25, 12);
    COMPARE_DIGITS(sheenPhase(4.8 + 1.7), sheenPhase(1.7), 12);
}

QTEST_APPLESS_MAIN(TestBackdropGeometry)
#include "tst_backdropgeometry.moc"
