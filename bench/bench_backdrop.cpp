#include "backdrop/animatedframe.h"

#include <QFile>
#include <QImage>
#include <QtTest>

// One backdrop frame at the window's size, against the cheapest thing a
// frame can cost: copying an image of that size once.
class BenchBackdrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frame();
    void imageCopyFloor();
    void imageConversionFloor();

private:
    const QString artworkPath = QStringLiteral(":/sarnova_tesmire/background-v1.png");
};

void BenchBackdrop::initTestCase()
{
    QVERIFY(QFile::exists(artworkPath));
}

void BenchBackdrop::frame()
{
    SarnovaAnimatedFrame backdrop(nullptr, artworkPath, QColor(QStringLiteral("#edbc74")),
                                  QRectF(645.0, 844.0, 290.0, 68.0), QPointF(365.0, 285.0));
    backdrop.resize(960, 640);
    backdrop.fixedTimeMs = 1700;
    QImage target(960, 640, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    backdrop.render(&target); // builds the scaled cache

    QBENCHMARK {
        backdrop.render(&target);
    }
}

// A deep copy: the frame copies its cached artwork once, so it cannot be
// cheaper than this.
void BenchBackdrop::imageCopyFloor()
{
    QImage source(960, 640, QImage::Format_ARGB32);
    source.fill(QColor(40, 80, 120, 200));
    QImage copy;

    QBENCHMARK {
        copy = source.copy();
    }
    QCOMPARE(copy, source);
}

// The same size converted to the premultiplied format, for scale.
void BenchBackdrop::imageConversionFloor()
{
    QImage source(960, 640, QImage::Format_ARGB32);
    source.fill(QColor(40, 80, 120, 200));
    QImage converted;

    QBENCHMARK {
        converted = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QCOMPARE(converted.size(), source.size());
}

QTEST_MAIN(BenchBackdrop)
#include "bench_backdrop.moc"
