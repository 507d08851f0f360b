// One review capture step on a window of the launcher's size: grab, convert
// to 32-bit ARGB, encode as PNG, mask the controls and hash. The review
// takes one every 120 ms, so a step has to stay well below that.

#include "backdrop/animatedframe.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegion>
#include <QtTest>

class bench_Capture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captureStep();
    // The step's parts, to see where its time goes.
    void grabAndConvert();
    void encodePng();
    void maskAndHash();

private:
    QImage capture();
    static QByteArray encode(const QImage &image);
    QByteArray maskedDigest(const QImage &image) const;

    QWidget window;
    QRegion mask;
};

void bench_Capture::initTestCase()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_CASMERIN/TAHOMABD.TTF"));
    window.resize(960, 640);
    auto *central = new QWidget(&window);
    central->setGeometry(window.rect());

    const QStringList texts = {QStringLiteral("Bắt Đầu"), QStringLiteral("Cấu Hình"),
                               QStringLiteral("Dừng Lại"), QStringLiteral("Toàn bộ")};
    for (int i = 0; i < texts.size(); ++i) {
        auto *button = new QPushButton(texts.at(i), central);
        button->setGeometry(700, 420 + 44 * i, 160, 36);
    }
    auto *status = new QLabel(QStringLiteral("Đang kiểm tra dữ liệu…"), central);
    status->setGeometry(60, 560, 400, 20);
    auto *bar = new QProgressBar(central);
    bar->setGeometry(60, 590, 560, 14);
    bar->setValue(42);

    // The launcher's own artwork and effects, held at one instant so that
    // every iteration paints the same picture.
    installAnimatedBackdrop(central, QStringLiteral(":/sarnova_tesmire/background-v1.png"),
                            QColor(QStringLiteral("#edbc74")), QRectF(645, 844, 290, 68),
                            QPointF(365, 285));
    auto *backdrop = dynamic_cast<SarnovaAnimatedFrame *>(
            central->findChild<QWidget *>(QStringLiteral("sarnovaAnimatedFrame")));
    QVERIFY(backdrop);
    backdrop->fixedTimeMs = 1500;

    for (QWidget *w : central->findChildren<QWidget *>()) {
        if (qobject_cast<QPushButton *>(w) || qobject_cast<QLabel *>(w) || qobject_cast<QProgressBar *>(w))
            mask += w->geometry().adjusted(-8, -8, 8, 8);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

QImage bench_Capture::capture()
{
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QByteArray bench_Capture::encode(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray bench_Capture::maskedDigest(const QImage &image) const
{
    QImage masked = image.copy();
    {
        QPainter painter(&masked);
        painter.setClipRegion(mask, Qt::ReplaceClip);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(masked.rect(), Qt::transparent);
    }
    return QCryptographicHash::hash(
            QByteArray::fromRawData(reinterpret_cast<const char *>(masked.constBits()),
                                    int(masked.sizeInBytes())),
            QCryptographicHash::Sha256);
}

void bench_Capture::captureStep()
{
    QByteArray png;
    QByteArray digest;
    QBENCHMARK {
        const QImage image = capture();
        png = encode(image);
        digest = maskedDigest(image);
    }
    QVERIFY(!png.isEmpty());
    QCOMPARE(digest.size(), 32);
}

void bench_Capture::grabAndConvert()
{
    QImage image;
    QBENCHMARK {
        image = capture();
    }
    QCOMPARE(image.size(), QSize(960, 640));
}

void bench_Capture::encodePng()
{
    const QImage image = capture();
    QByteArray png;
    QBENCHMARK {
        png = encode(image);
    }
    QVERIFY(!png.isEmpty());
}

void bench_Capture::maskAndHash()
{
    const QImage image = capture();
    QByteArray digest;
    QBENCHMARK {
        digest = maskedDigest(image);
    }
    QCOMPARE(digest.size(), 32);
}

QTEST_MAIN(bench_Capture)
#include "bench_capture.moc"
