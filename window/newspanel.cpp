#include "window/newspanel.h"

#include <QBrush>
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPalette>
#include <QVariant>
#include <QWebElement>
#include <QWebElementCollection>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {

// Puts the style sheet into the page (one style element, reused), adds the
// panel heading and gives every link without a summary a generic one. %1 is
// a JSON array holding the style-sheet text, so any quotes, backslashes and
// line breaks in it arrive intact. Running it again changes nothing further.
const char newsStyleScript[] =
    "(function(){var s=document.getElementById('sarnova-news-style');if(!s){s=document.createElement('style');"
    "s.id='sarnova-news-style';document.getElementsByTagName('head')[0].appendChild(s);}s.textContent=%1[0];"
    "if(!document.querySelector('.sarnova-heading')){var h=document.createElement('div');h.className='sarnova-heading';"
    "h.innerHTML='TIN TỨC GIANG HỒ<span>TIN MỚI</span>';document.body.insertBefore(h,document.body.firstChild);}"
    "var links=document.querySelectorAll('li a');for(var i=0;i<links.length;i++){"
    "if(!links[i].querySelector('.news-summary')){var detail=document.createElement('span');"
    "detail.className='news-summary';detail.textContent='Xem chi tiết tin tức →';links[i].appendChild(detail);}}})();";

// Restyles the page that the view holds; connected to every finished load.
class NewsStyleInjector
{
public:
    NewsStyleInjector(QWebView *view, const QString &newsCss)
        : view(view)
        , newsCss(newsCss)
    {
    }

    void operator()() const
    {
        view->setProperty("newsStyleAttempted", true);

        QJsonArray cssArray;
        cssArray.append(newsCss);
        // JSON leaves U+2028 and U+2029 raw, but this engine's script parser
        // takes them for line ends inside a string literal and would reject
        // the whole script; escape them so any style-sheet text gets through.
        QString cssLiteral = QString::fromUtf8(QJsonDocument(cssArray).toJson(QJsonDocument::Compact));
        cssLiteral.replace(QChar(0x2028), QLatin1String("\\u2028"));
        cssLiteral.replace(QChar(0x2029), QLatin1String("\\u2029"));

        QWebFrame *frame = view->page()->mainFrame();
        frame->evaluateJavaScript(QString::fromUtf8(newsStyleScript).arg(cssLiteral));

        // Texts written in decomposed form would show their accents as loose
        // marks in some fonts; compose them.
        const QWebElementCollection texts = frame->findAllElements(QStringLiteral("li .title,li .date,.news-summary"));
        for (QWebElement element : texts)
            element.setPlainText(element.toPlainText().normalized(QString::NormalizationForm_C));

        frame->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
        frame->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
    }

private:
    QWebView *view;
    QString newsCss;
};

} // namespace

QString builtInNewsHtml()
{
    return QStringLiteral(
        "<html><head><meta charset='utf-8'></head><body><ul>"
        "<li><a href='demo:1'><span class='date'>20/11</span><span class='title'>Khai mở chiến trường Sarnova</span>"
        "<span class='news-summary'>Sẵn sàng bước vào chiến trường mới.</span></a></li>"
        "<li><a href='demo:2'><span class='date'>19/11</span><span class='title'>Sự kiện tranh bá orvath</span>"
        "<span class='news-summary'>Tham gia sự kiện, nhận quà và vinh danh.</span></a></li>"
        "<li><a href='demo:3'><span class='date'>18/11</span><span class='title'>Cẩm nang tân thủ xuất chiến</span>"
        "<span class='news-summary'>Chuẩn bị trang bị và hành trang xuất chiến.</span></a></li>"
        "</ul></body></html>");
}

void applyNewsStyle(QWebView *view, const QString &resourceDir)
{
    // A transparent page over a view that does not paint opaquely lets the
    // window's artwork show through the panel.
    QPalette palette = view->page()->palette();
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::transparent));
    view->page()->setPalette(palette);
    view->setAttribute(Qt::WA_OpaquePaintEvent, false);

    // A missing style sheet leaves the text empty: the page is then restyled
    // without it but still gets its heading and summaries.
    QString newsCss;
    QFile cssFile(resourceDir + QStringLiteral("/news.css"));
    if (cssFile.open(QIODevice::ReadOnly))
        newsCss = QString::fromUtf8(cssFile.readAll());

    const NewsStyleInjector injectNewsStyle(view, newsCss);
    QObject::connect(view, &QWebView::loadFinished, view, injectNewsStyle);
    injectNewsStyle();
}
