#ifndef SARNOVA_REVIEWCAPTURE_H
#define SARNOVA_REVIEWCAPTURE_H

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QRegion>
#include <QSet>
#include <QString>
#include <QTimer>

class QFont;
class QWidget;

// With the "--brevant-review" argument, prepares the window to be shown
// invisibly and attaches a BrevantPreviewReview to it on the first turn of
// the event loop. Without it the window is left alone.
void setupReviewMode(QWidget *window);

// Where the review writes: $BREVANT_REVIEW_OUTPUT as it stands (a relative
// value is relative to the working directory), or brevant-review in the
// working directory when the variable is unset or empty.
QString reviewOutputDirectory();

// Photographs the window every 120 ms into the review directory, counts how
// many distinct backgrounds the frames show (controls masked out), collects
// the visible-text report and ends the event loop with an exit code:
// 0 when runtime.json was written, 3 when a frame could not be saved,
// 4 when runtime.json could not be written.
class BrevantPreviewReview : public QObject
{
public:
    explicit BrevantPreviewReview(QWidget *window);
    ~BrevantPreviewReview() override;

private:
    void beginCapture();
    void captureFrame();
    void collectTextReport();
    void checkText(const QString &text, const QFont &font, const QString &label,
                   QJsonArray &problems, QSet<QString> &families) const;
    void finish();

    QWidget *window;
    QTimer captureTimer;
    QString outputDir;
    QRegion maskRegion;
    QSet<QByteArray> frameHashes;
    QJsonObject report;
    int frameIndex;
    QJsonArray timeline;

    friend class tst_ReviewCapture;
};

#endif // SARNOVA_REVIEWCAPTURE_H
