#include "window/demowindow.h"

#include "review/reviewcapture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWebView>

DemoWindow::DemoWindow()
    : QMainWindow(nullptr, Qt::WindowFlags())
    , dragging(false)
    , dragOffset(0, 0)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    QCoreApplication::instance()->installEventFilter(this);
    setupReviewMode(this);
}

DemoWindow::~DemoWindow()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool DemoWindow::eventFilter(QObject *watched, QEvent *event)
{
    // This runs for every event of the application: reject everything that
    // is not a widget of this window before looking at the event at all.
    if (!watched || !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        dragging = false;
        break; // the release itself always reaches its widget
    case QEvent::MouseMove:
        if (dragging) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() & Qt::LeftButton) {
                move(mouse->globalPos() - dragOffset);
                return true;
            }
            dragging = false; // the button was released outside our sight
        }
        break;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // Buttons keep their clicks, and the news panel its links and scrolling.
        if (qobject_cast<QAbstractButton *>(watched))
            return QObject::eventFilter(watched, event);
        if (qobject_cast<QWebView *>(watched) || watched->inherits("QWebView"))
            return QObject::eventFilter(watched, event);
        for (QObject *current = watched; current != this; current = current->parent()) {
            if (qobject_cast<QWebView *>(current))
                return false;
            if (!current->parent())
                break;
        }
        dragging = true;
        dragOffset = mouse->globalPos() - frameGeometry().topLeft();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
