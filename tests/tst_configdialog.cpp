/*
 * Tests openConfigDialog against a fresh window that has an icon, the form's two size radio
 * buttons and an animated backdrop frame. Each test goes through run(), which queues a zero-delay
 * timer and then calls openConfigDialog. The timer fires inside the dialog's modal loop, records
 * what the dialog showed into an Opened, and hands the dialog to a callback that clicks, closes or
 * rejects it. After the call returns, the tests check the recorded state, whether the dialog is
 * gone, and what ended up in the radio buttons and in animFrame->fixedTimeMs.
 */
#include "backdrop/animatedframe.h"
#include "window/configdialog.h"
#include "window/updaterform.h"
#include "paintcounter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

// What the dialog showed when it opened.
struct Opened
{
    // A QPointer turns null once the dialog is deleted, so opensWithFormState can tell that the
    // dialog no longer exists after openConfigDialog returns.
    QPointer<QDialog> dialog;
    QString title;
    // Compared with the window icon's cacheKey, so the test passes only if the dialog shows the
    // same icon data as the window.
    qint64 iconKey = 0;
    QWidget *parent = nullptr;
    bool modal = false;
    QStringList texts; // of the layout's widgets, top to bottom
    bool largeChecked = false;
    bool smallChecked = false;
    bool boxChecked = false;
};

// Searches every descendant button, not only the layout's, and returns the first one whose text
// matches exactly, or nullptr if none does.
static QAbstractButton *buttonWithText(QDialog *dialog, const QString &text)
{
    const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The window side of the dialog: an icon, the form's two size buttons and
// the backdrop, as the launcher has them.
class TestConfigDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithFormState_data();
    void opensWithFormState();
    void endings_data();
    void endings();
    void acceptRepaintsBackdrop();
    void eachRunBuildsANewDialog();

private:
    // Opens the dialog, lets act() drive it once it is modal, and returns
    // what it showed on opening.
    Opened run(const std::function<void(QDialog *)> &act);

    // All three pointers are rebuilt in init; the radio buttons and the frame are children of
    // window, so they are deleted along with it.
    QWidget *window = nullptr;
    UpdaterForm ui{};
    SarnovaAnimatedFrame *animFrame = nullptr;
};

void TestConfigDialog::init()
{
    window = new QWidget;
    window->resize(960, 640);
    QPixmap iconPixmap(32, 32);
    iconPixmap.fill(QColor(200, 40, 40));
    window->setWindowIcon(QIcon(iconPixmap));
    // Resets every member of the form, so no pointer into the previous test's deleted window
    // survives; only the two size buttons are set again.
    ui = UpdaterForm{};
    ui.rbtnResolution1024 = new QRadioButton(QStringLiteral("1024"), window);
    ui.rbtnResolution800 = new QRadioButton(QStringLiteral("800"), window);
    ui.rbtnResolution1024->setChecked(true);
    // The frame gets the same button rectangle and ring centre as the backdrop geometry test, and
    // fills the whole window.
    animFrame = new SarnovaAnimatedFrame(window, QStringLiteral(":/no-such-artwork.png"),
                                         QColor(QStringLiteral("#edbc74")),
                                         QRectF(645.0, 844.0, 290.0, 68.0), QPointF(365.0, 285.0));
    animFrame->setGeometry(0, 0, 960, 640);
    window->show();
    // Waits for exposure so that activation and painting behave as in a shown window before any
    // dialog opens over it.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestConfigDialog::cleanup()
{
    delete window;
    window = nullptr;
    animFrame = nullptr;
}

// For this to work, openConfigDialog must not return until its dialog ends: the queued lambdas
// fire inside its event loop and capture locals by reference.
Opened TestConfigDialog::run(const std::function<void(QDialog *)> &act)
{
    Opened opened;
    bool acted = false;
    // A zero delay means the lambda runs once events are processed, which here happens within the
    // dialog's modal loop. The window is the context object, so the call is dropped if the window
    // is destroyed first.
    QTimer::singleShot(0, window, [&] {
        QDialog *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // If no modal dialog is active yet, nothing is recorded and acted stays false, which leads
        // to the warning below.
        if (!dialog)
            return;
        opened.dialog = dialog;
        opened.title = dialog->windowTitle();
        opened.iconKey = dialog->windowIcon().cacheKey();
        opened.parent = dialog->parentWidget();
        opened.modal = dialog->isModal();
        if (QLayout *layout = dialog->layout()) {
            // Texts are collected only from a vertical layout. A layout item that is neither a
            // label nor a button, such as a spacer with no widget, adds an empty string, so the
            // list still matches the layout one to one.
            if (qobject_cast<QVBoxLayout *>(layout)) {
                for (int i = 0; i < layout->count(); ++i) {
                    QWidget *w = layout->itemAt(i)->widget();
                    if (auto *label = qobject_cast<QLabel *>(w))
                        opened.texts << label->text();
                    else if (auto *button = qobject_cast<QAbstractButton *>(w))
                        opened.texts << button->text();
                    else
                        opened.texts << QString();
                }
            }
        }
        if (auto *large = buttonWithText(dialog, QStringLiteral("CỬA SỔ GAME LỚN")))
            opened.largeChecked = large->isChecked();
        if (auto *small = buttonWithText(dialog, QStringLiteral("CỬA SỔ GAME NHỎ")))
            opened.smallChecked = small->isChecked();
        if (auto *box = dialog->findChild<QCheckBox *>())
            opened.boxChecked = box->isChecked();
        // Set before act() because act usually closes the dialog.
        acted = true;
        act(dialog);
    });
    // Never hang the test run if the dialog cannot be driven.
    QTimer::singleShot(5000, window, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });

    openConfigDialog(window, ui, animFrame);
    if (!acted)
        qWarning("the settings dialog was not found while it was open");
    return opened;
}

void TestConfigDialog::opensWithFormState_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("fixedTimeMs");
    QTest::addColumn<bool>("boxChecked");

    // A fixedTimeMs of -1 marks a backdrop that animates. In these rows the box is expected to be
    // checked exactly when the frame animates, whatever the size.
    QTest::newRow("large, animating") << true << -1 << true;
    QTest::newRow("small, animating") << false << -1 << true;
    QTest::newRow("large, held at 0") << true << 0 << false;
    QTest::newRow("small, held at 1700") << false << 1700 << false;
}

void TestConfigDialog::opensWithFormState()
{
    QFETCH(bool, large);
    QFETCH(int, fixedTimeMs);
    QFETCH(bool, boxChecked);

    (large ? ui.rbtnResolution1024 : ui.rbtnResolution800)->setChecked(true);
    // Set before opening, since the dialog reports what the frame holds at the moment it opens.
    animFrame->fixedTimeMs = fixedTimeMs;
    const QWidgetList topLevelsBefore = QApplication::topLevelWidgets();

    const Opened opened = run([](QDialog *dialog) { dialog->close(); });

    QCOMPARE(opened.title, QStringLiteral("Cấu Hình · Preview"));
    QCOMPARE(opened.iconKey, window->windowIcon().cacheKey());
    QCOMPARE(opened.parent, window);
    QVERIFY(opened.modal);
    QCOMPARE(opened.texts, QStringList({QStringLiteral("CỬA SỔ GAME"), QStringLiteral("CỬA SỔ GAME LỚN"),
                                        QStringLiteral("CỬA SỔ GAME NHỎ"),
                                        QStringLiteral("Hiệu ứng huyết nguyệt chuyển động"),
                                        QStringLiteral("Đồng ý")}));
    QCOMPARE(opened.largeChecked, large);
    QCOMPARE(opened.smallChecked, !large);
    QCOMPARE(opened.boxChecked, boxChecked);

    // Gone with the handler: no dialog left behind as a window or a child.
    QVERIFY(opened.dialog.isNull());
    // Checks both ways the dialog could linger: as a child of the window, or as an extra top-level
    // widget counted against the earlier snapshot.
    QCOMPARE(window->findChildren<QDialog *>().size(), 0);
    QCOMPARE(QApplication::topLevelWidgets().size(), topLevelsBefore.size());
}

// The four ways a run can end. Only Accept is expected to write the choices back.
enum class Ending { Accept, Close, Reject, Escape };
Q_DECLARE_METATYPE(Ending)

void TestConfigDialog::endings_data()
{
    QTest::addColumn<int>("startMs");
    QTest::addColumn<bool>("chooseSmall");
    QTest::addColumn<bool>("toggleBox");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("expectLarge");
    QTest::addColumn<int>("expectMs");

    // Worked rows: clearing the box and accepting sets 0 whatever the size. Checking it from a
    // hold at 0 sets -1. Closing after a change keeps 1700. Every non-Accept ending leaves the
    // large button checked and fixedTimeMs unchanged.
    QTest::newRow("accept unchanged while animating") << -1 << false << false << Ending::Accept << true << -1;
    QTest::newRow("accept small size") << -1 << true << false << Ending::Accept << false << -1;
    QTest::newRow("accept with box cleared holds at 0") << -1 << false << true << Ending::Accept << true << 0;
    QTest::newRow("accept with box checked resumes") << 0 << false << true << Ending::Accept << true << -1;
    QTest::newRow("accept unchanged while held keeps hold") << 0 << false << false << Ending::Accept << true << 0;
    QTest::newRow("accept small and hold") << -1 << true << true << Ending::Accept << false << 0;
    QTest::newRow("close after changes") << -1 << true << true << Ending::Close << true << -1;
    QTest::newRow("reject after changes") << -1 << true << true << Ending::Reject << true << -1;
    QTest::newRow("escape after changes") << -1 << true << true << Ending::Escape << true << -1;
    QTest::newRow("close while held at 1700") << 1700 << true << true << Ending::Close << true << 1700;
}

void TestConfigDialog::endings()
{
    QFETCH(int, startMs);
    QFETCH(bool, chooseSmall);
    QFETCH(bool, toggleBox);
    QFETCH(Ending, ending);
    QFETCH(bool, expectLarge);
    QFETCH(int, expectMs);

    animFrame->fixedTimeMs = startMs;
    run([&](QDialog *dialog) {
        // toggleBox clicks the checkbox once, so it flips whichever state the dialog opened with.
        if (chooseSmall)
            buttonWithText(dialog, QStringLiteral("CỬA SỔ GAME NHỎ"))->click();
        if (toggleBox)
            dialog->findChild<QCheckBox *>()->click();
        switch (ending) {
        case Ending::Accept:
            buttonWithText(dialog, QStringLiteral("Đồng ý"))->click();
            break;
        case Ending::Close:
            dialog->close();
            break;
        case Ending::Reject:
            dialog->reject();
            break;
        case Ending::Escape:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        }
    });

    // Both buttons are checked, so a write-back that set one button without clearing the other is
    // caught.
    QCOMPARE(ui.rbtnResolution1024->isChecked(), expectLarge);
    QCOMPARE(ui.rbtnResolution800->isChecked(), !expectLarge);
    QCOMPARE(animFrame->fixedTimeMs, expectMs);
}

void TestConfigDialog::acceptRepaintsBackdrop()
{
    // Only the dialog may ask for a repaint here: no ticks.
    animFrame->findChild<QTimer *>()->stop();
    PaintCounter counter;
    animFrame->installEventFilter(&counter);

    run([&](QDialog *dialog) {
        dialog->findChild<QCheckBox *>()->click();
        // Let the window repaint as the dialog takes the activation.
        QTest::qWait(50);
        // Zeroed after the wait so the repaints caused by activation are not counted.
        counter.paints = 0;
        buttonWithText(dialog, QStringLiteral("Đồng ý"))->click();
    });
    // The box started checked, because the frame was animating; clearing it and accepting holds
    // the frame at 0.
    QCOMPARE(animFrame->fixedTimeMs, 0);
    // QTRY_VERIFY keeps processing events until a paint arrives, since repaints are delivered
    // through the event loop after run returns.
    QTRY_VERIFY(counter.paints > 0);
}

void TestConfigDialog::eachRunBuildsANewDialog()
{
    // A choice left in one run's dialog without accepting it does not
    // carry over into the next.
    run([](QDialog *dialog) {
        buttonWithText(dialog, QStringLiteral("CỬA SỔ GAME NHỎ"))->click();
        dialog->findChild<QCheckBox *>()->click();
        dialog->close();
    });
    // The second run opens with large checked and the box checked, as the form still holds. This
    // shows the first run's unaccepted clicks were lost with its dialog.
    const Opened second = run([](QDialog *dialog) { dialog->close(); });
    QVERIFY(second.largeChecked);
    QVERIFY(!second.smallChecked);
    QVERIFY(second.boxChecked);
}

QTEST_MAIN(TestConfigDialog)
#include "tst_configdialog.moc"
