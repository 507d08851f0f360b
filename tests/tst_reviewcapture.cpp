/*
 * Unit tests of the preview review class, run inside the test process. Each test builds a plain
 * widget window from named children, points the review at an output directory through an
 * environment variable, and either calls collectTextReport directly or runs the event loop until
 * the review quits it. Direct calls are checked through the public report and maskRegion members.
 * Full runs are checked through the files left on disk: numbered frames, snapshot, window icon and
 * runtime.json. init and cleanup give every test a fresh temporary directory and window, and
 * resetting the window also destroys the review.
 */
#include "review/reviewcapture.h"

#include "writefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <memory>

namespace {

// The report's top-level keys in the order the written file must hold them, which is alphabetical;
// the timeline test inserts one more key into this list.
const QStringList ReportKeys = {
    QStringLiteral("background_animated"), QStringLiteral("background_unique_frames"),
    QStringLiteral("font_families"), QStringLiteral("font_missing"), QStringLiteral("font_ok"),
    QStringLiteral("frames"), QStringLiteral("news_ok"), QStringLiteral("news_snippet"),
    QStringLiteral("visible_texts"), QStringLiteral("window_icon"),
};

// A background that the test can change between frames.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(QWidget *parent) : QWidget(parent) {}
    // The red component of the fill. Tests change it from timers so that frames differ outside any
    // masked control.
    int shade = 40;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(shade, 60, 90));
    }
};

// Answers the review's frame announcements the way a timeline driver would.
class TimelineDriver : public QObject
{
public:
    // The driver is a child of the window, so it is destroyed with it, and it filters the window's
    // events to catch the announcements.
    explicit TimelineDriver(QWidget *window) : QObject(window), window(window)
    {
        window->installEventFilter(this);
    }
    int announcements = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only events of this custom type sent to the window itself count, and the filter always
        // returns false so the window still receives them.
        if (watched == window && event->type() == QEvent::Type(QEvent::User + 117)) {
            ++announcements;
            // Every value is derived from the frame index the review sets: progress and the total
            // bar get frame×10, the current bar gets frame×20, and the button text alternates
            // between odd and even frames, so the timeline test can recompute each entry.
            const int frame = window->property("brevantReviewFrame").toInt();
            window->setProperty("brevantProgress", frame * 10);
            window->setProperty("brevantStatus", QStringLiteral("bước %1").arg(frame));
            // The bars and the button are optional; when they are absent only the two window
            // properties are set.
            if (auto *bar = window->findChild<QProgressBar *>(QStringLiteral("downloadProgress_Total")))
                bar->setValue(frame * 10);
            if (auto *bar = window->findChild<QProgressBar *>(QStringLiteral("downloadProgress_Current")))
                bar->setValue(frame * 20);
            if (auto *button = window->findChild<QPushButton *>(QStringLiteral("btnStartStop")))
                button->setText(frame % 2 ? QStringLiteral("Chạy Lại") : QStringLiteral("Dừng Lại"));
        }
        return false;
    }

private:
    QWidget *window;
};

// Creates a child of the given type with an object name and a geometry; the review's report and
// mask depend on both.
template <typename W>
W *add(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

QImage loadImage(const QString &path)
{
    QImage image(path);
    // A failed load stays null so comparisons against it fail; a successful one is normalised to
    // ARGB32 so two images compare pixel by pixel.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

// An unreadable file or invalid JSON gives an empty object, so every value read from it falls back
// to its default.
QJsonObject loadReport(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The member names of the top-level object, in the order the file holds them.
QStringList topLevelKeys(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    // Only top-level members of the four-space-indented report match this pattern, and reading the
    // file text keeps their order.
    const QRegularExpression member(QStringLiteral("^    \"([^\"]+)\":"));
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = member.match(line);
        if (m.hasMatch())
            keys << m.captured(1);
    }
    return keys;
}

QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &v : value.toArray())
        list << v.toString();
    return list;
}

QStringList frameFiles(const QString &dir)
{
    // Sorted by name, so the result compares directly with numberedFrames.
    return QDir(dir).entryList({QStringLiteral("frame-*.png")}, QDir::Files, QDir::Name);
}

QStringList numberedFrames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("frame-%1.png").arg(i, 3, 10, QLatin1Char('0'));
    return names;
}

} // namespace

class tst_ReviewCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textReportCensus();
    void textReportNews_data();
    void textReportNews();
    void textReportKeepsOtherKeys();

    void plainRun();
    void runWithoutIcon();
    void flaggedTimersStop();
    void timeline_data();
    void timeline();
    void maskedChangesCountOnce();
    void animatedBackgroundCounts();
    void earlierRunIsOverwritten();
    void outputBelowRegularFile();
    void reportPathIsDirectory();
    void reportWriteFails();
    void readOnlyDirectoryWithEarlierRun();
    void outputDirectory_data();
    void outputDirectory();
    void unwritableExtraPictures();

private:
    QWidget *makeWindow(const QSize &size = QSize(320, 200));
    int runReview(const QString &outputDir);
    BrevantPreviewReview *reviewFor(QWidget *window, const QString &outputDir);

    // Recreated for each test; backdrop points into the window and is cleared when the window
    // goes.
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<QWidget> window;
    Backdrop *backdrop = nullptr;
};

void tst_ReviewCapture::initTestCase()
{
    // Registering the bundled bold font lets plainRun's label resolve to that family, which the
    // report must then list.
    QVERIFY(QFontDatabase::addApplicationFont(
                    QStringLiteral(":/data/Res/UI_CASMERIN/TAHOMABD.TTF")) >= 0);
}

void tst_ReviewCapture::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
}

void tst_ReviewCapture::cleanup()
{
    window.reset();  // destroys the review with it
    backdrop = nullptr;
    tmp.reset();
    // Clears the variable so that a value set by one test cannot carry into the next.
    qunsetenv("BREVANT_REVIEW_OUTPUT");
}

QWidget *tst_ReviewCapture::makeWindow(const QSize &size)
{
    window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("Updater"));
    window->resize(size);
    // The backdrop covers the whole window, so frames differ only when its shade or a control
    // changes.
    backdrop = add<Backdrop>(window.get(), QStringLiteral("backdrop"), QRect(QPoint(0, 0), size));
    return window.get();
}

BrevantPreviewReview *tst_ReviewCapture::reviewFor(QWidget *w, const QString &outputDir)
{
    // The variable is set before the review is constructed, so the review created next writes into
    // this directory.
    qputenv("BREVANT_REVIEW_OUTPUT", QFile::encodeName(outputDir));
    return new BrevantPreviewReview(w);
}

// Shows the window, attaches a review and runs the event loop the way main
// does until the review ends it; returns the exit code it asked for.
int tst_ReviewCapture::runReview(const QString &outputDir)
{
    window->show();
    // Returns -2 when the window is never exposed, because nothing could be captured.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return -2;
    reviewFor(window.get(), outputDir);
    // The guard ends the loop with -1 after 60 seconds if the review never quits it, so a stuck
    // run fails instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(60000);
    return QCoreApplication::exec();
}

void tst_ReviewCapture::textReportCensus()
{
    QWidget *w = makeWindow(QSize(960, 640));
    add<QLabel>(w, QStringLiteral("lblTitle"), QRect(888, 118, 28, 24))->setText(QStringLiteral("Bắt Đầu"));
    add<QLabel>(w, QStringLiteral("lblEmpty"), QRect(10, 10, 50, 20));
    add<QLabel>(w, QStringLiteral("lblSpaces"), QRect(10, 40, 50, 20))->setText(QStringLiteral("   "));
    auto *hidden = add<QLabel>(w, QStringLiteral("lblHidden"), QRect(10, 70, 50, 20));
    hidden->setText(QStringLiteral("ẩn"));
    hidden->hide();
    auto *hiddenParent = add<QWidget>(w, QStringLiteral("hiddenParent"), QRect(300, 300, 100, 100));
    add<QLabel>(hiddenParent, QStringLiteral("lblUnderHidden"), QRect(0, 0, 50, 20))->setText(QStringLiteral("dưới"));
    hiddenParent->hide();
    add<QPushButton>(w, QStringLiteral("btnEmpty"), QRect(100, 500, 40, 30));
    add<QRadioButton>(w, QStringLiteral("rbtn"), QRect(100, 550, 80, 20))->setText(QStringLiteral("1024×768"));
    add<QProgressBar>(w, QStringLiteral("barShown"), QRect(200, 600, 300, 12));
    add<QProgressBar>(w, QStringLiteral("barHidden"), QRect(200, 620, 300, 12))->hide();
    auto *panel = add<QWidget>(w, QStringLiteral("panel"), QRect(600, 300, 200, 100));
    add<QLabel>(panel, QStringLiteral("lblNested"), QRect(10, 20, 50, 10))->setText(QStringLiteral("Toàn bộ"));
    // An unnamed label whose text holds U+FFFD; it sits at the window's corner, so its padded mask
    // reaches negative coordinates.
    add<QLabel>(w, QString(), QRect(0, 0, 10, 10))->setText(QStringLiteral("x") + QChar(0xFFFD));

    BrevantPreviewReview *review = reviewFor(w, tmp->path());
    // Called directly, without running the event loop.
    review->collectTextReport();

    // Texts come in creation order. Empty texts and anything hidden, directly or through a parent,
    // are left out, while whitespace-only text is kept untrimmed.
    QCOMPARE(strings(review->report.value(QStringLiteral("visible_texts"))),
             (QStringList{QStringLiteral("Bắt Đầu"), QStringLiteral("   "), QStringLiteral("1024×768"),
                          QStringLiteral("Toàn bộ"), QStringLiteral("x") + QChar(0xFFFD)}));
    const QString unnamed = QStringLiteral("x") + QChar(0xFFFD);
    // Both findings come from the unnamed label, so each entry starts with its empty object name
    // before the colon.
    QCOMPARE(strings(review->report.value(QStringLiteral("font_missing"))),
             (QStringList{QStringLiteral(": replacement character"),
                          QStringLiteral(": mojibake encoding (") + unnamed + QLatin1Char(')')}));
    QCOMPARE(review->report.value(QStringLiteral("font_ok")).toBool(), false);
    QVERIFY(!strings(review->report.value(QStringLiteral("font_families"))).isEmpty());
    QCOMPARE(review->report.value(QStringLiteral("news_ok")).toBool(), false);
    QCOMPARE(review->report.value(QStringLiteral("news_snippet")).toString(), QString());

    // Each kept widget is masked by its geometry grown by 8 pixels on every side; for example
    // lblTitle at 888,118 size 28×24 becomes 880,110 size 44×40. The empty button and the shown
    // bar are masked although they have no text, while the empty and hidden labels are not.
    QRegion expected;
    expected += QRect(880, 110, 44, 40);      // lblTitle
    expected += QRect(2, 32, 66, 36);         // lblSpaces
    expected += QRect(92, 492, 56, 46);       // btnEmpty
    expected += QRect(92, 542, 96, 36);       // rbtn
    expected += QRect(192, 592, 316, 28);     // barShown
    expected += QRect(602, 312, 66, 26);      // lblNested, in window coordinates
    expected += QRect(-8, -8, 26, 26);        // the unnamed label, not clipped
    QCOMPARE(review->maskRegion, expected);
}

void tst_ReviewCapture::textReportNews_data()
{
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<bool>("newsOk");
    QTest::addColumn<QString>("snippet");

    // The threshold lies between 14 and 15 UTF-16 code units of trimmed text: 14 fails and 15
    // passes, and padding around 14 still fails while the snippet comes back trimmed.
    const QString fourteen = QStringLiteral("Tin tức mới 14");
    const QString fifteen = QStringLiteral("Tin tức mới 015");
    QCOMPARE(fourteen.size(), 14);
    QCOMPARE(fifteen.size(), 15);
    QString twoHundred;
    // Builds at least 200 characters of repeated phrases, then cuts them to exactly 200; the
    // expected snippet is the first 120.
    for (int i = 0; twoHundred.size() < 200; ++i)
        twoHundred += QStringLiteral("Sự kiện %1 ").arg(i % 10);
    twoHundred = twoHundred.left(200);
    // UTF-8 bytes read back as Latin-1, so each non-ASCII letter turns into two or three wrong
    // characters. Such text does not count as news, but it is still returned as the snippet.
    const QString misread = QString::fromLatin1(QStringLiteral("Cập nhật hoàn tất hôm nay").toUtf8());

    QTest::newRow("14 code units") << QStringList{fourteen} << false << fourteen;
    QTest::newRow("15 code units") << QStringList{fifteen} << true << fifteen;
    QTest::newRow("padded 14") << QStringList{QStringLiteral("   ") + fourteen + QStringLiteral("  ")}
                               << false << fourteen;
    QTest::newRow("200 code units") << QStringList{twoHundred} << true << twoHundred.left(120);
    QTest::newRow("mis-decoded") << QStringList{misread} << false << misread;
    // With two pages, news_ok follows the good page while the snippet comes from the later,
    // mis-decoded one.
    QTest::newRow("good then mis-decoded") << QStringList{fifteen, misread} << true << misread;
    QTest::newRow("empty page") << QStringList{QString()} << false << QString();
    QTest::newRow("no web view") << QStringList() << false << QString();
}

void tst_ReviewCapture::textReportNews()
{
    QFETCH(QStringList, pages);
    QFETCH(bool, newsOk);
    QFETCH(QString, snippet);

    QWidget *w = makeWindow();
    int i = 0;
    for (const QString &page : qAsConst(pages)) {
        // The views sit 60 pixels apart, so their padded mask rectangles stay distinct.
        auto *view = add<QWebView>(w, QStringLiteral("news%1").arg(i), QRect(10 + 60 * i, 10, 50, 50));
        ++i;
        QSignalSpy loaded(view, &QWebView::loadFinished);
        // A <pre> block keeps the text exactly as given, spaces included.
        view->setHtml(QStringLiteral("<html><body><pre>") + page.toHtmlEscaped()
                      + QStringLiteral("</pre></body></html>"));
        // The load may already have finished inside setHtml, so the spy is checked before waiting.
        if (loaded.isEmpty())
            QVERIFY(loaded.wait());
    }
    // One more web view, hidden: it must not count.
    auto *hidden = add<QWebView>(w, QStringLiteral("hiddenNews"), QRect(0, 100, 50, 50));
    hidden->setHtml(QStringLiteral("<p>Một trang tin bị ẩn, dài hơn mười lăm</p>"));
    hidden->hide();

    BrevantPreviewReview *review = reviewFor(w, tmp->path());
    review->collectTextReport();
    QCOMPARE(review->report.value(QStringLiteral("news_ok")).toBool(), newsOk);
    QCOMPARE(review->report.value(QStringLiteral("news_snippet")).toString(), snippet);

    // Every non-empty page text is listed untrimmed, and every visible view is masked.
    QStringList listed;
    QRegion mask;
    const QList<QWebView *> views = w->findChildren<QWebView *>();
    for (QWebView *view : views) {
        if (view->isHidden())
            continue;
        // The expected lists are rebuilt from the views themselves, so the test depends only on
        // the report using each page's plain text unchanged.
        const QString text = view->page()->mainFrame()->toPlainText();
        if (!text.isEmpty())
            listed << text;
        // Every visible view is masked, even when its text is empty.
        mask += view->geometry().adjusted(-8, -8, 8, 8);
    }
    QCOMPARE(strings(review->report.value(QStringLiteral("visible_texts"))), listed);
    QCOMPARE(review->maskRegion, mask);
}

void tst_ReviewCapture::textReportKeepsOtherKeys()
{
    QWidget *w = makeWindow();
    BrevantPreviewReview *review = reviewFor(w, tmp->path());
    // Seeds one key the text report does not write and one that it does.
    review->report[QStringLiteral("frames")] = 7;
    review->report[QStringLiteral("visible_texts")] = QStringLiteral("stale");
    review->collectTextReport();
    QCOMPARE(review->report.value(QStringLiteral("frames")).toInt(), 7);
    QCOMPARE(review->report.value(QStringLiteral("visible_texts")).toArray(), QJsonArray());
    QCOMPARE(review->report.value(QStringLiteral("font_ok")).toBool(), true);
    // The seven keys are frames plus the six that collectTextReport writes: visible_texts,
    // font_missing, font_ok, font_families, news_ok and news_snippet. The stale visible_texts
    // becomes an empty array, and font_ok is true when nothing is missing.
    QCOMPARE(review->report.size(), 7);
}

void tst_ReviewCapture::plainRun()
{
    QWidget *w = makeWindow();
    QPixmap iconPixmap(128, 128);
    iconPixmap.fill(Qt::darkRed);
    w->setWindowIcon(QIcon(iconPixmap));
    auto *title = add<QLabel>(w, QStringLiteral("lblTitle"), QRect(20, 20, 200, 24));
    title->setFont(QFont(QStringLiteral("Tahoma")));
    title->setText(QStringLiteral("Cấu Hình"));
    auto *ticker = new QTimer(w);
    // Every 50 ms the shade steps by 37 modulo 256, so the backdrop changes between captures and
    // at least two distinct background frames appear.
    connect(ticker, &QTimer::timeout, backdrop, [this] { backdrop->shade = (backdrop->shade + 37) % 256; });
    ticker->start(50);

    const QString out = tmp->filePath(QStringLiteral("a/b/review"));  // missing parents are made
    QCOMPARE(runReview(out), 0);

    QCOMPARE(frameFiles(out), numberedFrames(24));
    const QImage first = loadImage(out + QStringLiteral("/frame-000.png"));
    QCOMPARE(first.size(), w->size());
    QCOMPARE(loadImage(out + QStringLiteral("/snapshot.png")), first);
    // The 128-pixel icon is written at 64×64.
    QCOMPARE(QImage(out + QStringLiteral("/window-icon.png")).size(), QSize(64, 64));

    const QString runtime = out + QStringLiteral("/runtime.json");
    QCOMPARE(topLevelKeys(runtime), ReportKeys);
    const QJsonObject report = loadReport(runtime);
    QCOMPARE(report.value(QStringLiteral("frames")).toInt(), 24);
    // Without the frame-count property no timeline key is written.
    QVERIFY(!report.contains(QStringLiteral("timeline")));
    QCOMPARE(report.value(QStringLiteral("window_icon")).toBool(), true);
    QCOMPARE(report.value(QStringLiteral("font_ok")).toBool(), true);
    QCOMPARE(strings(report.value(QStringLiteral("visible_texts"))), QStringList{QStringLiteral("Cấu Hình")});
    QCOMPARE(strings(report.value(QStringLiteral("font_families"))), QStringList{QStringLiteral("Tahoma")});
    const int unique = report.value(QStringLiteral("background_unique_frames")).toInt();
    QVERIFY2(unique >= 2 && unique <= 24, qPrintable(QString::number(unique)));
    QCOMPARE(report.value(QStringLiteral("background_animated")).toBool(), true);
    // The frame property is set only on timeline runs, so here it stays invalid.
    QVERIFY(!w->property("brevantReviewFrame").isValid());
}

void tst_ReviewCapture::runWithoutIcon()
{
    makeWindow(QSize(120, 80));
    QCOMPARE(runReview(tmp->path()), 0);
    QVERIFY(!QFile::exists(tmp->filePath(QStringLiteral("window-icon.png"))));
    const QJsonObject report = loadReport(tmp->filePath(QStringLiteral("runtime.json")));
    QCOMPARE(report.value(QStringLiteral("window_icon")).toBool(), false);
    QCOMPARE(report.value(QStringLiteral("frames")).toInt(), 24);
    // Nothing moves, so all 24 frames share one background and it does not count as animated.
    QCOMPARE(report.value(QStringLiteral("background_unique_frames")).toInt(), 1);
    QCOMPARE(report.value(QStringLiteral("background_animated")).toBool(), false);
}

void tst_ReviewCapture::flaggedTimersStop()
{
    QWidget *w = makeWindow(QSize(120, 80));
    auto *flagged = new QTimer(backdrop);  // anywhere below the window
    // Flagged with a boolean true, on a timer parented to the backdrop rather than to the window
    // directly.
    flagged->setProperty("brevantDemoProgress", true);
    flagged->start(1000);
    auto *unflagged = new QTimer(w);
    // The string "false" converts to false through QVariant, so this timer is not flagged and must
    // keep running.
    unflagged->setProperty("brevantDemoProgress", QStringLiteral("false"));
    unflagged->start(1000);
    QCOMPARE(runReview(tmp->path()), 0);
    QVERIFY(!flagged->isActive());
    QVERIFY(unflagged->isActive());
}

void tst_ReviewCapture::timeline_data()
{
    QTest::addColumn<bool>("formWidgets");
    QTest::newRow("with the form's widgets") << true;
    QTest::newRow("without them") << false;
}

void tst_ReviewCapture::timeline()
{
    QFETCH(bool, formWidgets);

    QWidget *w = makeWindow();
    if (formWidgets) {
        auto *panel = add<QWidget>(w, QStringLiteral("centralWidget"), QRect(0, 0, 320, 200));
        add<QPushButton>(panel, QStringLiteral("btnStartStop"), QRect(10, 10, 100, 30));
        add<QProgressBar>(panel, QStringLiteral("downloadProgress_Total"), QRect(10, 60, 200, 12));
        // The current bar is hidden, yet every entry is still expected to record its value.
        add<QProgressBar>(panel, QStringLiteral("downloadProgress_Current"), QRect(10, 80, 200, 12))->hide();
    }
    auto *driver = new TimelineDriver(w);
    // Asks for 5 frames instead of the default 24; the driver must see one announcement per frame.
    w->setProperty("brevantTimelineFrames", 5);

    QCOMPARE(runReview(tmp->path()), 0);
    QCOMPARE(driver->announcements, 5);
    QCOMPARE(frameFiles(tmp->path()), numberedFrames(5));

    const QString runtime = tmp->filePath(QStringLiteral("runtime.json"));
    QStringList keys = ReportKeys;
    // "timeline" takes its alphabetical place, just before visible_texts.
    keys.insert(keys.indexOf(QStringLiteral("visible_texts")), QStringLiteral("timeline"));
    QCOMPARE(topLevelKeys(runtime), keys);
    const QJsonObject report = loadReport(runtime);
    QCOMPARE(report.value(QStringLiteral("frames")).toInt(), 5);
    const QJsonArray timeline = report.value(QStringLiteral("timeline")).toArray();
    QCOMPARE(timeline.size(), 5);
    for (int i = 0; i < timeline.size(); ++i) {
        const QJsonObject entry = timeline.at(i).toObject();
        QCOMPARE(entry.value(QStringLiteral("frame")).toInt(), i);
        QCOMPARE(entry.value(QStringLiteral("progress")).toInt(), i * 10);
        QCOMPARE(entry.value(QStringLiteral("status")).toString(), QStringLiteral("bước %1").arg(i));
        if (formWidgets) {
            // QJsonObject::keys returns the names sorted, so the expected lists are alphabetical.
            QCOMPARE(entry.keys(), (QStringList{QStringLiteral("button"), QStringLiteral("current_bar"),
                                               QStringLiteral("frame"), QStringLiteral("progress"),
                                               QStringLiteral("status"), QStringLiteral("total_bar")}));
            QCOMPARE(entry.value(QStringLiteral("button")).toString(),
                     i % 2 ? QStringLiteral("Chạy Lại") : QStringLiteral("Dừng Lại"));
            QCOMPARE(entry.value(QStringLiteral("total_bar")).toInt(), i * 10);
            QCOMPARE(entry.value(QStringLiteral("current_bar")).toInt(), i * 20);
        } else {
            QCOMPARE(entry.keys(), (QStringList{QStringLiteral("frame"), QStringLiteral("progress"),
                                               QStringLiteral("status")}));
        }
    }
    // After the run the property keeps the last frame index, 4 of frames 0 to 4.
    QCOMPARE(w->property("brevantReviewFrame").toInt(), 4);
}

void tst_ReviewCapture::maskedChangesCountOnce()
{
    QWidget *w = makeWindow();
    auto *label = add<QLabel>(w, QStringLiteral("lblUpdateMsg1"), QRect(20, 20, 200, 24));
    label->setText(QStringLiteral("Đang kiểm tra dữ liệu…"));
    auto *bar = add<QProgressBar>(w, QStringLiteral("downloadProgress_Total"), QRect(20, 150, 280, 14));
    auto *ticker = new QTimer(w);
    // Every 50 ms the bar steps by 7 modulo 100 and the label shows the new value; both widgets
    // lie inside the mask.
    connect(ticker, &QTimer::timeout, bar, [bar, label] {
        bar->setValue((bar->value() + 7) % 100);
        label->setText(QStringLiteral("Tiến độ %1%").arg(bar->value()));
    });
    ticker->start(50);

    QCOMPARE(runReview(tmp->path()), 0);
    // The frames themselves differ ...
    QVERIFY(loadImage(tmp->filePath(QStringLiteral("frame-000.png")))
            != loadImage(tmp->filePath(QStringLiteral("frame-023.png"))));
    // ... but only where the controls are.
    const QJsonObject report = loadReport(tmp->filePath(QStringLiteral("runtime.json")));
    // Changes that fall only inside the mask leave a single distinct background.
    QCOMPARE(report.value(QStringLiteral("background_unique_frames")).toInt(), 1);
    QCOMPARE(report.value(QStringLiteral("background_animated")).toBool(), false);
}

void tst_ReviewCapture::animatedBackgroundCounts()
{
    makeWindow(QSize(120, 80));
    // The background moves on faster than the capture, so every frame differs
    // outside the mask.
    auto *ticker = new QTimer(window.get());
    connect(ticker, &QTimer::timeout, backdrop, [this] { backdrop->shade = (backdrop->shade + 1) % 256; });
    // A 10 ms tick with steps of 1 changes the shade between nearly every pair of captures, and
    // more than 12 of the 24 frames must be distinct.
    ticker->start(10);
    QCOMPARE(runReview(tmp->path()), 0);
    const QJsonObject report = loadReport(tmp->filePath(QStringLiteral("runtime.json")));
    QVERIFY(report.value(QStringLiteral("background_unique_frames")).toInt() > 12);
    QCOMPARE(report.value(QStringLiteral("background_animated")).toBool(), true);
}

void tst_ReviewCapture::earlierRunIsOverwritten()
{
    QPixmap icon(32, 32);
    icon.fill(Qt::blue);
    makeWindow(QSize(120, 80))->setWindowIcon(QIcon(icon));
    const QDir out(tmp->path());
    auto writeStale = [&out](const QString &name) {
        QFile file(out.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("stale " + name.toUtf8()) > 0;
    };
    // 30 stale frames, six more than a run writes.
    for (int i = 0; i < 30; ++i)
        QVERIFY(writeStale(QStringLiteral("frame-%1.png").arg(i, 3, 10, QLatin1Char('0'))));
    QVERIFY(writeStale(QStringLiteral("snapshot.png")));
    QVERIFY(writeStale(QStringLiteral("window-icon.png")));
    QVERIFY(writeStale(QStringLiteral("runtime.json")));

    QCOMPARE(runReview(tmp->path()), 0);
    for (int i = 0; i < 30; ++i) {
        const QString name = QStringLiteral("frame-%1.png").arg(i, 3, 10, QLatin1Char('0'));
        // Frames 0 to 23 are replaced by real images, while 24 to 29 are left as they were and
        // still do not decode.
        QCOMPARE(QImage(out.filePath(name)).isNull(), i >= 24);
    }
    QFile later(out.filePath(QStringLiteral("frame-029.png")));
    QVERIFY(later.open(QIODevice::ReadOnly));
    QCOMPARE(later.readAll(), QByteArray("stale frame-029.png"));
    QVERIFY(!QImage(out.filePath(QStringLiteral("snapshot.png"))).isNull());
    QVERIFY(!QImage(out.filePath(QStringLiteral("window-icon.png"))).isNull());
    QCOMPARE(loadReport(out.filePath(QStringLiteral("runtime.json"))).value(QStringLiteral("frames")).toInt(), 24);
}

void tst_ReviewCapture::outputBelowRegularFile()
{
    makeWindow(QSize(120, 80));
    const QString file = tmp->filePath(QStringLiteral("plain"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    // Exit code 3. The output path cannot be created under a regular file; the checks below
    // require that nothing appears beside it and that the file keeps its bytes.
    QCOMPARE(runReview(file + QStringLiteral("/review")), 3);
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("plain")});
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("keep"));
}

void tst_ReviewCapture::reportPathIsDirectory()
{
    makeWindow(QSize(120, 80));
    const QDir out(tmp->path());
    // runtime.json is a non-empty directory here.
    QVERIFY(out.mkpath(QStringLiteral("runtime.json/inside")));
    // The report cannot replace a directory, so the run exits with 4 after writing all frames and
    // the snapshot, and leaves both directories as they were.
    QCOMPARE(runReview(tmp->path()), 4);
    QCOMPARE(frameFiles(tmp->path()), numberedFrames(24));
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("snapshot.png"))));
    QVERIFY(QFileInfo(out.filePath(QStringLiteral("runtime.json"))).isDir());
    QVERIFY(QFileInfo(out.filePath(QStringLiteral("runtime.json/inside"))).isDir());
}

// A disk that fills up while the report is written: the run must not claim
// success, and the report of the earlier run must survive whole.
void tst_ReviewCapture::reportWriteFails()
{
    // A tiny plain window gives frames far smaller than the report, which
    // carries a long visible text.
    QWidget *w = makeWindow(QSize(40, 30));
    // A 6000-character label puts the report well over the 4096-byte limit, while a 40×30 frame
    // stays far below it.
    add<QLabel>(w, QStringLiteral("lblLong"), QRect(0, 0, 1, 1))->setText(QString(6000, QLatin1Char('x')));
    const QString runtime = tmp->filePath(QStringLiteral("runtime.json"));
    {
        QFile earlier(runtime);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("{\"frames\": 3}\n");
    }

    const qint64 limit = 4096;
    int code = -1;
    {
        // The limit object exists only inside this scope, so the second run below happens without
        // it.
        FileSizeLimit noRoom(limit);
        QVERIFY(noRoom.active);
        code = runReview(tmp->path());
    }

    QCOMPARE(code, 4);
    QCOMPARE(frameFiles(tmp->path()), numberedFrames(24));
    QFile earlier(runtime);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    // The earlier report's 14 bytes must be untouched.
    QCOMPARE(earlier.readAll(), QByteArray("{\"frames\": 3}\n"));
    // Nothing half-written is left beside it either.
    QCOMPARE(QDir(tmp->path()).entryList({QStringLiteral("runtime.json*")}, QDir::Files),
             QStringList{QStringLiteral("runtime.json")});

    // With room on the disk the same run writes the report.
    QCOMPARE(runReview(tmp->path()), 0);
    // Without the limit the report grows past 4096 bytes, which shows that the limit is what made
    // the first run fail.
    QVERIFY(QFileInfo(runtime).size() > limit);
}

// The files of an earlier run in a directory that takes no new file: they
// are rewritten in place, and the run reports success with a fresh report.
void tst_ReviewCapture::readOnlyDirectoryWithEarlierRun()
{
    makeWindow(QSize(120, 80));
    const QString out = tmp->filePath(QStringLiteral("review"));
    QVERIFY(QDir().mkpath(out));
    QStringList earlier = numberedFrames(24);
    // Every file the run will write already exists, with content that is not a valid image.
    earlier << QStringLiteral("runtime.json") << QStringLiteral("snapshot.png");
    for (const QString &name : qAsConst(earlier)) {
        QFile file(out + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"frames\": 3}\n");
    }

    int code = -1;
    {
        ReadOnlyDirectory readOnly(tmp->path(), out);
        // The test is skipped when the process cannot give up the privileges that would let it
        // write past permission bits.
        if (readOnly.cannotDropPrivileges)
            QSKIP("a read-only directory needs a user that permission bits bind");
        QVERIFY(readOnly.active);
        code = runReview(out);
    }
    QCOMPARE(code, 0);
    // No file is added or removed: the listing must equal the 26 earlier names exactly.
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name), earlier);
    const QImage first = loadImage(out + QStringLiteral("/frame-000.png"));
    QCOMPARE(first.size(), QSize(120, 80));
    QCOMPARE(loadImage(out + QStringLiteral("/snapshot.png")), first);
    QVERIFY(!loadImage(out + QStringLiteral("/frame-023.png")).isNull());
    // The rewritten report replaces the old 3 with 24.
    QCOMPARE(loadReport(out + QStringLiteral("/runtime.json")).value(QStringLiteral("frames")).toInt(), 24);
}

void tst_ReviewCapture::outputDirectory_data()
{
    QTest::addColumn<QByteArray>("variable"); // null: unset
    QTest::addColumn<QString>("expected");
    const QString fallback = QDir::currentPath() + QStringLiteral("/brevant-review");
    // Unset falls back to a fixed subdirectory of the current directory.
    QTest::newRow("unset") << QByteArray() << fallback;
    // Taken as it stands, an empty value would put the files into "/".
    QTest::newRow("empty") << QByteArray("") << fallback;
    // A relative path is returned as given, not resolved against the current directory.
    QTest::newRow("relative, as it stands") << QByteArray("out/review") << QStringLiteral("out/review");
    QTest::newRow("absolute") << QByteArray("/srv/review") << QStringLiteral("/srv/review");
}

void tst_ReviewCapture::outputDirectory()
{
    QFETCH(QByteArray, variable);
    if (variable.isNull())
        qunsetenv("BREVANT_REVIEW_OUTPUT");
    else
        qputenv("BREVANT_REVIEW_OUTPUT", variable);
    // QTEST compares the result with the row's "expected" column.
    QTEST(reviewOutputDirectory(), "expected");
}

// The pictures beside the frames are a convenience: when they cannot be
// written the run still succeeds.
void tst_ReviewCapture::unwritableExtraPictures()
{
    QPixmap icon(32, 32);
    icon.fill(Qt::blue);
    makeWindow(QSize(120, 80))->setWindowIcon(QIcon(icon));
    const QDir out(tmp->path());
    // Directories take the names of the two extra pictures, so writing those files fails.
    QVERIFY(out.mkdir(QStringLiteral("snapshot.png")));
    QVERIFY(out.mkdir(QStringLiteral("window-icon.png")));
    QCOMPARE(runReview(tmp->path()), 0);
    QCOMPARE(frameFiles(tmp->path()), numberedFrames(24));
    QVERIFY(QFileInfo(out.filePath(QStringLiteral("snapshot.png"))).isDir());
    // window_icon stays true, so it reflects the window having an icon, not the file being
    // written.
    QCOMPARE(loadReport(out.filePath(QStringLiteral("runtime.json"))).value(QStringLiteral("window_icon")).toBool(),
             true);
}

QTEST_MAIN(tst_ReviewCapture)
#include "tst_reviewcapture.moc"
