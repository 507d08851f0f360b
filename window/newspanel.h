#ifndef SARNOVA_NEWSPANEL_H
#define SARNOVA_NEWSPANEL_H

#include <QString>

class QWebView;

// The built-in news page: three items, each a link with a date, a title and
// a summary. It needs nothing from outside; its links use the demo: scheme.
QString builtInNewsHtml();

// Makes the view's page transparent and restyles every page it finishes
// loading with resourceDir + "/news.css" (read once, now). The current page
// is restyled at once.
void applyNewsStyle(QWebView *view, const QString &resourceDir);

#endif // SARNOVA_NEWSPANEL_H
