/*
 * Tests DemoWindow, a frameless, translucent top-level window that can be dragged by a left press
 * on any area that is not a control. init places a label, a progress bar, a push button, a radio
 * button and a web view with an inner child at fixed positions, and child() finds them by object
 * name. Most events go through send(), which delivers a QMouseEvent with sendEvent, so the
 * window's filter sees it before the target. A PressRecorder on the target shows whether a press
 * got through. Drag state carries over from event to event: a press sets it, moves act on it, and
 * a release or a move without the left button clears it.
 */
#include "window/demowindow.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWebView>
#include <QtTest>

// Counts the mouse presses that reach a widget (application-wide filters,
// such as the window's, run before it).
class PressRecorder : public QObject
{
public:
    int presses = 0;

protected:
    // Object filters run after the application-wide ones, so a press that the window consumes
    // leaves presses at 0. Returning false lets every event go on to the widget.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

// Drives the window's application-wide drag filter with synthetic mouse
// events, delivered the way the verification run delivers them.
class DemoWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void framelessAndTranslucent();
    void leftPressStartsDragOnPassiveArea_data();
    void leftPressStartsDragOnPassiveArea();
    void pressesThatNeverDrag_data();
    void pressesThatNeverDrag();
    void buttonKeepsItsClick();
    void moveWithoutButtonsIsNotConsumed();
    void moveWithoutLeftButtonEndsDrag();
    void otherTopLevelWindowNeverMovesMainWindow();
    void realEventPathMovesWindow();
    void filterRemovedWithWindow();

private:
    // The name "window" maps to the window itself. Any other name is looked up recursively, so
    // inWeb is found inside the web view.
    QWidget *child(const QString &name) const;
    // This overload takes the global position separately, so a drag can move the pointer while the
    // local position stays fixed.
    void send(QWidget *target, QEvent::Type type, const QPoint &local, const QPoint &global,
              Qt::MouseButton button, Qt::MouseButtons buttons);
    // This overload derives the global position from the target's current place on screen.
    void send(QWidget *target, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
              Qt::MouseButtons buttons);

    DemoWindow *window = nullptr;
};

void DemoWindowTest::init()
{
    window = new DemoWindow;
    window->resize(960, 640);
    auto *central = new QWidget(window);
    central->setObjectName("central");
    window->setCentralWidget(central);

    auto *label = new QLabel(QStringLiteral("Đang kiểm tra dữ liệu…"), central);
    label->setObjectName("label");
    label->setGeometry(424, 425, 391, 19);
    auto *bar = new QProgressBar(central);
    bar->setObjectName("bar");
    bar->setGeometry(424, 452, 450, 9);
    auto *button = new QPushButton(QStringLiteral("Bắt Đầu"), central);
    button->setObjectName("button");
    button->setGeometry(403, 528, 181, 42);
    auto *radio = new QRadioButton(QStringLiteral("CỬA SỔ GAME LỚN"), central);
    radio->setObjectName("radio");
    radio->setGeometry(439, 402, 188, 26);
    auto *web = new QWebView(central);
    web->setObjectName("web");
    web->setGeometry(422, 186, 450, 175);
    // Stands for whatever the web view may host inside itself.
    auto *inWeb = new QWidget(web);
    inWeb->setObjectName("inWeb");
    inWeb->setGeometry(10, 10, 50, 50);

    // The known starting position lets each test compare window->pos() before and after.
    window->move(100, 80);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void DemoWindowTest::cleanup()
{
    delete window;
    window = nullptr;
}

QWidget *DemoWindowTest::child(const QString &name) const
{
    if (name == QLatin1String("window"))
        return window;
    return window->findChild<QWidget *>(name);
}

void DemoWindowTest::send(QWidget *target, QEvent::Type type, const QPoint &local,
                          const QPoint &global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event lives on the stack. sendEvent is synchronous, so all filters and the target have
    // seen it before send() returns.
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void DemoWindowTest::send(QWidget *target, QEvent::Type type, const QPoint &local,
                          Qt::MouseButton button, Qt::MouseButtons buttons)
{
    send(target, type, local, target->mapToGlobal(local), button, buttons);
}

void DemoWindowTest::framelessAndTranslucent()
{
    QCOMPARE(window->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(window->isWindow());
    QVERIFY(!window->parent());
}

void DemoWindowTest::leftPressStartsDragOnPassiveArea_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("label") << "label";
    QTest::newRow("progress bar") << "bar";
    QTest::newRow("empty area") << "central";
    QTest::newRow("window itself") << "window";
}

void DemoWindowTest::leftPressStartsDragOnPassiveArea()
{
    QFETCH(QString, target);
    QWidget *widget = child(target);
    QVERIFY(widget);
    const QPoint start = window->pos();
    const QPoint at(3, 3);
    // Computed once, before any move. Later positions are given relative to this point, so each
    // expected window position is the start plus the pointer's offset from the press.
    const QPoint pressedAt = widget->mapToGlobal(at);
    PressRecorder recorder;
    widget->installEventFilter(&recorder);

    // The press is consumed: the widget under the pointer never sees it.
    send(widget, QEvent::MouseButtonPress, at, pressedAt, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(recorder.presses, 0);
    send(widget, QEvent::MouseMove, at, pressedAt + QPoint(35, 24), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window->pos(), start + QPoint(35, 24));
    // The offset is fixed at the press: the window follows the pointer, not the sum of moves.
    send(widget, QEvent::MouseMove, at, pressedAt + QPoint(-7, 5), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window->pos(), start + QPoint(-7, 5));

    // The release ends the drag and still reaches the widget.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(pressedAt), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // The release is passed straight to eventFilter so its return value can be read: false means
    // it is not consumed.
    QVERIFY(!window->eventFilter(widget, &release));
    // The left button is still reported as held, yet the window stays put, so the release cleared
    // the drag.
    send(widget, QEvent::MouseMove, at, pressedAt + QPoint(50, 50), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window->pos(), start + QPoint(-7, 5));
}

void DemoWindowTest::pressesThatNeverDrag_data()
{
    QTest::addColumn<QString>("target");
    // Stored as an int and converted back to Qt::MouseButton below.
    QTest::addColumn<int>("button");
    QTest::newRow("push button") << "button" << int(Qt::LeftButton);
    QTest::newRow("radio button") << "radio" << int(Qt::LeftButton);
    QTest::newRow("web view") << "web" << int(Qt::LeftButton);
    QTest::newRow("inside web view") << "inWeb" << int(Qt::LeftButton);
    QTest::newRow("right on label") << "label" << int(Qt::RightButton);
    QTest::newRow("middle on empty area") << "central" << int(Qt::MiddleButton);
}

void DemoWindowTest::pressesThatNeverDrag()
{
    QFETCH(QString, target);
    QFETCH(int, button);
    QWidget *widget = child(target);
    QVERIFY(widget);
    const QPoint start = window->pos();
    const auto mouseButton = Qt::MouseButton(button);
    PressRecorder recorder;
    widget->installEventFilter(&recorder);

    send(widget, QEvent::MouseButtonPress, QPoint(5, 5), mouseButton, mouseButton);
    // A count of 1 means the filter let the press through, so no drag began.
    QCOMPARE(recorder.presses, 1);
    // The left button is added to the held buttons, so even a move that looks like a left drag
    // must not move the window without a starting press.
    send(widget, QEvent::MouseMove, QPoint(40, 29), Qt::NoButton, mouseButton | Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, QPoint(40, 29), mouseButton, Qt::NoButton);
    QCOMPARE(window->pos(), start);
}

void DemoWindowTest::buttonKeepsItsClick()
{
    auto *button = qobject_cast<QPushButton *>(child("button"));
    auto *radio = qobject_cast<QRadioButton *>(child("radio"));
    // Counts clicked signals, so a button whose press or release was swallowed would report 0.
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(radio, Qt::LeftButton);
    QVERIFY(radio->isChecked());
}

void DemoWindowTest::moveWithoutButtonsIsNotConsumed()
{
    const QPoint start = window->pos();
    QWidget *label = child("label");
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 5), QPointF(label->mapToGlobal(QPoint(20, 5))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // With no drag started and no button held, the filter must return false and leave the window
    // where it is.
    QVERIFY(!window->eventFilter(label, &move));
    QCOMPARE(window->pos(), start);
}

void DemoWindowTest::moveWithoutLeftButtonEndsDrag()
{
    QWidget *label = child("label");
    const QPoint start = window->pos();
    // Starts a drag from the label. The move that follows, with no buttons held, must end it
    // without moving the window.
    send(label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    // The button was let go somewhere we did not see: this move ends the drag...
    send(label, QEvent::MouseMove, QPoint(30, 30), Qt::NoButton, Qt::NoButton);
    QCOMPARE(window->pos(), start);
    // ...so a later move with the button held does not resume it.
    send(label, QEvent::MouseMove, QPoint(60, 60), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window->pos(), start);
}

void DemoWindowTest::otherTopLevelWindowNeverMovesMainWindow()
{
    // The dialog has the main window as its parent but is a separate top-level window. Presses
    // inside it must not move either window.
    QDialog dialog(window);
    auto *inside = new QLabel(QStringLiteral("CỬA SỔ GAME"), &dialog);
    dialog.resize(200, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = window->pos();
    const QPoint dialogStart = dialog.pos();

    send(inside, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    send(inside, QEvent::MouseMove, QPoint(40, 40), Qt::NoButton, Qt::LeftButton);
    send(inside, QEvent::MouseButtonRelease, QPoint(40, 40), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(window->pos(), start);
    QCOMPARE(dialog.pos(), dialogStart);

    // A drag of the main window is not continued by the dialog's events either.
    send(child("label"), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    send(inside, QEvent::MouseMove, QPoint(80, 80), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window->pos(), start);
    send(child("label"), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
}

void DemoWindowTest::realEventPathMovesWindow()
{
    // Through the window system's event path rather than sendEvent: the
    // application picks the widget under the pointer (the label).
    QWindow *handle = window->windowHandle();
    // QTest on the window handle takes window-local points, so the label's (5, 5) is mapped into
    // window coordinates.
    const QPoint onLabel = child("label")->mapTo(window, QPoint(5, 5));
    const QPoint start = window->pos();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, onLabel);
    QTest::mouseMove(handle, onLabel + QPoint(35, 24));
    // The window followed the pointer, which is over the same point of it again.
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, onLabel);
    QCOMPARE(window->pos(), start + QPoint(35, 24));
}

void DemoWindowTest::filterRemovedWithWindow()
{
    // The window is deleted first, so cleanup later deletes a null pointer, which does nothing.
    delete window;
    window = nullptr;
    // Events after the window is gone must not reach a dangling filter.
    QLabel stray(QStringLiteral("stray"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // There are no checks: the test passes if this delivery returns normally after the window and
    // its filter are gone.
    QCoreApplication::sendEvent(&stray, &press);
}

QTEST_MAIN(DemoWindowTest)
#include "tst_demowindow.moc"
