#include "backdrop/animatedframe.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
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
    QTemporaryDir dir;
    QString artworkPath;
};

void BenchBackdrop::initTestCase()
{
    artworkPath = QStringLiteral(":/sarnova_tesmire/background-v1.png");
    if (!QFile::exists(artworkPath)) {
        // Stand-in of the artwork's size: opaque inside, transparent margin.
        QImage image(1536, 1024, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 24; y < 1000; ++y) {
            for (int x = 24; x < 1512; ++x)
                image.setPixel(x, y, qRgba(x % 256, y % 256, 120, 255));
        }
        artworkPath = dir.filePath(QStringLiteral("artwork.png"));
        QVERIFY(image.save(artworkPath));
        qInfo("built-in artwork missing; using a generated stand-in");
    }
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
