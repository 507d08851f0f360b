/*
 * Review mode is switched on by --brevant-review. It hides the window and attaches a
 * BrevantPreviewReview, which waits for the interface to settle, stops the demo progress timers
 * and records visible texts and fonts. It then grabs the window every 120 ms. Each frame is
 * written as a PNG and also hashed, with the controls blanked, into a set whose size tells whether
 * the background moves. After the last frame a JSON report is written, and the application exits
 * with 0, 3 if a frame cannot be saved, or 4 if the report cannot.
 */
#include "review/reviewcapture.h"

#include "review/framecapture.h"
#include "review/textcheck.h"
#include "review/wholefile.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QWidget>

namespace {

// Announces the frame about to be captured to whatever drives a timeline.
constexpr QEvent::Type ReviewFrameEvent = QEvent::Type(QEvent::User + 117);

constexpr int DefaultFrameCount = 24;
constexpr int CaptureIntervalMs = 120;
constexpr int SettleDelayMs = 900;
constexpr int MaskMargin = 8;
constexpr int NewsMinimumLength = 15;
constexpr int NewsSnippetLength = 120;

} // namespace

void setupReviewMode(QWidget *window)
{
    if (!QCoreApplication::arguments().contains(QStringLiteral("--brevant-review")))
        return;

    // The reviewer grabs the widgets themselves, so the window never needs to
    // be seen or take the focus away from anything.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowOpacity(0.0);
    // The zero-delay timer creates the reviewer once the event loop runs. The reviewer is parented
    // to the window, so it goes away with it.
    QTimer::singleShot(0, window, [window] { new BrevantPreviewReview(window); });
}

QString reviewOutputDirectory()
{
    // An empty value counts as unset: taken as it stands it would put the
    // files at the root of the filesystem ("/frame-000.png").
    const QString configured = qEnvironmentVariable("BREVANT_REVIEW_OUTPUT");
    return configured.isEmpty() ? QDir::currentPath() + QStringLiteral("/brevant-review") : configured;
}

BrevantPreviewReview::BrevantPreviewReview(QWidget *window)
    : QObject(window), window(window), frameIndex(0)
{
    outputDir = reviewOutputDirectory();
    // A directory that cannot be created shows up as a failed first frame.
    QDir().mkpath(outputDir);

    connect(&captureTimer, &QTimer::timeout, this, &BrevantPreviewReview::captureFrame);
    QTimer::singleShot(SettleDelayMs, this, &BrevantPreviewReview::beginCapture);
}

BrevantPreviewReview::~BrevantPreviewReview() = default;

void BrevantPreviewReview::beginCapture()
{
    const QList<QTimer *> timers = window->findChildren<QTimer *>();
    for (QTimer *timer : timers) {
        // Only timers whose brevantDemoProgress property is true are stopped; all other timers
        // keep running.
        if (timer->property("brevantDemoProgress").toBool())
            timer->stop();
    }
    // The text pass also builds maskRegion, so it must run before the first captureFrame hashes a
    // frame. The mask is taken once and is not updated for controls that move later.
    collectTextReport();
    captureTimer.start(CaptureIntervalMs);
}

void BrevantPreviewReview::captureFrame()
{
    if (window->property("brevantTimelineFrames").toInt() > 0) {
        window->setProperty("brevantReviewFrame", frameIndex);
        QEvent announce(ReviewFrameEvent);
        // sendEvent is synchronous, so the event's handler has finished setting up the frame
        // before the properties are read and the window is grabbed.
        QCoreApplication::sendEvent(window, &announce);

        QJsonObject entry;
        entry[QStringLiteral("frame")] = frameIndex;
        entry[QStringLiteral("progress")] = window->property("brevantProgress").toInt();
        entry[QStringLiteral("status")] = window->property("brevantStatus").toString();
        // If a child cannot be found, its key is left out of the entry.
        if (const auto *button = window->findChild<QAbstractButton *>(QStringLiteral("btnStartStop")))
            entry[QStringLiteral("button")] = button->text();
        if (const auto *bar = window->findChild<QProgressBar *>(QStringLiteral("downloadProgress_Total")))
            entry[QStringLiteral("total_bar")] = bar->value();
        if (const auto *bar = window->findChild<QProgressBar *>(QStringLiteral("downloadProgress_Current")))
            entry[QStringLiteral("current_bar")] = bar->value();
        timeline.append(entry);
    }

    const QImage image = grabReviewFrame(window);
    const QByteArray png = encodeReviewFrame(image);
    const QString framePath =
            outputDir + QStringLiteral("/frame-%1.png").arg(frameIndex, 3, 10, QLatin1Char('0'));
    if (png.isEmpty() || !writeFileWhole(framePath, png)) {
        QCoreApplication::exit(3);
        return;
    }

    // Blank the controls so that changing texts and bars do not count as a
    // moving background.
    frameHashes.insert(maskedFrameDigest(image, maskRegion));

    // The first frame is also saved as snapshot.png. Whether that write succeeds does not affect
    // the run.
    if (frameIndex == 0)
        writeFileWhole(outputDir + QStringLiteral("/snapshot.png"), png);

    ++frameIndex;

    const int requested = window->property("brevantTimelineFrames").toInt();
    // frameIndex is advanced before the check. With 5 frames requested, frames 000 to 004 are
    // captured and finish runs during the fifth call. Without a positive request, 24 frames are
    // taken.
    const int limit = requested > 0 ? requested : DefaultFrameCount;
    if (frameIndex < limit)
        return;
    finish();
}

void BrevantPreviewReview::finish()
{
    captureTimer.stop();
    report[QStringLiteral("frames")] = frameIndex;
    if (!timeline.isEmpty())
        report[QStringLiteral("timeline")] = timeline;
    const int uniqueFrames = frameHashes.size();
    report[QStringLiteral("background_unique_frames")] = uniqueFrames;
    // A set of one means every masked frame was identical, so two distinct hashes count as
    // animation.
    report[QStringLiteral("background_animated")] = uniqueFrames >= 2;

    const QIcon icon = window->windowIcon();
    report[QStringLiteral("window_icon")] = !icon.isNull();
    // The icon is saved at 64 x 64, and this write does not affect the exit code.
    if (!icon.isNull())
        writePngWhole(outputDir + QStringLiteral("/window-icon.png"), icon.pixmap(64, 64).toImage());

    // The report is the run's result: a report that is missing or cut short
    // (a full disk, say) must not pass for a finished run.
    const QByteArray json = QJsonDocument(report).toJson(QJsonDocument::Indented);
    QCoreApplication::exit(writeFileWhole(outputDir + QStringLiteral("/runtime.json"), json) ? 0 : 4);
}

void BrevantPreviewReview::collectTextReport()
{
    QJsonArray problems;
    QSet<QString> families;
    QJsonArray texts;
    bool sawWebView = false;
    bool newsReadable = false;
    QString newsSnippet;

    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(window))
            continue;

        const auto *button = qobject_cast<QAbstractButton *>(w);
        const auto *label = qobject_cast<QLabel *>(w);
        const auto *webView = qobject_cast<QWebView *>(w);

        QString text;
        // The branches are tested in order, so each widget counts once, as a button, a label or a
        // web view.
        if (button) {
            text = button->text();
        } else if (label) {
            text = label->text();
        } else if (webView) {
            sawWebView = true;
            text = webView->page()->mainFrame()->toPlainText();
            const QString trimmed = text.trimmed();
            if (trimmed.size() >= NewsMinimumLength && !looksMojibake(trimmed))
                newsReadable = true;
            // Each visible web view overwrites the snippet, so the last one found supplies it.
            // newsReadable stays true once any view has passed.
            newsSnippet = trimmed.left(NewsSnippetLength);
        }

        if (!text.isEmpty()) {
            checkText(text, w->font(), w->objectName(), problems, families);
            texts.append(text);
        }

        const bool masked = button || webView || qobject_cast<QProgressBar *>(w)
                || (label && !label->text().isEmpty());
        if (masked) {
            const QPoint p = w->mapTo(window, QPoint(0, 0));
            // The widget's rectangle, in window coordinates, grows by 8 px on each side. For
            // example, a 100 x 20 label at (10, 10) masks the rectangle at (2, 2) with size 116 x
            // 36.
            maskRegion += QRect(p.x() - MaskMargin, p.y() - MaskMargin,
                                w->width() + 2 * MaskMargin, w->height() + 2 * MaskMargin);
        }
    }

    QJsonArray familyArray;
    for (const QString &family : qAsConst(families))
        familyArray.append(family);

    report[QStringLiteral("font_missing")] = problems;
    report[QStringLiteral("font_families")] = familyArray;
    report[QStringLiteral("visible_texts")] = texts;
    report[QStringLiteral("font_ok")] = problems.isEmpty();
    // news_ok needs at least one visible web view whose trimmed text has 15 or more characters and
    // does not trip looksMojibake.
    report[QStringLiteral("news_ok")] = sawWebView && newsReadable;
    report[QStringLiteral("news_snippet")] = newsSnippet;
}

void BrevantPreviewReview::checkText(const QString &text, const QFont &font, const QString &label,
                                     QJsonArray &problems, QSet<QString> &families) const
{
    checkVisibleText(text, font, label, problems, families);
}
