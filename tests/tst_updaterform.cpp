/*
 * Tests UpdaterForm by building it on a plain QMainWindow through FormWindow. The cases check the
 * window's properties, each widget's class, geometry, visibility, cursor and alignment, and the
 * fonts, stacking, tab chain, palettes and style sheets. textSteps lists every value retranslateUi
 * sets, in the order it sets them. texts() checks one step per row right after setup.
 * retranslateRestoresEveryValue changes some values, calls retranslateUi again and checks every
 * step. translatorSeesOnlyNonEmptyValues records lookups to check that exactly the non-empty
 * values are translated, in table order. currentValue reads a step's value back from the live
 * widget.
 */
#include "window/updaterform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTranslator>
#include <QVector>
#include <QtTest>

#include <memory>

namespace {

// The form's texts, bar formats and style sheets, in the order in which
// retranslateUi applies them. An empty value is set without translation.
enum Property { WindowTitle, StyleSheet, LabelText, ButtonText, BarFormat };

// One value set by retranslateUi: the object it targets, which property, and the UTF-8 text
// expected after setup.
struct TextStep
{
    // 1-based position used only in row tags and in error text; rows are looked up by array index,
    // not by this number.
    int step;
    const char *object; // nullptr: the window itself
    Property property;
    const char *value;
};

// Order matters: translatorSeesOnlyNonEmptyValues compares the translator's lookups against this
// order, leaving out the empty values. Steps 3, 4, 7 and 8 target labels that the running program
// later rewrites.
const TextStep textSteps[] = {
    {1, nullptr, WindowTitle, "Sarnova Orvath · Tesmire"},
    {2, "centralWidget", StyleSheet,
     "QWidget#centralWidget{background:transparent;border:0;}"
     " QLabel{background:transparent;color:#fff1cf;}"},
    {3, "lblUpdateMsg2", StyleSheet, "background:transparent;color:#f6e9d1;font:12px Tahoma;"},
    {4, "lblUpdateMsg2", LabelText, ""},
    {5, "btnStartGame", StyleSheet,
     "QPushButton{background:transparent;border:0;color:#50310b;font:bold 23px \"Times New Roman\";}"
     "QPushButton:hover{background:rgba(255,246,180,30);border-radius:10px;}"
     "QPushButton:pressed{padding-top:3px;background:rgba(0,0,0,25);}"},
    {6, "btnStartGame", ButtonText, "Bắt Đầu"},
    {7, "lblUpdateMsg1", StyleSheet, "background:transparent;color:#f6e9d1;font:bold 13px Tahoma;"},
    {8, "lblUpdateMsg1", LabelText, ""},
    {9, "btnStartStop", StyleSheet,
     "QPushButton{background:transparent;border:0;color:#f6e9d1;font:bold 18px \"Times New Roman\";}"
     "QPushButton:hover{background:rgba(255,246,180,30);border-radius:10px;}"
     "QPushButton:pressed{padding-top:3px;background:rgba(0,0,0,25);}"},
    {10, "btnStartStop", ButtonText, "Chạy Lại"},
    {11, "btnExit", StyleSheet,
     "QPushButton{background:transparent;border:0;color:#fff2c3;font:bold 19px Tahoma;}"
     "QPushButton:hover{color:white;background:rgba(210,225,170,40);border-radius:6px;}"},
    {12, "btnExit", ButtonText, "×"},
    {13, "webView", StyleSheet, "background:transparent;border:0;"},
    {14, "btnHide", StyleSheet,
     "QPushButton{background:transparent;border:0;color:#fff2c3;font:bold 19px Tahoma;}"
     "QPushButton:hover{color:white;background:rgba(210,225,170,40);border-radius:6px;}"},
    {15, "btnHide", ButtonText, "−"},
    {16, "btnBatAuto", StyleSheet,
     "QPushButton{background:transparent;border:0;color:#f6e9d1;font:bold 18px \"Times New Roman\";}"
     "QPushButton:hover{background:rgba(255,246,180,30);border-radius:10px;}"
     "QPushButton:pressed{padding-top:3px;background:rgba(0,0,0,25);}"},
    {17, "btnBatAuto", ButtonText, "Auto Train"},
    {18, "downloadProgress_Total", StyleSheet,
     "QProgressBar{background:transparent;border:0;color:transparent;}"
     "QProgressBar::chunk{background:#edbc74;border-radius:3px;}"},
    {19, "downloadProgress_Total", BarFormat, "%p%"},
    {20, "downloadProgress_Current", StyleSheet,
     "QProgressBar{background:transparent;border:0;color:transparent;}"
     "QProgressBar::chunk{background:#84edce;border-radius:3px;}"},
    {21, "downloadProgress_Current", BarFormat, "%p%"},
    {22, "rbtnResolution1024", StyleSheet,
     "QRadioButton{background:transparent;color:#f6e9d1;font:bold 14px Tahoma;spacing:7px;}"
     "QRadioButton::indicator{width:14px;height:14px;border:1px solid #edbc74;border-radius:8px;background:#251d18;}"
     "QRadioButton::indicator:checked{background:#edbc74;}"},
    {23, "rbtnResolution1024", ButtonText, "CỬA SỔ GAME LỚN"},
    {24, "rbtnResolution800", StyleSheet,
     "QRadioButton{background:transparent;color:#f6e9d1;font:bold 14px Tahoma;spacing:7px;}"
     "QRadioButton::indicator{width:14px;height:14px;border:1px solid #edbc74;border-radius:8px;background:#251d18;}"
     "QRadioButton::indicator:checked{background:#edbc74;}"},
    {25, "rbtnResolution800", ButtonText, "CỬA SỔ GAME NHỎ"},
    {26, "btnOpenConfigDlg", StyleSheet,
     "QPushButton{background:transparent;border:0;color:#f6e9d1;font:bold 18px \"Times New Roman\";}"
     "QPushButton:hover{background:rgba(255,246,180,30);border-radius:10px;}"
     "QPushButton:pressed{padding-top:3px;background:rgba(0,0,0,25);}"},
    {27, "btnOpenConfigDlg", ButtonText, "Cấu Hình"},
    {28, "toolButton_fan_1", LabelText, ""},
    {29, "lblCurrentProcess", StyleSheet,
     "QPushButton{color:#dfc78f;border:0;background:transparent;text-align:left;font:12px Tahoma;}"},
    {30, "lblCurrentProcess", ButtonText, "Hiện tại"},
    {31, "lblTotalProcess", StyleSheet,
     "QPushButton{color:#dfc78f;border:0;background:transparent;text-align:left;font:12px Tahoma;}"},
    {32, "lblTotalProcess", ButtonText, "Toàn bộ"},
    {33, "label", LabelText, ""},
    {34, "btnOpenAutoPK", StyleSheet,
     "QPushButton{background:transparent;border:0;color:#f6e9d1;font:bold 18px \"Times New Roman\";}"
     "QPushButton:hover{background:rgba(255,246,180,30);border-radius:10px;}"
     "QPushButton:pressed{padding-top:3px;background:rgba(0,0,0,25);}"},
    {35, "btnOpenAutoPK", ButtonText, "Auto PK"},
    {36, "tia2", LabelText, ""},
    {37, "since", LabelText, ""},
    {38, "tia1", LabelText, ""},
    {39, "since_2", LabelText, ""},
    {40, "label_2", StyleSheet, "QLabel{color:#8fa19b;font:10px Tahoma;background:transparent;}"},
    {41, "label_2", LabelText, ""},
    {42, "ovkBanner", LabelText, ""},
    {43, "ovkBanner", StyleSheet, "background:transparent;border:0;"},
    {44, "ovkSeal", LabelText, "CẨM Y VỆ"},
    {45, "ovkSeal", StyleSheet, "color:#d6ba78;background:transparent;font:bold 10px Tahoma;"},
    {46, "ovkTitle", LabelText, "HOÀNG KIM"},
    {47, "ovkTitle", StyleSheet, "color:#e6bd68;background:transparent;font:bold 28px \"Times New Roman\";"},
    {48, "ovkSubtitle", LabelText, ""},
    {49, "ovkSubtitle", StyleSheet,
     "color:#6e3427;font:bold 44px \"Times New Roman\";background:transparent;"},
    {50, "ovkTagline", LabelText, ""},
    {51, "ovkTagline", StyleSheet, "color:#405b5b;font:11px Tahoma;background:transparent;"},
    {52, "ovkNewsHeading", LabelText, "TIN TỨC"},
    {53, "ovkNewsHeading", StyleSheet,
     "color:#ffe8ac;background:transparent;font:bold 17px \"Times New Roman\";"},
    {54, "ovkUpdateHeading", LabelText, ""},
    {55, "ovkUpdateHeading", StyleSheet,
     "QLabel{color:#d8b574;font:bold 17px \"Times New Roman\";background:transparent;}"},
    {56, "lblThemeTitle", LabelText, "SARNOVA ORVATH"},
    {57, "lblThemeTitle", StyleSheet,
     "background:transparent;color:#f8e3ba;font:bold 20px \"Times New Roman\";"},
    {58, "lblThemeSubtitle", LabelText, "TESMIRE · ver_1"},
    {59, "lblThemeSubtitle", StyleSheet, "background:transparent;color:#f8e3ba;font:11px Tahoma;"},
    {60, "lblPercent", LabelText, "0%"},
    {61, "lblPercent", StyleSheet, "background:transparent;color:#edbc74;font:bold 15px Tahoma;"},
    {62, "lblPreviewNote", LabelText, ""},
    {63, "lblPreviewNote", StyleSheet, "background:transparent;color:#f6e9d1;font:10px Tahoma;"},
};

// Returns the property's value, or a marker string in angle brackets. A marker never equals a
// table value, so a missing object or a wrong class fails the comparison and names the culprit.
QString currentValue(QMainWindow &window, const TextStep &step)
{
    // findChild searches all descendants by default, so widgets under centralWidget are found from
    // the window.
    QObject *object = step.object ? window.findChild<QObject *>(QString::fromLatin1(step.object)) : &window;
    if (!object)
        return QStringLiteral("<no object %1>").arg(QLatin1String(step.object));
    switch (step.property) {
    case WindowTitle:
        // WindowTitle always reads the window itself, whatever object the step names.
        return window.windowTitle();
    case StyleSheet:
        // StyleSheet steps assume their object is a QWidget.
        return qobject_cast<QWidget *>(object)->styleSheet();
    case LabelText:
        if (auto *labelWidget = qobject_cast<QLabel *>(object))
            return labelWidget->text();
        break;
    case ButtonText:
        if (auto *button = qobject_cast<QAbstractButton *>(object))
            return button->text();
        break;
    case BarFormat:
        if (auto *bar = qobject_cast<QProgressBar *>(object))
            return bar->format();
        break;
    }
    // Example: a ButtonText step whose object is a QLabel falls through here and returns "<wrong
    // class for step N>".
    return QStringLiteral("<wrong class for step %1>").arg(step.step);
}

// Records every lookup and answers only for the sources it was given, so
// that the form's own texts are used for everything else.
class RecordingTranslator : public QTranslator
{
public:
    // One recorded call: context, source text, whether any disambiguation was passed, and the
    // plural count.
    struct Lookup
    {
        QByteArray context;
        QString source;
        bool hasDisambiguation;
        int n;
    };

    QHash<QString, QString> answers;
    // Mutable because translate is a const override but still has to append.
    mutable QVector<Lookup> lookups;

    // A QTranslator with nothing loaded reports empty; this override keeps this one from looking
    // empty even though it holds only the answers map.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        // Every call is recorded before answering, including calls for sources that have no
        // answer.
        lookups.append({QByteArray(context), source, disambiguation != nullptr, n});
        // Sources are decoded as UTF-8, so the answers keys must be exact UTF-8 source texts,
        // spaces included.
        return answers.value(source); // a null string means "no translation"
    }
};

// A plain main window with the form built on it.
struct FormWindow
{
    QMainWindow window;
    UpdaterForm ui;

    // The name is set before setupUi; window_data shows that an empty name comes out as "Updater"
    // and a given name is kept.
    explicit FormWindow(const QString &name = QString())
    {
        window.setObjectName(name);
        ui.setupUi(&window);
    }

    // The form's fields in declaration order.
    QList<QWidget *> fields() const
    {
        return {ui.centralWidget, ui.lblUpdateMsg2, ui.releaseNotes, ui.streamedMessages, ui.btnStartGame,
                ui.lblUpdateMsg1, ui.btnStartStop, ui.btnExit, ui.webView, ui.btnHide, ui.btnBatAuto,
                ui.downloadProgress_Total, ui.downloadProgress_Current, ui.rbtnResolution1024,
                ui.rbtnResolution800, ui.btnOpenConfigDlg, ui.toolButton_fan_1, ui.lblCurrentProcess,
                ui.lblTotalProcess, ui.label, ui.btnOpenAutoPK, ui.tia2, ui.since, ui.tia1, ui.since_2,
                ui.label_2, ui.ovkBanner, ui.ovkSeal, ui.ovkTitle, ui.ovkSubtitle, ui.ovkTagline,
                ui.ovkNewsHeading, ui.ovkUpdateHeading, ui.lblThemeTitle, ui.lblThemeSubtitle,
                ui.lblPercent, ui.lblPreviewNote};
    }

    // Returns false if the window is not exposed within the default timeout; callers wrap it in
    // QVERIFY.
    bool showAndWait()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// An empty flags value means "do not check alignment", so a row cannot ask for an empty alignment.
const Qt::Alignment noAlignmentCheck = Qt::Alignment();

} // namespace

// Lets Qt::Alignment be a test-data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Qt::Alignment)

class TestUpdaterForm : public QObject
{
    Q_OBJECT

private slots:
    void window_data();
    void window();
    void widgets_data();
    void widgets();
    void fonts_data();
    void fonts();
    void stackingOrder();
    void tabChain();
    void radioButtonsAreExclusive();
    void barsAndNewsView();
    void hiddenTextBrowsers();
    void palettes();
    void setupStyleSheets_data();
    void setupStyleSheets();
    void texts_data();
    void texts();
    void retranslateRestoresEveryValue();
    void translatorSeesOnlyNonEmptyValues();
};

void TestUpdaterForm::window_data()
{
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<QString>("expectedName");
    QTest::newRow("unnamed") << QString() << QStringLiteral("Updater");
    QTest::newRow("named") << QStringLiteral("launcherWindow") << QStringLiteral("launcherWindow");
}

void TestUpdaterForm::window()
{
    QFETCH(QString, givenName);
    QFETCH(QString, expectedName);
    FormWindow form(givenName);
    QMainWindow &window = form.window;

    QCOMPARE(window.objectName(), expectedName);
    QCOMPARE(window.windowTitle(), QStringLiteral("Sarnova Orvath · Tesmire"));
    QCOMPARE(window.size(), QSize(960, 640));
    QCOMPARE(window.windowModality(), Qt::ApplicationModal);
    // This 6-point window font is what fonts_data expects children to inherit when they have no
    // font and no style sheet of their own.
    QCOMPARE(window.font().pointSize(), 6);
    QVERIFY(window.hasMouseTracking());
    QCOMPARE(window.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(window.isAnimated());
    QVERIFY(window.styleSheet().isEmpty());
    QVERIFY(!window.windowIcon().pixmap(QSize(48, 48)).isNull());
    QCOMPARE(window.centralWidget(), form.ui.centralWidget);
    QVERIFY(!window.findChild<QMenuBar *>());
    QVERIFY(!window.findChild<QStatusBar *>());

    const QSizePolicy policy = form.ui.centralWidget->sizePolicy();
    QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(policy.verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(policy.controlType(), QSizePolicy::DefaultType);
    QCOMPARE(policy.horizontalStretch(), 0);
    QCOMPARE(policy.verticalStretch(), 0);

    // The size is checked again after showing, and the central widget must fill the window from
    // its origin.
    QVERIFY(form.showAndWait());
    QCOMPARE(window.size(), QSize(960, 640));
    QCOMPARE(form.ui.centralWidget->geometry(), QRect(0, 0, 960, 640));
}

void TestUpdaterForm::widgets_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("handCursor");
    QTest::addColumn<Qt::Alignment>("alignment");

    const auto row = [](int field, const char *name, const char *className, QRect geometry, bool shown,
                        bool handCursor = false, Qt::Alignment alignment = noAlignmentCheck) {
        QTest::newRow(name) << field << QString::fromLatin1(className) << geometry << shown << handCursor
                            << alignment;
    };
    const QRect placeholder(0, 0, 1, 1);
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;

    row(0, "centralWidget", "QWidget", QRect(0, 0, 960, 640), true);
    row(1, "lblUpdateMsg2", "QLabel", QRect(424, 471, 450, 19), true, false, centre);
    row(2, "releaseNotes", "QTextBrowser", placeholder, false);
    row(3, "streamedMessages", "QTextBrowser", placeholder, false);
    row(4, "btnStartGame", "QPushButton", QRect(403, 528, 181, 42), true, true);
    row(5, "lblUpdateMsg1", "QLabel", QRect(424, 425, 391, 19), true, false, leftMiddle);
    row(6, "btnStartStop", "QPushButton", QRect(758, 533, 116, 38), true, true);
    row(7, "btnExit", "QPushButton", QRect(888, 118, 28, 24), true, true);
    row(8, "webView", "QWebView", QRect(422, 186, 450, 175), true);
    row(9, "btnHide", "QPushButton", QRect(854, 118, 28, 24), true, true);
    row(10, "btnBatAuto", "QPushButton", QRect(258, 533, 116, 38), true, true);
    row(11, "downloadProgress_Total", "QProgressBar", QRect(424, 452, 450, 9), true, false,
        Qt::AlignLeft | Qt::AlignTop);
    // Rows such as this one have real geometry but must still be hidden.
    row(12, "downloadProgress_Current", "QProgressBar", QRect(426, 432, 431, 3), false, false, leftMiddle);
    row(13, "rbtnResolution1024", "QRadioButton", QRect(439, 402, 188, 26), true);
    row(14, "rbtnResolution800", "QRadioButton", QRect(672, 402, 192, 26), true);
    row(15, "btnOpenConfigDlg", "QPushButton", QRect(617, 533, 116, 38), true, true);
    row(16, "toolButton_fan_1", "QLabel", placeholder, false);
    row(17, "lblCurrentProcess", "QPushButton", QRect(72, 514, 62, 16), false);
    row(18, "lblTotalProcess", "QPushButton", QRect(190, 490, 52, 12), false);
    row(19, "label", "QLabel", placeholder, false);
    row(20, "btnOpenAutoPK", "QPushButton", QRect(117, 533, 116, 38), true, true);
    row(21, "tia2", "QLabel", placeholder, false);
    row(22, "since", "QLabel", placeholder, false);
    row(23, "tia1", "QLabel", placeholder, false);
    row(24, "since_2", "QLabel", placeholder, false);
    row(25, "label_2", "QLabel", QRect(70, 603, 310, 16), false);
    row(26, "ovkBanner", "QLabel", placeholder, false);
    row(27, "ovkSeal", "QLabel", QRect(510, 130, 325, 18), false);
    row(28, "ovkTitle", "QLabel", QRect(510, 150, 325, 36), false);
    row(29, "ovkSubtitle", "QLabel", placeholder, false);
    row(30, "ovkTagline", "QLabel", placeholder, false);
    row(31, "ovkNewsHeading", "QLabel", QRect(205, 150, 160, 23), false, false, centre);
    row(32, "ovkUpdateHeading", "QLabel", placeholder, false);
    row(33, "lblThemeTitle", "QLabel", QRect(472, 105, 325, 29), true, false, centre);
    row(34, "lblThemeSubtitle", "QLabel", QRect(472, 132, 325, 16), true, false, centre);
    row(35, "lblPercent", "QLabel", QRect(818, 425, 56, 19), true, false, Qt::AlignRight | Qt::AlignVCenter);
    row(36, "lblPreviewNote", "QLabel", QRect(424, 492, 450, 15), true, false, centre);
}

void TestUpdaterForm::widgets()
{
    QFETCH(int, field);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    QFETCH(bool, handCursor);
    QFETCH(Qt::Alignment, alignment);

    FormWindow form;
    // Shown before anything is checked, so geometry and visibility are the values after showing,
    // not right after setup.
    QVERIFY(form.showAndWait());
    QWidget *widget = form.fields().at(field);
    QVERIFY(widget);

    QCOMPARE(widget->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->geometry(), geometry);
    // isVisibleTo reports whether the widget would be visible while the window is shown,
    // independent of the window's own state on screen.
    QCOMPARE(widget->isVisibleTo(&form.window), shown);
    // Row 0 is centralWidget itself, whose parent is the main window, so its parent is not
    // checked.
    if (field != 0)
        QCOMPARE(widget->parentWidget(), form.ui.centralWidget);
    QCOMPARE(widget->cursor().shape() == Qt::PointingHandCursor, handCursor);

    // Rows that check alignment are only labels and progress bars; any widget that is not a label
    // is read as a progress bar.
    if (alignment != noAlignmentCheck) {
        if (auto *labelWidget = qobject_cast<QLabel *>(widget))
            QCOMPARE(labelWidget->alignment(), alignment);
        else
            QCOMPARE(qobject_cast<QProgressBar *>(widget)->alignment(), alignment);
    }
}

void TestUpdaterForm::fonts_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("family"); // empty: whatever the system resolves
    QTest::addColumn<int>("pointSize");  // -1: sized in pixels
    QTest::addColumn<int>("pixelSize");  // -1: sized in points
    QTest::addColumn<int>("weight");

    const auto row = [](const char *tag, const char *object, const char *family, int points, int pixels,
                        int weight) {
        QTest::newRow(tag) << QString::fromLatin1(object) << QString::fromLatin1(family) << points << pixels
                           << weight;
    };
    // Fonts the form gives and no style sheet overrides.
    row("bar font", "downloadProgress_Current", "MS Shell Dlg 2", 8, -1, 9);
    row("browser font 1", "releaseNotes", "", 10, -1, QFont::Normal);
    row("browser font 2", "streamedMessages", "", 10, -1, QFont::Normal);
    // No font of its own and no style sheet: the window's 6 points.
    row("inherited", "toolButton_fan_1", "", 6, -1, QFont::Normal);
    row("inherited under sheet", "ovkBanner", "", 6, -1, QFont::Normal);
    // Where a style sheet declares a font, it wins over the form's font.
    row("start button", "btnStartGame", "Times New Roman", -1, 23, QFont::Bold);
    row("action button", "btnStartStop", "Times New Roman", -1, 18, QFont::Bold);
    row("window button", "btnExit", "Tahoma", -1, 19, QFont::Bold);
    row("status line", "lblUpdateMsg1", "Tahoma", -1, 13, QFont::Bold);
    row("radio button", "rbtnResolution800", "Tahoma", -1, 14, QFont::Bold);
    row("percent", "lblPercent", "Tahoma", -1, 15, QFont::Bold);
}

void TestUpdaterForm::fonts()
{
    QFETCH(QString, object);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);

    FormWindow form;
    // Showing polishes the widgets, and style-sheet fonts are applied at that point.
    QVERIFY(form.showAndWait());
    const auto *widget = form.window.findChild<QWidget *>(object);
    QVERIFY(widget);
    const QFont font = widget->font();
    // The family is compared only when named, since an unnamed family resolves differently from
    // system to system.
    if (!family.isEmpty())
        QCOMPARE(font.family(), family);
    // QFont reports -1 for whichever of point and pixel size was not set, so the two comparisons
    // together check which unit was used.
    QCOMPARE(font.pointSize(), pointSize);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), weight);
    QVERIFY(!font.italic());
}

void TestUpdaterForm::stackingOrder()
{
    FormWindow form;
    QStringList names;
    // children() runs from bottom to top; non-widget children are skipped so that only widgets are
    // compared.
    for (const QObject *child : form.ui.centralWidget->children()) {
        if (child->isWidgetType())
            names << child->objectName();
    }
    const QStringList expected = {
        "lblThemeTitle", "lblThemeSubtitle", "lblPercent", "lblPreviewNote",
        // the raised ones, bottom to top
        "ovkBanner", "ovkSeal", "ovkTitle", "ovkSubtitle", "ovkTagline", "ovkNewsHeading", "ovkUpdateHeading",
        "lblUpdateMsg2", "releaseNotes", "streamedMessages", "btnStartGame", "lblUpdateMsg1", "btnStartStop",
        "btnExit", "webView", "btnHide", "btnBatAuto", "downloadProgress_Total", "downloadProgress_Current",
        "rbtnResolution1024", "rbtnResolution800", "btnOpenConfigDlg", "toolButton_fan_1", "lblCurrentProcess",
        "lblTotalProcess", "label", "btnOpenAutoPK", "tia2", "since", "tia1", "since_2", "label_2"};
    QCOMPARE(names, expected);

    // Where the radio buttons overlap the top rows of the status line and the
    // percentage, a press reaches the radio buttons.
    QVERIFY(form.showAndWait());
    // (500, 426) lies inside both rbtnResolution1024 (y 402 to 427) and lblUpdateMsg1 (y 425 to
    // 443); childAt returns the topmost, which is the radio button because it comes later in the
    // order above.
    QCOMPARE(form.ui.centralWidget->childAt(500, 426), form.ui.rbtnResolution1024);
    // (830, 426) is likewise inside both rbtnResolution800 and lblPercent (x 818 to 873), and the
    // radio button wins.
    QCOMPARE(form.ui.centralWidget->childAt(830, 426), form.ui.rbtnResolution800);
    // lblThemeTitle's rows 105 to 133 meet lblThemeSubtitle at row 133. ovkSeal also covers this
    // point but is hidden, and childAt ignores hidden widgets, so the subtitle wins as the later
    // of the two.
    QCOMPARE(form.ui.centralWidget->childAt(600, 133), form.ui.lblThemeSubtitle);
}

void TestUpdaterForm::tabChain()
{
    FormWindow form;
    const UpdaterForm &ui = form.ui;
    const QList<QWidget *> chain = {ui.rbtnResolution1024, ui.rbtnResolution800, ui.btnOpenAutoPK,
                                    ui.btnBatAuto, ui.btnStartGame, ui.btnOpenConfigDlg,
                                    ui.btnStartStop, ui.btnHide, ui.btnExit};
    // Only adjacent pairs are compared: each widget's next in the focus chain must be the next
    // entry.
    for (int i = 0; i + 1 < chain.size(); ++i)
        QCOMPARE(chain.at(i)->nextInFocusChain(), chain.at(i + 1));

    // With NoFocus the bars take no part in Tab focus, so they may sit anywhere in the chain
    // without breaking the walk below.
    QCOMPARE(ui.downloadProgress_Total->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ui.downloadProgress_Current->focusPolicy(), Qt::NoFocus);

    // The keyboard follows the chain. (Tab leaves a group of exclusive radio
    // buttons at its checked button, so the walk starts at the second one.)
    QVERIFY(form.showAndWait());
    form.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    // Focus is set and then awaited with QTRY, because it reaches focusWidget only once the window
    // is active.
    ui.rbtnResolution800->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), ui.rbtnResolution800);
    // Starts at index 2: from rbtnResolution800, the first Tab must land on btnOpenAutoPK, and so
    // on to btnExit.
    for (int i = 2; i < chain.size(); ++i) {
        // Each key goes to whichever widget has focus now, so one wrong step shifts every later
        // comparison.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), chain.at(i)->objectName());
    }
}

void TestUpdaterForm::radioButtonsAreExclusive()
{
    FormWindow form;
    QRadioButton *large = form.ui.rbtnResolution1024;
    QRadioButton *small = form.ui.rbtnResolution800;
    QVERIFY(large->isChecked());
    QVERIFY(!small->isChecked());
    // With no QButtonGroup, exclusivity rests on auto-exclusive radio buttons that share the
    // parent centralWidget.
    QVERIFY(!large->group());
    QVERIFY(!small->group());

    small->setChecked(true);
    QVERIFY(!large->isChecked());
    large->setChecked(true);
    QVERIFY(!small->isChecked());
}

void TestUpdaterForm::barsAndNewsView()
{
    FormWindow form;
    for (const QProgressBar *bar : {form.ui.downloadProgress_Total, form.ui.downloadProgress_Current}) {
        QCOMPARE(bar->value(), 0);
        QVERIFY(!bar->isTextVisible());
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QVERIFY(!bar->invertedAppearance());
    }
    QCOMPARE(form.ui.downloadProgress_Total->textDirection(), QProgressBar::TopToBottom);
    // The attribute is set only when a layout direction was set explicitly, so this separates a
    // given LeftToRight from an inherited one.
    QVERIFY(form.ui.downloadProgress_Current->testAttribute(Qt::WA_SetLayoutDirection));
    QCOMPARE(form.ui.downloadProgress_Current->layoutDirection(), Qt::LeftToRight);
    QVERIFY(!form.ui.downloadProgress_Current->autoFillBackground());
    QVERIFY(form.ui.label_2->hasScaledContents());

    // The news view starts at about:blank; the preview fills it later.
    QCOMPARE(form.ui.webView->url(), QUrl(QStringLiteral("about:blank")));
}

void TestUpdaterForm::hiddenTextBrowsers()
{
    FormWindow form;
    for (const QTextBrowser *browser : {form.ui.releaseNotes, form.ui.streamedMessages}) {
        QCOMPARE(browser->frameShape(), QFrame::NoFrame);
        QCOMPARE(browser->lineWidth(), 0);
        QCOMPARE(browser->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(browser->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(browser->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(browser->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QVERIFY(browser->styleSheet().isEmpty());
    }
}

void TestUpdaterForm::palettes()
{
    const QVector<QPalette::ColorGroup> groups = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

    // The status lines' style sheets (and the central widget's rule for all
    // labels) set a colour, which hides the palette; without those colours
    // the palette shows through.
    {
        // Scoped so this first form is destroyed before the translated one is built.
        FormWindow form;
        QVERIFY(form.showAndWait());
        // lblUpdateMsg1's own sheet sets #f6e9d1, which is the RGB triple compared here.
        QCOMPARE(form.ui.lblUpdateMsg1->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(0xf6, 0xe9, 0xd1));
    }
    RecordingTranslator translator;
    // The key must match step 2's value exactly, including the space where its two literals join;
    // the answer keeps only the first rule and drops the colour for labels.
    translator.answers.insert(QStringLiteral("QWidget#centralWidget{background:transparent;border:0;} "
                                             "QLabel{background:transparent;color:#fff1cf;}"),
                              QStringLiteral("QWidget#centralWidget{background:transparent;border:0;}"));
    // The status lines' sheets are replaced by sheets without colour or font, so the palette the
    // form gives them shows through.
    translator.answers.insert(QStringLiteral("background:transparent;color:#f6e9d1;font:12px Tahoma;"),
                              QStringLiteral("background:transparent;"));
    translator.answers.insert(QStringLiteral("background:transparent;color:#f6e9d1;font:bold 13px Tahoma;"),
                              QStringLiteral("background:transparent;"));
    // The translator is installed only while the form is built, because setupUi performs the
    // lookups; it is removed before showing.
    QCoreApplication::installTranslator(&translator);
    FormWindow form;
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(form.showAndWait());

    const QColor status(244, 207, 143);
    for (const QLabel *line : {form.ui.lblUpdateMsg2, form.ui.lblUpdateMsg1}) {
        // The translated sheet, not the source, is what the widget holds.
        QCOMPARE(line->styleSheet(), QStringLiteral("background:transparent;"));
        for (const QPalette::ColorGroup group : groups) {
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                QCOMPARE(line->palette().color(group, role), status);
        }
    }

    const QColor light(202, 202, 202);
    const QColor dimmed(120, 120, 120);
    // Base is checked for both its brush style (NoBrush) and its colour (black); ButtonText
    // differs from the other light roles.
    for (const QTextBrowser *browser : {form.ui.releaseNotes, form.ui.streamedMessages}) {
        const QPalette palette = browser->palette();
        for (const QPalette::ColorGroup group : groups) {
            // In the Disabled group, WindowText, Text and ButtonText are dimmed, while BrightText
            // stays light.
            const bool disabled = group == QPalette::Disabled;
            QCOMPARE(palette.color(group, QPalette::WindowText), disabled ? dimmed : light);
            QCOMPARE(palette.color(group, QPalette::Text), disabled ? dimmed : light);
            QCOMPARE(palette.color(group, QPalette::BrightText), light);
            QCOMPARE(palette.color(group, QPalette::ButtonText), disabled ? dimmed : QColor(200, 200, 200));
            QCOMPARE(palette.brush(group, QPalette::Base).style(), Qt::NoBrush);
            QCOMPARE(palette.color(group, QPalette::Base), QColor(0, 0, 0));
        }
    }
}

void TestUpdaterForm::setupStyleSheets_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("label") << QStringLiteral("QLabel\n{\n\tmargin:0;\n\tborder :0;\n border-radius: 10px;\n}");
    QTest::newRow("tia2") << QStringLiteral("QLabel { \nbackground: url(:/data/Res/UI_CASMERIN/tia2.png);\n"
                                            "background-repeat: no-repeat;\ncolor: #f4cf8f;\n }");
    QTest::newRow("tia1") << QStringLiteral("QLabel { \nbackground: url(:/data/Res/UI_CASMERIN/tia1.png);\n"
                                            "background-repeat: no-repeat;\ncolor: #f4cf8f;\n }");
    QTest::newRow("since") << QStringLiteral("image:url(:/data/Res/UI_CASMERIN/banquyen.png)");
    QTest::newRow("since_2") << QStringLiteral("image:url(:/data/Res/UI_CASMERIN/since.png)");
    // toolButton_fan_1 has no sheet, which reads back as a null string; the row tag is used as the
    // object name.
    QTest::newRow("toolButton_fan_1") << QString();
}

void TestUpdaterForm::setupStyleSheets()
{
    QFETCH(QString, styleSheet);
    FormWindow form;
    const auto *widget = form.window.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->styleSheet(), styleSheet);
}

void TestUpdaterForm::texts_data()
{
    QTest::addColumn<int>("index");
    int index = 0;
    for (const TextStep &step : textSteps) {
        // Tag is "step N name", or "window" for the window itself; the data is the array index,
        // not the step number.
        QTest::addRow("step %d %s", step.step, step.object ? step.object : "window") << index;
        ++index;
    }
}

void TestUpdaterForm::texts()
{
    QFETCH(int, index);
    const TextStep &step = textSteps[index];
    FormWindow form;
    QCOMPARE(currentValue(form.window, step), QString::fromUtf8(step.value));
}

void TestUpdaterForm::retranslateRestoresEveryValue()
{
    FormWindow form;
    UpdaterForm &ui = form.ui;
    // What the running program changes after start-up.
    form.window.setWindowTitle(QStringLiteral("Sarnova Orvath · Tesmire · Preview"));
    ui.lblUpdateMsg1->setText(QStringLiteral("Đang tải"));
    ui.lblUpdateMsg2->setText(QStringLiteral("12 / 80"));
    ui.lblPreviewNote->setText(QStringLiteral("note"));
    ui.lblPercent->setText(QStringLiteral("57%"));
    ui.btnStartStop->setText(QStringLiteral("Tạm Dừng"));
    ui.downloadProgress_Total->setFormat(QStringLiteral("%v"));
    // Clearing a sheet checks that retranslateUi restores style sheets, not only texts.
    ui.btnBatAuto->setStyleSheet(QString());

    // The form's texts are set again from the table values, since no translator is installed.
    ui.retranslateUi(&form.window);
    for (const TextStep &step : textSteps)
        QCOMPARE(currentValue(form.window, step), QString::fromUtf8(step.value));
}

void TestUpdaterForm::translatorSeesOnlyNonEmptyValues()
{
    RecordingTranslator translator;
    translator.answers.insert(QStringLiteral("Bắt Đầu"), QStringLiteral("Start"));
    translator.answers.insert(QStringLiteral("%p%"), QStringLiteral("%p %"));
    QCoreApplication::installTranslator(&translator);
    FormWindow form;
    QCoreApplication::removeTranslator(&translator);

    QStringList expected;
    for (const TextStep &step : textSteps) {
        // Empty values are left out, since they are set without a lookup; duplicates such as "%p%"
        // in steps 19 and 21 stay, and each must be looked up once.
        if (*step.value)
            expected << QString::fromUtf8(step.value);
    }
    // The framework asks about its own contexts too; the form's lookups are
    // all of context "Updater", so any other context would leave a gap here.
    QStringList seen;
    for (const RecordingTranslator::Lookup &lookup : qAsConst(translator.lookups)) {
        if (lookup.context != "Updater")
            continue;
        // The form passes no disambiguation, and no plural count (-1).
        QVERIFY(!lookup.hasDisambiguation);
        QCOMPARE(lookup.n, -1);
        seen << lookup.source;
    }
    // Count and order both matter, so a lookup missing, added or moved breaks the comparison.
    QCOMPARE(seen, expected);

    // The translation, not the source, is what the widgets get.
    QCOMPARE(form.ui.btnStartGame->text(), QStringLiteral("Start"));
    // One answer serves both lookups of "%p%", so both bars get the translated format.
    QCOMPARE(form.ui.downloadProgress_Total->format(), QStringLiteral("%p %"));
    QCOMPARE(form.ui.downloadProgress_Current->format(), QStringLiteral("%p %"));
}

QTEST_MAIN(TestUpdaterForm)
#include "tst_updaterform.moc"
