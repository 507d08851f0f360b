#include "previewfixture.h"
#include "review/verification.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <memory>

// The self-check run in this process, on the window that start-up builds,
// for the outcomes that a healthy program never shows: a check that fails,
// and the one member that is recorded but never counted.
class VerificationRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void styleAttemptNeverDecidesTheResult();
    void failedChecksStillWriteTheReport();

private:
    std::unique_ptr<PreviewFixture> showSettledPreview();
    QJsonObject readReport() const;

    std::unique_ptr<QTemporaryDir> workDir;
    QString previousDir;
};

void VerificationRunTest::initTestCase()
{
    registerPreviewFonts();
}

void VerificationRunTest::init()
{
    // The run writes its files into the working directory.
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir->path()));
}

void VerificationRunTest::cleanup()
{
    QDir::setCurrent(previousDir);
    workDir.reset();
}

std::unique_ptr<PreviewFixture> VerificationRunTest::showSettledPreview()
{
    auto preview = std::make_unique<PreviewFixture>();
    preview->window.show();
    pumpEvents(220);
    QWebFrame *frame = preview->ui.webView->page()->mainFrame();
    // The page is loaded and restyled before the run looks at it.
    [&] {
        QTRY_VERIFY(frame->evaluateJavaScript(QStringLiteral("!!document.querySelector('.sarnova-heading')"))
                        .toBool());
    }();
    return preview;
}

QJsonObject VerificationRunTest::readReport() const
{
    QFile json(QStringLiteral("verification.json"));
    if (!json.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(json.readAll()).object();
}

void VerificationRunTest::styleAttemptNeverDecidesTheResult()
{
    const auto preview = showSettledPreview();
    QVERIFY(!QTest::currentTestFailed());
    // As if the page had never been restyled by the view's own handler.
    preview->ui.webView->setProperty("newsStyleAttempted", QVariant());

    QCOMPARE(runVerification(preview->session()), 0);

    const QJsonObject report = readReport();
    QCOMPARE(report.size(), 28);
    QCOMPARE(report.value(QStringLiteral("newsStyleAttempted")), QJsonValue(false));
    QCOMPARE(report.value(QStringLiteral("passed")), QJsonValue(true));

    // What the run leaves behind.
    QVERIFY(!preview->window.isVisible());
    QVERIFY(!preview->demoTimer.isActive());
    QCOMPARE(preview->animFrame->fixedTimeMs, 1700);
    QVERIFY(preview->ui.rbtnResolution1024->isChecked());
}

void VerificationRunTest::failedChecksStillWriteTheReport()
{
    const auto preview = showSettledPreview();
    QVERIFY(!QTest::currentTestFailed());
    // Take away what the injected style added; the rest of the page stays.
    preview->ui.webView->page()->mainFrame()->evaluateJavaScript(QStringLiteral(
        "var s=document.getElementById('sarnova-news-style');s.parentNode.removeChild(s);"
        "var h=document.querySelector('.sarnova-heading');h.parentNode.removeChild(h);"));

    QCOMPARE(runVerification(preview->session()), 2);

    const QJsonObject report = readReport();
    QCOMPARE(report.size(), 28);
    for (const char *failed : {"newsStyle", "newsHeadingStyled", "newsConceptLayout", "passed"})
        QVERIFY2(report.value(QLatin1String(failed)) == QJsonValue(false), failed);
    // One failure does not stop the run: the later checks still ran and passed.
    for (const char *passed : {"newsLoaded", "radioSmall", "stop", "configDialog", "drag",
                               "animationChangesPixels", "minimize", "close"})
        QVERIFY2(report.value(QLatin1String(passed)) == QJsonValue(true), passed);

    QFile html(QStringLiteral("news-rendered.html"));
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    QVERIFY(page.contains(QStringLiteral("Khai mở")));
    QVERIFY(!page.contains(QStringLiteral("sarnova-news-style")));
    QVERIFY(!page.contains(QStringLiteral("sarnova-heading")));
}

QTEST_MAIN(VerificationRunTest)
#include "tst_verificationrun.moc"
