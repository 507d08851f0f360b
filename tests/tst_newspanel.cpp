/*
 * Tests applyNewsStyle and builtInNewsHtml against a real QWebView. Each test gets a fresh view
 * inside a host widget, and every request the view makes goes through a recorder that lets none of
 * them out. loadNews applies the style from a resource directory, turns on link delegation, loads
 * the HTML and waits for loadFinished. The tests then read the DOM through QWebElement and
 * evaluated JavaScript. They check the injected style element, heading and summaries, computed
 * sizes and colours, repeated and decomposed input, stylesheet text that must arrive unchanged,
 * and link clicks that must only be delegated.
 */
#include "window/newspanel.h"

#include <QFile>
#include <QFontDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebElement>
#include <QWebElementCollection>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QWidget>

#include <memory>

namespace {

// Records every request that the page makes and lets none of them through.
class RecordingNetwork : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;
    // The URL of every request, in the order the page made them; tests read it directly.
    QList<QUrl> requested;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        // Each URL is recorded before it is replaced, so the list also holds requests that are
        // never answered.
        requested << request.url();
        QNetworkRequest refused(request);
        // The copy's URL becomes about:blank while the operation and body pass through as given,
        // so the base class answers without contacting the requested host.
        refused.setUrl(QUrl(QStringLiteral("about:blank")));
        return QNetworkAccessManager::createRequest(op, refused, data);
    }
};

// The scheme every news link is expected to carry, as in demo:1.
const QString newsUrlScheme = QStringLiteral("demo");

QString readResourceCss()
{
    QFile file(QStringLiteral(":/sarnova_tesmire/news.css"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString linkWithoutSummary(int n)
{
    // The one argument fills all three %1 places, so n = 4 gives href demo:4, date 14/10 and a
    // title ending in 4. The item has no news-summary span.
    return QStringLiteral("<li><a href='demo:%1'><span class='date'>1%1/10</span>"
                          "<span class='title'>Tin số %1</span></a></li>")
        .arg(n);
}

} // namespace

// init runs before every slot and cleanup after it, so each test starts from a new view that has
// not been styled.
class TestNewsPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void styleAttemptedBeforeAnyLoad();
    void builtInPageIsStyled();
    void computedStyles();
    void secondInjectionChangesNothing();
    void missingSummariesAreAdded();
    void decomposedTextEndsComposed();
    void emptyStyleSheetStillAddsStructure();
    void awkwardStyleSheetArrivesIntact();
    void linkClickIsDelegated_data();
    void linkClickIsDelegated();
    void pageTouchesNoNetwork();

private:
    // Styles the view with the given resource directory, delegates links and
    // loads html the way start-up does; returns once the load has finished.
    bool loadNews(const QString &html, const QString &resourceDir = QStringLiteral(":/sarnova_tesmire"));
    QVariant evaluate(const QString &script) const;
    QWebFrame *frame() const { return view->page()->mainFrame(); }

    // Owns the whole widget tree: view is its child and network is parented to view, so resetting
    // host deletes all three.
    std::unique_ptr<QWidget> host;
    QWebView *view = nullptr;
    RecordingNetwork *network = nullptr;
};

void TestNewsPanel::initTestCase()
{
    const QString tahoma = QStringLiteral(":/data/Res/UI_CASMERIN/TAHOMABD.TTF");
    // The font is registered only when that resource exists; nothing here fails when it is absent.
    if (QFile::exists(tahoma))
        QFontDatabase::addApplicationFont(tahoma);
}

void TestNewsPanel::init()
{
    // A new host and view for every test, so properties such as newsStyleAttempted never carry
    // over from an earlier test.
    host = std::make_unique<QWidget>();
    host->resize(450, 175);
    view = new QWebView(host.get());
    view->setGeometry(0, 0, 450, 175);
    network = new RecordingNetwork(view);
    view->page()->setNetworkAccessManager(network);
}

void TestNewsPanel::cleanup()
{
    host.reset();
    // The raw pointers are cleared once host.reset() has deleted what they point to.
    view = nullptr;
    network = nullptr;
}

bool TestNewsPanel::loadNews(const QString &html, const QString &resourceDir)
{
    // The style is applied before setHtml so that this load is the one styled. Delegating all
    // links makes a click emit linkClicked instead of navigating.
    applyNewsStyle(view, resourceDir);
    view->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    QSignalSpy finished(view, &QWebView::loadFinished);
    view->setHtml(html, QUrl());
    // The spy exists before setHtml, so a loadFinished emitted during that call is already
    // counted; only otherwise does it wait, for up to 10 seconds.
    return !finished.isEmpty() || finished.wait(10000);
}

QVariant TestNewsPanel::evaluate(const QString &script) const
{
    return frame()->evaluateJavaScript(script);
}

void TestNewsPanel::styleAttemptedBeforeAnyLoad()
{
    // A fresh view has no such property until applyNewsStyle runs, and the property appears
    // without any page being loaded.
    QVERIFY(!view->property("newsStyleAttempted").isValid());
    applyNewsStyle(view, QStringLiteral(":/sarnova_tesmire"));
    QCOMPARE(view->property("newsStyleAttempted"), QVariant(true));

    // The page is transparent and the view does not claim to paint opaquely.
    const QPalette palette = view->page()->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Base must be fully transparent with a solid pattern in every colour group, so the page
        // fills its background with nothing visible.
        QCOMPARE(palette.brush(group, QPalette::Base).color(), QColor(Qt::transparent));
        QCOMPARE(palette.brush(group, QPalette::Base).style(), Qt::SolidPattern);
    }
    QVERIFY(!view->testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(frame()->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
    QCOMPARE(frame()->scrollBarPolicy(Qt::Horizontal), Qt::ScrollBarAlwaysOff);
}

void TestNewsPanel::builtInPageIsStyled()
{
    const QString css = readResourceCss();
    // Pins the stylesheet's exact UTF-8 length, so an edited, empty or unreadable resource fails
    // here before its text is compared below.
    QCOMPARE(css.toUtf8().size(), 1574);

    QVERIFY(loadNews(builtInNewsHtml()));
    QCOMPARE(view->property("newsStyleAttempted"), QVariant(true));

    // Exactly one style element, holding the resource text verbatim and placed in HEAD.
    QCOMPARE(evaluate(QStringLiteral("document.querySelectorAll('#sarnova-news-style').length")).toInt(), 1);
    QCOMPARE(evaluate(QStringLiteral("document.getElementById('sarnova-news-style').textContent")).toString(), css);
    QCOMPARE(evaluate(QStringLiteral("document.getElementById('sarnova-news-style').parentNode.tagName")).toString(),
             QStringLiteral("HEAD"));

    QCOMPARE(frame()->findAllElements(QStringLiteral(".sarnova-heading")).count(), 1);
    // body.firstChild counts text nodes too, so the heading must come first with no whitespace
    // before it.
    QVERIFY(evaluate(QStringLiteral("document.body.firstChild === document.querySelector('.sarnova-heading')"))
                .toBool());
    const QWebElement heading = frame()->findFirstElement(QStringLiteral(".sarnova-heading"));
    QCOMPARE(heading.toInnerXml(), QStringLiteral("TIN TỨC GIANG HỒ<span>TIN MỚI</span>"));
    QCOMPARE(heading.findFirst(QStringLiteral("span")).toPlainText(), QStringLiteral("TIN MỚI"));

    const QWebElementCollection links = frame()->findAllElements(QStringLiteral("li a"));
    QCOMPARE(links.count(), 3);
    const QStringList dates = {QStringLiteral("20/11"), QStringLiteral("19/11"), QStringLiteral("18/11")};
    const QStringList titles = {QStringLiteral("Khai mở chiến trường Sarnova"),
                                QStringLiteral("Sự kiện tranh bá orvath"),
                                QStringLiteral("Cẩm nang tân thủ xuất chiến")};
    const QStringList summaries = {QStringLiteral("Sẵn sàng bước vào chiến trường mới."),
                                   QStringLiteral("Tham gia sự kiện, nhận quà và vinh danh."),
                                   QStringLiteral("Chuẩn bị trang bị và hành trang xuất chiến.")};
    for (int i = 0; i < links.count(); ++i) {
        const QWebElementCollection inLink = links.at(i).findAll(QStringLiteral(".news-summary"));
        QCOMPARE(inLink.count(), 1);
        QCOMPARE(inLink.at(0).toPlainText(), summaries.at(i));
        // Links keep their order: the i-th link points to demo:i+1.
        QCOMPARE(links.at(i).attribute(QStringLiteral("href")), QStringLiteral("demo:%1").arg(i + 1));

        // Date, title and summary, in that order, are the link's only children.
        QStringList childClasses;
        // QWebElement's firstChild and nextSibling step over elements only, so text between the
        // spans never enters the list.
        for (QWebElement child = links.at(i).firstChild(); !child.isNull(); child = child.nextSibling())
            childClasses << child.attribute(QStringLiteral("class"));
        QCOMPARE(childClasses, (QStringList{QStringLiteral("date"), QStringLiteral("title"),
                                            QStringLiteral("news-summary")}));
        QCOMPARE(links.at(i).findFirst(QStringLiteral(".date")).toPlainText(), dates.at(i));
        QCOMPARE(links.at(i).findFirst(QStringLiteral(".title")).toPlainText(), titles.at(i));
    }

    QVERIFY(frame()->toPlainText().contains(QStringLiteral("Khai mở")));
    QCOMPARE(frame()->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
    QCOMPARE(frame()->scrollBarPolicy(Qt::Horizontal), Qt::ScrollBarAlwaysOff);
}

void TestNewsPanel::computedStyles()
{
    // The host is shown so the page is laid out; computed heights and element geometry need a real
    // layout.
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QVERIFY(loadNews(builtInNewsHtml()));

    const auto computed = [this](const QString &selector, const QString &property) {
        return frame()->findFirstElement(selector).styleProperty(property, QWebElement::ComputedStyle);
    };
    QCOMPARE(computed(QStringLiteral(".sarnova-heading"), QStringLiteral("height")), QStringLiteral("24px"));
    // Accepts either spelling of a bold weight and prints the actual value on failure.
    QVERIFY2(QStringList({QStringLiteral("bold"), QStringLiteral("700")})
                 .contains(computed(QStringLiteral(".sarnova-heading"), QStringLiteral("font-weight"))),
             qPrintable(computed(QStringLiteral(".sarnova-heading"), QStringLiteral("font-weight"))));
    QCOMPARE(computed(QStringLiteral("ul"), QStringLiteral("list-style-type")), QStringLiteral("none"));
    QCOMPARE(computed(QStringLiteral("li"), QStringLiteral("height")), QStringLiteral("43px"));
    QCOMPARE(computed(QStringLiteral("li a"), QStringLiteral("color")), QStringLiteral("rgb(246, 233, 209)"));
    // rgba with alpha 0 means the body paints no background colour.
    QCOMPARE(computed(QStringLiteral("body"), QStringLiteral("background-color")), QStringLiteral("rgba(0, 0, 0, 0)"));

    // The heading's own box, measured by the layout rather than the style.
    QCOMPARE(frame()->findFirstElement(QStringLiteral(".sarnova-heading")).geometry().height(), 24);
    // 43 px of content and the 1 px bottom border.
    QCOMPARE(frame()->findFirstElement(QStringLiteral("li")).geometry().height(), 44);
}

void TestNewsPanel::secondInjectionChangesNothing()
{
    QVERIFY(loadNews(builtInNewsHtml()));
    const QString once = frame()->toHtml();

    // Emitting loadFinished again, with either result, must leave the markup as it was. A repeat
    // must add no second style element, heading or summary.
    emit view->loadFinished(true);
    QCOMPARE(frame()->toHtml(), once);
    emit view->loadFinished(false);
    QCOMPARE(frame()->toHtml(), once);

    // Loading the page anew restyles it to the same document.
    QSignalSpy finished(view, &QWebView::loadFinished);
    view->setHtml(builtInNewsHtml(), QUrl());
    QVERIFY(!finished.isEmpty() || finished.wait(10000));
    QCOMPARE(frame()->toHtml(), once);
}

void TestNewsPanel::missingSummariesAreAdded()
{
    // Items 1, 2 and 4 have no summary. Item 3 already has one, which must be kept as it is.
    const QString html = QStringLiteral("<html><head></head><body><ul>") + linkWithoutSummary(1)
        + linkWithoutSummary(2)
        + QStringLiteral("<li><a href='demo:3'><span class='title'>Có tóm tắt</span>"
                         "<span class='news-summary'>Tóm tắt sẵn có</span></a></li>")
        + linkWithoutSummary(4) + QStringLiteral("</ul></body></html>");
    QVERIFY(loadNews(html));

    const QString generic = QStringLiteral("Xem chi tiết tin tức →");
    const QWebElementCollection links = frame()->findAllElements(QStringLiteral("li a"));
    QCOMPARE(links.count(), 4);
    for (int i = 0; i < links.count(); ++i) {
        const QWebElementCollection inLink = links.at(i).findAll(QStringLiteral(".news-summary"));
        QCOMPARE(inLink.count(), 1);
        // Index 2 is the third link, the one with its own summary; every other link gets the
        // generic text.
        QCOMPARE(inLink.at(0).toPlainText(), i == 2 ? QStringLiteral("Tóm tắt sẵn có") : generic);
        // Added as the link's last child.
        QVERIFY(inLink.at(0) == links.at(i).lastChild());
    }
    // A repeated loadFinished adds no summaries: the count stays at one per link.
    emit view->loadFinished(true);
    QCOMPARE(frame()->findAllElements(QStringLiteral(".news-summary")).count(), 4);
}

void TestNewsPanel::decomposedTextEndsComposed()
{
    // NFD splits accented letters into base letters plus combining marks. The inequality confirms
    // the built-in page has such letters to split.
    const QString decomposed = builtInNewsHtml().normalized(QString::NormalizationForm_D);
    QVERIFY(decomposed != builtInNewsHtml());
    QVERIFY(loadNews(decomposed));

    const QWebElementCollection texts = frame()->findAllElements(QStringLiteral("li .title,li .date,.news-summary"));
    // Nine elements: the date and the title of each of the three items, plus their three
    // summaries.
    QCOMPARE(texts.count(), 9);
    for (const QWebElement &element : texts) {
        const QString text = element.toPlainText();
        // Text equals its NFC form only if it is already composed, so every visible text must be
        // composed after loading.
        QCOMPARE(text, text.normalized(QString::NormalizationForm_C));
    }
    QCOMPARE(frame()->findFirstElement(QStringLiteral("li .title")).toPlainText(),
             QStringLiteral("Khai mở chiến trường Sarnova"));
    QCOMPARE(frame()->findFirstElement(QStringLiteral(".news-summary")).toPlainText(),
             QStringLiteral("Sẵn sàng bước vào chiến trường mới."));
}

void TestNewsPanel::emptyStyleSheetStillAddsStructure()
{
    // An empty temporary directory holds no news.css, so the stylesheet cannot be read.
    QTemporaryDir noCss;
    QVERIFY(noCss.isValid());
    QVERIFY(loadNews(QStringLiteral("<html><head></head><body><ul>") + linkWithoutSummary(1)
                         + QStringLiteral("</ul></body></html>"),
                     noCss.path()));

    QCOMPARE(view->property("newsStyleAttempted"), QVariant(true));
    // The style element is still inserted, just empty, and the heading and generic summary are
    // added as they are with a stylesheet.
    QCOMPARE(evaluate(QStringLiteral("document.querySelectorAll('#sarnova-news-style').length")).toInt(), 1);
    QCOMPARE(evaluate(QStringLiteral("document.getElementById('sarnova-news-style').textContent")).toString(),
             QString());
    QCOMPARE(frame()->findAllElements(QStringLiteral(".sarnova-heading")).count(), 1);
    QCOMPARE(frame()->findFirstElement(QStringLiteral("li a .news-summary")).toPlainText(),
             QStringLiteral("Xem chi tiết tin tức →"));
    QCOMPARE(frame()->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
}

void TestNewsPanel::awkwardStyleSheetArrivesIntact()
{
    // Quotes, backslashes, line ends of every kind (U+2028 and U+2029 too),
    // markup and placeholders must all reach the style element unchanged.
    const QString css = QStringLiteral("li:before{content:'\"\\\\';}\r\n/* %1 %2 </style> */\n")
        + QChar(0x2028) + QStringLiteral("li{color:#f6e9d1}") + QChar(0x2029) + QStringLiteral("\r");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("news.css")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(css.toUtf8());
    file.close();

    QVERIFY(loadNews(builtInNewsHtml(), dir.path()));
    // The file is written as UTF-8 and compared with the element's textContent, so a change to any
    // single character fails.
    QCOMPARE(evaluate(QStringLiteral("document.getElementById('sarnova-news-style').textContent")).toString(), css);
    QCOMPARE(frame()->findAllElements(QStringLiteral(".sarnova-heading")).count(), 1);
}

void TestNewsPanel::linkClickIsDelegated_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("realMouse");
    // Each of the three items is clicked once with the real mouse and once by script, six rows in
    // all.
    for (int item = 1; item <= 3; ++item) {
        QTest::addRow("mouse, item %d", item) << item << true;
        QTest::addRow("script, item %d", item) << item << false;
    }
}

void TestNewsPanel::linkClickIsDelegated()
{
    QFETCH(int, item);
    QFETCH(bool, realMouse);

    // A real mouse click needs the window shown and the page laid out, so that the link's geometry
    // is valid.
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QVERIFY(loadNews(builtInNewsHtml()));
    const QString before = frame()->toHtml();
    const QUrl urlBefore = frame()->url();

    QSignalSpy clicked(view, &QWebView::linkClicked);
    QSignalSpy started(view, &QWebView::loadStarted);
    QWebElement link = frame()->findAllElements(QStringLiteral("li a")).at(item - 1);
    QVERIFY(!link.isNull());
    if (realMouse) {
        const QRect box = link.geometry();
        QVERIFY(box.isValid());
        // Clicks at the centre of the link's box.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, box.center());
    } else {
        link.evaluateJavaScript(QStringLiteral("this.click()"));
    }
    // linkClicked may already have fired during the click; only otherwise does it wait, for up to
    // 2 s. The further 50 ms lets a second signal or a load start arrive before the counts are
    // checked.
    if (clicked.isEmpty())
        QVERIFY(clicked.wait(2000));
    QTest::qWait(50);

    QCOMPARE(clicked.count(), 1);
    const QUrl target = clicked.at(0).at(0).toUrl();
    QCOMPARE(target.scheme(), newsUrlScheme);
    QCOMPARE(target.toString(), QStringLiteral("demo:%1").arg(item));
    // No load started, and neither the URL nor the markup changed: the click was reported, not
    // followed.
    QCOMPARE(started.count(), 0);
    QCOMPARE(frame()->url(), urlBefore);
    QCOMPARE(frame()->toHtml(), before);
}

void TestNewsPanel::pageTouchesNoNetwork()
{
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QVERIFY(loadNews(builtInNewsHtml()));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                      frame()->findFirstElement(QStringLiteral("li a")).geometry().center());
    QTest::qWait(50);
    // On failure, prints the first recorded URL.
    QVERIFY2(network->requested.isEmpty(),
             qPrintable(QStringLiteral("requests: %1").arg(network->requested.value(0).toString())));

    // The recorder does see what a page asks for (it answers with nothing).
    QSignalSpy finished(view, &QWebView::loadFinished);
    // An image on a loopback address forces a request. Seeing it recorded shows that the empty
    // list above is a real result. The recorder answers with about:blank, so no connection is
    // made.
    view->setHtml(QStringLiteral("<img src='http://127.0.0.1:59999/x.png'>"), QUrl());
    QVERIFY(!finished.isEmpty() || finished.wait(10000));
    QVERIFY(!network->requested.isEmpty());
}

// QTEST_MAIN creates a full application, which the widgets and the web view need.
QTEST_MAIN(TestNewsPanel)
#include "tst_newspanel.moc"
