// One review capture step on a window of the launcher's size: grab, convert
// to 32-bit ARGB, encode as PNG, write the file whole, mask the controls and
// hash. The review takes one every 120 ms, so a step has to stay well below
// that.

#include "backdrop/animatedframe.h"
#include "review/framecapture.h"
#include "review/wholefile.h"

#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegion>
#include <QTemporaryDir>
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
    void writeWhole();
    void maskAndHash();

private:
    QImage capture();
    QString framePath() const;

    QWidget window;
    QRegion mask;
    QTemporaryDir outputDir;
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
    return grabReviewFrame(&window);
}

QString bench_Capture::framePath() const
{
    return outputDir.filePath(QStringLiteral("frame-000.png"));
}

void bench_Capture::captureStep()
{
    bool saved = false;
    QByteArray digest;
    QBENCHMARK {
        const QImage image = capture();
        saved = writeFileWhole(framePath(), encodeReviewFrame(image));
        digest = maskedFrameDigest(image, mask);
    }
    QVERIFY(saved);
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
        png = encodeReviewFrame(image);
    }
    QVERIFY(!png.isEmpty());
}

void bench_Capture::writeWhole()
{
    const QByteArray png = encodeReviewFrame(capture());
    bool saved = false;
    QBENCHMARK {
        saved = writeFileWhole(framePath(), png);
    }
    QVERIFY(saved);
}

void bench_Capture::maskAndHash()
{
    const QImage image = capture();
    QByteArray digest;
    QBENCHMARK {
        digest = maskedFrameDigest(image, mask);
    }
    QCOMPARE(digest.size(), 32);
}

QTEST_MAIN(bench_Capture)
#include "bench_capture.moc"
