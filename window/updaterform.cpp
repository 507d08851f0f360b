/*
 * Builds the launcher's main form in code. setupUi creates every widget as a child of one central
 * widget at fixed coordinates in a 960×640 window, and sets palettes, fonts and visibility. It
 * then fixes stacking and tab order, calls retranslateUi and connects the window's slots by object
 * name. retranslateUi sets every text and style sheet through the form's translation context and
 * empties the status lines. Many widgets are created hidden at 1×1 in the corner. setupUi must run
 * before retranslateUi, which dereferences every member.
 */
#include "window/updaterform.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QCursor>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QMetaObject>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <QUrl>

namespace {

// A fully opaque brush (alpha 255) in the given colour.
QBrush solidBrush(int red, int green, int blue)
{
    QBrush brush(QColor(red, green, blue, 255));
    brush.setStyle(Qt::SolidPattern);
    return brush;
}

// Warm text colour of the two status lines, in every colour group.
QPalette statusLinePalette()
{
    QPalette palette;
    const QBrush text = solidBrush(244, 207, 143);
    // The same brush goes into all three groups, so the text keeps its colour when the window is
    // inactive or disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::WindowText, text);
        palette.setBrush(group, QPalette::Text, text);
        palette.setBrush(group, QPalette::ButtonText, text);
    }
    return palette;
}

// Grey text on no background for the two (hidden) text browsers.
QPalette textBrowserPalette()
{
    QPalette palette;
    const QBrush light = solidBrush(202, 202, 202);
    const QBrush button = solidBrush(200, 200, 200);
    const QBrush dimmed = solidBrush(120, 120, 120);
    // The colour is kept, but with NoBrush the Base role paints nothing, so the browsers get no
    // background fill.
    QBrush base(QColor(0, 0, 0, 255));
    base.setStyle(Qt::NoBrush);

    // Active and inactive look alike. The disabled group below dims the plain and button text to
    // 120 grey, but keeps BrightText light and Base empty.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setBrush(group, QPalette::WindowText, light);
        palette.setBrush(group, QPalette::Text, light);
        palette.setBrush(group, QPalette::BrightText, light);
        palette.setBrush(group, QPalette::ButtonText, button);
        palette.setBrush(group, QPalette::Base, base);
    }
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, dimmed);
    palette.setBrush(QPalette::Disabled, QPalette::Text, dimmed);
    palette.setBrush(QPalette::Disabled, QPalette::BrightText, light);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, dimmed);
    palette.setBrush(QPalette::Disabled, QPalette::Base, base);
    return palette;
}

// Every non-empty text and style sheet of the form goes through the
// translation function under the form's context.
QString translated(const char *sourceText)
{
    // With no matching translation, translate returns the source text unchanged, so the form shows
    // the strings as written.
    return QCoreApplication::translate("Updater", sourceText, nullptr);
}

} // namespace

void UpdaterForm::setupUi(QMainWindow *Updater)
{
    // A name the caller already gave the window is kept; only an unnamed window becomes "Updater".
    if (Updater->objectName().isEmpty())
        Updater->setObjectName(QString::fromUtf8("Updater"));
    // While shown, the window blocks input to the application's other windows.
    Updater->setWindowModality(Qt::ApplicationModal);
    // Every geometry below is absolute, in pixels, inside this 960×640 area.
    Updater->resize(960, 640);
    QFont windowFont;
    // Children without their own font, and without a font in their style sheet, inherit this
    // 6-point one.
    windowFont.setPointSize(6);
    Updater->setFont(windowFont);
    // With tracking on, the window gets mouse-move events even when no button is held.
    Updater->setMouseTracking(true);
    Updater->setContextMenuPolicy(Qt::NoContextMenu);
    QIcon icon;
    // The icon comes from the Qt resource system (the ":/" prefix), not from the file system.
    icon.addFile(QString::fromUtf8(":/data/Res/Icon.png"), QSize(), QIcon::Normal, QIcon::Off);
    Updater->setWindowIcon(icon);
    Updater->setStyleSheet(QString());
    Updater->setAnimated(true);

    centralWidget = new QWidget(Updater);
    centralWidget->setObjectName(QString::fromUtf8("centralWidget"));
    // One policy object is reused for several widgets. Each time, it first takes the
    // height-for-width flag of the widget it is about to be applied to.
    QSizePolicy fixedPolicy(QSizePolicy::Fixed, QSizePolicy::Fixed, QSizePolicy::DefaultType);
    fixedPolicy.setHorizontalStretch(0);
    fixedPolicy.setVerticalStretch(0);
    fixedPolicy.setHeightForWidth(centralWidget->sizePolicy().hasHeightForWidth());
    centralWidget->setSizePolicy(fixedPolicy);

    lblUpdateMsg2 = new QLabel(centralWidget);
    lblUpdateMsg2->setObjectName(QString::fromUtf8("lblUpdateMsg2"));
    // Spans x 424 to 874. The total bar, the percent label, the preview note and the start/stop
    // button all end at the same right edge, 874.
    lblUpdateMsg2->setGeometry(QRect(424, 471, 450, 19));
    const QPalette statusPalette = statusLinePalette();
    lblUpdateMsg2->setPalette(statusPalette);
    QFont statusFont;
    statusFont.setPointSize(8);
    statusFont.setBold(true);
    // On this 0–99 weight scale, 75 is the bold weight, matching setBold.
    statusFont.setWeight(75);
    lblUpdateMsg2->setFont(statusFont);
    lblUpdateMsg2->setVisible(true);
    lblUpdateMsg2->setAlignment(Qt::AlignCenter);

    releaseNotes = new QTextBrowser(centralWidget);
    releaseNotes->setObjectName(QString::fromUtf8("releaseNotes"));
    // Kept at 1×1 at the origin and hidden, so it neither shows nor covers anything.
    // streamedMessages below is treated the same way.
    releaseNotes->setGeometry(QRect(0, 0, 1, 1));
    fixedPolicy.setHeightForWidth(releaseNotes->sizePolicy().hasHeightForWidth());
    releaseNotes->setSizePolicy(fixedPolicy);
    const QPalette browserPalette = textBrowserPalette();
    releaseNotes->setPalette(browserPalette);
    QFont browserFont;
    browserFont.setPointSize(10);
    releaseNotes->setFont(browserFont);
    releaseNotes->setFrameShape(QFrame::NoFrame);
    releaseNotes->setLineWidth(0);
    // With the bars off, a 1×1 browser shows no scroll bars at all.
    releaseNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    releaseNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    releaseNotes->setVisible(false);

    streamedMessages = new QTextBrowser(centralWidget);
    streamedMessages->setObjectName(QString::fromUtf8("streamedMessages"));
    streamedMessages->setGeometry(QRect(0, 0, 1, 1));
    fixedPolicy.setHeightForWidth(streamedMessages->sizePolicy().hasHeightForWidth());
    streamedMessages->setSizePolicy(fixedPolicy);
    // Shares the palette and font built for releaseNotes; each setPalette and setFont call takes
    // its own copy.
    streamedMessages->setPalette(browserPalette);
    streamedMessages->setFont(browserFont);
    streamedMessages->setFrameShape(QFrame::NoFrame);
    streamedMessages->setLineWidth(0);
    streamedMessages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    streamedMessages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    streamedMessages->setVisible(false);

    btnStartGame = new QPushButton(centralWidget);
    btnStartGame->setObjectName(QString::fromUtf8("btnStartGame"));
    // The large central button, spanning x 403 to 584 and y 528 to 570.
    btnStartGame->setGeometry(QRect(403, 528, 181, 42));
    QFont startFont;
    startFont.setPointSize(12);
    startFont.setBold(true);
    startFont.setWeight(75);
    btnStartGame->setFont(startFont);
    // The hand cursor marks the clickable widgets. The same is set on each visible button below.
    btnStartGame->setCursor(QCursor(Qt::PointingHandCursor));
    btnStartGame->setVisible(true);

    lblUpdateMsg1 = new QLabel(centralWidget);
    lblUpdateMsg1->setObjectName(QString::fromUtf8("lblUpdateMsg1"));
    // Ends at x 815, just left of lblPercent at 818, so the status text and the percentage share
    // one row without overlapping.
    lblUpdateMsg1->setGeometry(QRect(424, 425, 391, 19));
    lblUpdateMsg1->setPalette(statusPalette);
    lblUpdateMsg1->setFont(statusFont);
    lblUpdateMsg1->setVisible(true);
    lblUpdateMsg1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    btnStartStop = new QPushButton(centralWidget);
    btnStartStop->setObjectName(QString::fromUtf8("btnStartStop"));
    btnStartStop->setEnabled(true);
    btnStartStop->setGeometry(QRect(758, 533, 116, 38));
    QFont boldFont;
    boldFont.setBold(true);
    boldFont.setWeight(75);
    btnStartStop->setFont(boldFont);
    btnStartStop->setCursor(QCursor(Qt::PointingHandCursor));
    btnStartStop->setVisible(true);

    btnExit = new QPushButton(centralWidget);
    btnExit->setObjectName(QString::fromUtf8("btnExit"));
    btnExit->setEnabled(true);
    // The close button sits in the top-right corner at x 888 to 916. btnHide sits left of it at x
    // 854 to 882, with a 6 px gap.
    btnExit->setGeometry(QRect(888, 118, 28, 24));
    btnExit->setFont(boldFont);
    btnExit->setCursor(QCursor(Qt::PointingHandCursor));
    btnExit->setVisible(true);

    webView = new QWebView(centralWidget);
    webView->setObjectName(QString::fromUtf8("webView"));
    webView->setGeometry(QRect(422, 186, 450, 175));
    // The view starts on an empty page and keeps it until a page is loaded into it.
    webView->setUrl(QUrl(QString::fromUtf8("about:blank")));
    webView->setVisible(true);

    btnHide = new QPushButton(centralWidget);
    btnHide->setObjectName(QString::fromUtf8("btnHide"));
    btnHide->setEnabled(true);
    btnHide->setGeometry(QRect(854, 118, 28, 24));
    btnHide->setFont(boldFont);
    btnHide->setCursor(QCursor(Qt::PointingHandCursor));
    btnHide->setVisible(true);

    btnBatAuto = new QPushButton(centralWidget);
    btnBatAuto->setObjectName(QString::fromUtf8("btnBatAuto"));
    btnBatAuto->setGeometry(QRect(258, 533, 116, 38));
    btnBatAuto->setCursor(QCursor(Qt::PointingHandCursor));
    btnBatAuto->setVisible(true);

    downloadProgress_Total = new QProgressBar(centralWidget);
    downloadProgress_Total->setObjectName(QString::fromUtf8("downloadProgress_Total"));
    // The visible bar: 9 px high, with its text hidden below, so only the filled chunk shows.
    downloadProgress_Total->setGeometry(QRect(424, 452, 450, 9));
    downloadProgress_Total->setFocusPolicy(Qt::NoFocus);
    downloadProgress_Total->setValue(0);
    downloadProgress_Total->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    downloadProgress_Total->setTextVisible(false);
    downloadProgress_Total->setOrientation(Qt::Horizontal);
    downloadProgress_Total->setInvertedAppearance(false);
    downloadProgress_Total->setTextDirection(QProgressBar::TopToBottom);
    downloadProgress_Total->setVisible(true);

    downloadProgress_Current = new QProgressBar(centralWidget);
    downloadProgress_Current->setObjectName(QString::fromUtf8("downloadProgress_Current"));
    // A 3 px strip, 431 px wide, inside the status row.
    downloadProgress_Current->setGeometry(QRect(426, 432, 431, 3));
    QFont barFont;
    barFont.setFamily(QString::fromUtf8("MS Shell Dlg 2"));
    barFont.setPointSize(8);
    barFont.setBold(false);
    barFont.setItalic(false);
    barFont.setWeight(9);
    downloadProgress_Current->setFont(barFont);
    downloadProgress_Current->setFocusPolicy(Qt::NoFocus);
    downloadProgress_Current->setLayoutDirection(Qt::LeftToRight);
    downloadProgress_Current->setAutoFillBackground(false);
    downloadProgress_Current->setValue(0);
    downloadProgress_Current->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    downloadProgress_Current->setTextVisible(false);
    downloadProgress_Current->setOrientation(Qt::Horizontal);
    downloadProgress_Current->setInvertedAppearance(false);
    // Created hidden, so only the total bar is seen, even though both bars receive the same value.
    downloadProgress_Current->setVisible(false);

    rbtnResolution1024 = new QRadioButton(centralWidget);
    rbtnResolution1024->setObjectName(QString::fromUtf8("rbtnResolution1024"));
    rbtnResolution1024->setGeometry(QRect(439, 402, 188, 26));
    // The large size starts selected. The two radios share a parent and are auto-exclusive by
    // default, so checking one unchecks the other.
    rbtnResolution1024->setChecked(true);
    rbtnResolution1024->setVisible(true);

    rbtnResolution800 = new QRadioButton(centralWidget);
    rbtnResolution800->setObjectName(QString::fromUtf8("rbtnResolution800"));
    rbtnResolution800->setGeometry(QRect(672, 402, 192, 26));
    rbtnResolution800->setVisible(true);

    btnOpenConfigDlg = new QPushButton(centralWidget);
    btnOpenConfigDlg->setObjectName(QString::fromUtf8("btnOpenConfigDlg"));
    btnOpenConfigDlg->setEnabled(true);
    btnOpenConfigDlg->setGeometry(QRect(617, 533, 116, 38));
    QFont regularFont;
    regularFont.setBold(false);
    regularFont.setWeight(50);
    btnOpenConfigDlg->setFont(regularFont);
    btnOpenConfigDlg->setCursor(QCursor(Qt::PointingHandCursor));
    btnOpenConfigDlg->setVisible(true);

    toolButton_fan_1 = new QLabel(centralWidget);
    toolButton_fan_1->setObjectName(QString::fromUtf8("toolButton_fan_1"));
    // Hidden at 1×1 like the other unused decorations.
    toolButton_fan_1->setGeometry(QRect(0, 0, 1, 1));
    toolButton_fan_1->setVisible(false);

    // A push button, yet processSheet gives it left-aligned plain text; it is hidden at its place.
    lblCurrentProcess = new QPushButton(centralWidget);
    lblCurrentProcess->setObjectName(QString::fromUtf8("lblCurrentProcess"));
    lblCurrentProcess->setGeometry(QRect(72, 514, 62, 16));
    lblCurrentProcess->setVisible(false);

    lblTotalProcess = new QPushButton(centralWidget);
    lblTotalProcess->setObjectName(QString::fromUtf8("lblTotalProcess"));
    lblTotalProcess->setGeometry(QRect(190, 490, 52, 12));
    lblTotalProcess->setVisible(false);

    label = new QLabel(centralWidget);
    label->setObjectName(QString::fromUtf8("label"));
    label->setGeometry(QRect(0, 0, 1, 1));
    // The rule applies to QLabel and so to this label itself; it sets a zero margin and border
    // with rounded corners.
    label->setStyleSheet(QString::fromUtf8("QLabel\n{\n\tmargin:0;\n\tborder :0;\n border-radius: 10px;\n}"));
    label->setVisible(false);

    btnOpenAutoPK = new QPushButton(centralWidget);
    btnOpenAutoPK->setObjectName(QString::fromUtf8("btnOpenAutoPK"));
    btnOpenAutoPK->setEnabled(true);
    btnOpenAutoPK->setGeometry(QRect(117, 533, 116, 38));
    btnOpenAutoPK->setFont(regularFont);
    btnOpenAutoPK->setCursor(QCursor(Qt::PointingHandCursor));
    btnOpenAutoPK->setVisible(true);

    tia2 = new QLabel(centralWidget);
    tia2->setObjectName(QString::fromUtf8("tia2"));
    tia2->setGeometry(QRect(0, 0, 1, 1));
    // The background image comes from the Qt resource system, drawn once without tiling.
    tia2->setStyleSheet(QString::fromUtf8("QLabel { \nbackground: url(:/data/Res/UI_CASMERIN/tia2.png);\n"
                                          "background-repeat: no-repeat;\ncolor: #f4cf8f;\n }"));
    tia2->setVisible(false);

    since = new QLabel(centralWidget);
    since->setObjectName(QString::fromUtf8("since"));
    since->setGeometry(QRect(0, 0, 1, 1));
    since->setStyleSheet(QString::fromUtf8("image:url(:/data/Res/UI_CASMERIN/banquyen.png)"));
    since->setVisible(false);

    tia1 = new QLabel(centralWidget);
    tia1->setObjectName(QString::fromUtf8("tia1"));
    tia1->setGeometry(QRect(0, 0, 1, 1));
    tia1->setStyleSheet(QString::fromUtf8("QLabel { \nbackground: url(:/data/Res/UI_CASMERIN/tia1.png);\n"
                                          "background-repeat: no-repeat;\ncolor: #f4cf8f;\n }"));
    tia1->setVisible(false);

    since_2 = new QLabel(centralWidget);
    since_2->setObjectName(QString::fromUtf8("since_2"));
    since_2->setGeometry(QRect(0, 0, 1, 1));
    since_2->setStyleSheet(QString::fromUtf8("image:url(:/data/Res/UI_CASMERIN/since.png)"));
    since_2->setVisible(false);

    label_2 = new QLabel(centralWidget);
    label_2->setObjectName(QString::fromUtf8("label_2"));
    // Sits at the bottom-left, y 603 to 619, hidden. Scaled contents would stretch any pixmap set
    // on it to 310×16.
    label_2->setGeometry(QRect(70, 603, 310, 16));
    label_2->setScaledContents(true);
    label_2->setVisible(false);

    ovkBanner = new QLabel(centralWidget);
    ovkBanner->setObjectName(QString::fromUtf8("ovkBanner"));
    ovkBanner->setGeometry(QRect(0, 0, 1, 1));
    ovkBanner->setVisible(false);

    ovkSeal = new QLabel(centralWidget);
    ovkSeal->setObjectName(QString::fromUtf8("ovkSeal"));
    ovkSeal->setGeometry(QRect(510, 130, 325, 18));
    ovkSeal->setVisible(false);

    ovkTitle = new QLabel(centralWidget);
    ovkTitle->setObjectName(QString::fromUtf8("ovkTitle"));
    ovkTitle->setGeometry(QRect(510, 150, 325, 36));
    ovkTitle->setVisible(false);

    ovkSubtitle = new QLabel(centralWidget);
    ovkSubtitle->setObjectName(QString::fromUtf8("ovkSubtitle"));
    ovkSubtitle->setGeometry(QRect(0, 0, 1, 1));
    ovkSubtitle->setVisible(false);

    ovkTagline = new QLabel(centralWidget);
    ovkTagline->setObjectName(QString::fromUtf8("ovkTagline"));
    ovkTagline->setGeometry(QRect(0, 0, 1, 1));
    ovkTagline->setVisible(false);

    ovkNewsHeading = new QLabel(centralWidget);
    ovkNewsHeading->setObjectName(QString::fromUtf8("ovkNewsHeading"));
    ovkNewsHeading->setGeometry(QRect(205, 150, 160, 23));
    ovkNewsHeading->setVisible(false);
    ovkNewsHeading->setAlignment(Qt::AlignCenter);

    ovkUpdateHeading = new QLabel(centralWidget);
    ovkUpdateHeading->setObjectName(QString::fromUtf8("ovkUpdateHeading"));
    ovkUpdateHeading->setGeometry(QRect(0, 0, 1, 1));
    ovkUpdateHeading->setVisible(false);

    lblThemeTitle = new QLabel(centralWidget);
    lblThemeTitle->setObjectName(QString::fromUtf8("lblThemeTitle"));
    // Not set visible or hidden, so it shows along with the central widget. The same holds for the
    // three labels that follow.
    lblThemeTitle->setGeometry(QRect(472, 105, 325, 29));
    lblThemeTitle->setAlignment(Qt::AlignCenter);

    lblThemeSubtitle = new QLabel(centralWidget);
    lblThemeSubtitle->setObjectName(QString::fromUtf8("lblThemeSubtitle"));
    // Starts at y 132, 2 px above the title's bottom edge at 134.
    lblThemeSubtitle->setGeometry(QRect(472, 132, 325, 16));
    lblThemeSubtitle->setAlignment(Qt::AlignCenter);

    lblPercent = new QLabel(centralWidget);
    lblPercent->setObjectName(QString::fromUtf8("lblPercent"));
    lblPercent->setGeometry(QRect(818, 425, 56, 19));
    lblPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lblPreviewNote = new QLabel(centralWidget);
    lblPreviewNote->setObjectName(QString::fromUtf8("lblPreviewNote"));
    lblPreviewNote->setGeometry(QRect(424, 492, 450, 15));
    lblPreviewNote->setAlignment(Qt::AlignCenter);

    // The window takes ownership of the central widget and with it every widget created above.
    Updater->setCentralWidget(centralWidget);

    // The decorations go to the bottom of the raised group and the placeholder
    // label_2 ends on top; the four title and status labels that are not
    // raised stay beneath everything.
    ovkBanner->raise();
    ovkSeal->raise();
    ovkTitle->raise();
    ovkSubtitle->raise();
    ovkTagline->raise();
    ovkNewsHeading->raise();
    ovkUpdateHeading->raise();
    lblUpdateMsg2->raise();
    releaseNotes->raise();
    streamedMessages->raise();
    btnStartGame->raise();
    lblUpdateMsg1->raise();
    btnStartStop->raise();
    btnExit->raise();
    webView->raise();
    btnHide->raise();
    btnBatAuto->raise();
    downloadProgress_Total->raise();
    // Raised after lblUpdateMsg1, so if this bar is shown, its strip at y 432 to 435 draws over
    // the status line at y 425 to 444.
    downloadProgress_Current->raise();
    rbtnResolution1024->raise();
    rbtnResolution800->raise();
    btnOpenConfigDlg->raise();
    toolButton_fan_1->raise();
    lblCurrentProcess->raise();
    lblTotalProcess->raise();
    label->raise();
    btnOpenAutoPK->raise();
    tia2->raise();
    since->raise();
    tia1->raise();
    since_2->raise();
    // Each raise puts a widget above all its siblings, so the last one raised ends topmost.
    label_2->raise();

    // Tab moves through the two radios and then along the bottom row from left to right. That row
    // runs by x: AutoPK at 117, BatAuto at 258, StartGame at 403, Config at 617 and StartStop at
    // 758. Hide and Exit come last.
    QWidget::setTabOrder(rbtnResolution1024, rbtnResolution800);
    QWidget::setTabOrder(rbtnResolution800, btnOpenAutoPK);
    QWidget::setTabOrder(btnOpenAutoPK, btnBatAuto);
    QWidget::setTabOrder(btnBatAuto, btnStartGame);
    QWidget::setTabOrder(btnStartGame, btnOpenConfigDlg);
    QWidget::setTabOrder(btnOpenConfigDlg, btnStartStop);
    QWidget::setTabOrder(btnStartStop, btnHide);
    QWidget::setTabOrder(btnHide, btnExit);

    // All members exist by now, which retranslateUi requires.
    retranslateUi(Updater);

    // Connects the window's slots named on_<objectName>_<signal> to the children. It relies on the
    // object names set above, so none may be renamed without the matching slot.
    QMetaObject::connectSlotsByName(Updater);
}

// Can run again at any time. Each run resets both status lines to empty and lblPercent to "0%", so
// they stay blank until the next refresh or value change.
void UpdaterForm::retranslateUi(QMainWindow *Updater)
{
    // Style sheets shared by several widgets; each widget still gets its own copy.
    static const char actionButtonSheet[] =
        "QPushButton{background:transparent;border:0;color:#f6e9d1;font:bold 18px \"Times New Roman\";}"
        "QPushButton:hover{background:rgba(255,246,180,30);border-radius:10px;}"
        "QPushButton:pressed{padding-top:3px;background:rgba(0,0,0,25);}";
    // Shared by the close and minimise buttons.
    static const char windowButtonSheet[] =
        "QPushButton{background:transparent;border:0;color:#fff2c3;font:bold 19px Tahoma;}"
        "QPushButton:hover{color:white;background:rgba(210,225,170,40);border-radius:6px;}";
    // Shared by the news view and ovkBanner.
    static const char transparentSheet[] = "background:transparent;border:0;";
    static const char radioSheet[] =
        "QRadioButton{background:transparent;color:#f6e9d1;font:bold 14px Tahoma;spacing:7px;}"
        "QRadioButton::indicator{width:14px;height:14px;border:1px solid #edbc74;border-radius:8px;"
        "background:#251d18;}"
        "QRadioButton::indicator:checked{background:#edbc74;}";
    // Shared by the two hidden process buttons.
    static const char processSheet[] =
        "QPushButton{color:#dfc78f;border:0;background:transparent;text-align:left;font:12px Tahoma;}";

    Updater->setWindowTitle(translated("Sarnova Orvath · Tesmire"));
    // The object-name selector keeps the first rule on the central widget alone. The QLabel rule
    // reaches every label under it unless a label's own sheet sets the same property.
    centralWidget->setStyleSheet(translated("QWidget#centralWidget{background:transparent;border:0;} "
                                    "QLabel{background:transparent;color:#fff1cf;}"));
    lblUpdateMsg2->setStyleSheet(translated("background:transparent;color:#f6e9d1;font:12px Tahoma;"));
    // Filled by the next refresh.
    lblUpdateMsg2->setText(QString());
    btnStartGame->setStyleSheet(
        translated("QPushButton{background:transparent;border:0;color:#50310b;font:bold 23px \"Times New Roman\";}"
           "QPushButton:hover{background:rgba(255,246,180,30);border-radius:10px;}"
           "QPushButton:pressed{padding-top:3px;background:rgba(0,0,0,25);}"));
    btnStartGame->setText(translated("Bắt Đầu"));
    lblUpdateMsg1->setStyleSheet(translated("background:transparent;color:#f6e9d1;font:bold 13px Tahoma;"));
    lblUpdateMsg1->setText(QString());
    btnStartStop->setStyleSheet(translated(actionButtonSheet));
    // Matches startStopButtonText(false). The first refresh replaces it with the text for the
    // current state.
    btnStartStop->setText(translated("Chạy Lại"));
    btnExit->setStyleSheet(translated(windowButtonSheet));
    btnExit->setText(translated("×"));
    webView->setStyleSheet(translated(transparentSheet));
    btnHide->setStyleSheet(translated(windowButtonSheet));
    btnHide->setText(translated("−"));
    btnBatAuto->setStyleSheet(translated(actionButtonSheet));
    btnBatAuto->setText(translated("Auto Train"));
    downloadProgress_Total->setStyleSheet(
        translated("QProgressBar{background:transparent;border:0;color:transparent;}"
           "QProgressBar::chunk{background:#edbc74;border-radius:3px;}"));
    // The format only matters while the text is visible, and both bars hide it.
    downloadProgress_Total->setFormat(translated("%p%"));
    downloadProgress_Current->setStyleSheet(
        translated("QProgressBar{background:transparent;border:0;color:transparent;}"
           "QProgressBar::chunk{background:#84edce;border-radius:3px;}"));
    downloadProgress_Current->setFormat(translated("%p%"));
    rbtnResolution1024->setStyleSheet(translated(radioSheet));
    // The same labels the settings dialog shows for its two size choices.
    rbtnResolution1024->setText(translated("CỬA SỔ GAME LỚN"));
    rbtnResolution800->setStyleSheet(translated(radioSheet));
    rbtnResolution800->setText(translated("CỬA SỔ GAME NHỎ"));
    btnOpenConfigDlg->setStyleSheet(translated(actionButtonSheet));
    btnOpenConfigDlg->setText(translated("Cấu Hình"));
    toolButton_fan_1->setText(QString());
    lblCurrentProcess->setStyleSheet(translated(processSheet));
    lblCurrentProcess->setText(translated("Hiện tại"));
    lblTotalProcess->setStyleSheet(translated(processSheet));
    lblTotalProcess->setText(translated("Toàn bộ"));
    label->setText(QString());
    btnOpenAutoPK->setStyleSheet(translated(actionButtonSheet));
    btnOpenAutoPK->setText(translated("Auto PK"));
    tia2->setText(QString());
    since->setText(QString());
    tia1->setText(QString());
    since_2->setText(QString());
    label_2->setStyleSheet(translated("QLabel{color:#8fa19b;font:10px Tahoma;background:transparent;}"));
    label_2->setText(QString());
    ovkBanner->setText(QString());
    ovkBanner->setStyleSheet(translated(transparentSheet));
    ovkSeal->setText(translated("CẨM Y VỆ"));
    ovkSeal->setStyleSheet(translated("color:#d6ba78;background:transparent;font:bold 10px Tahoma;"));
    ovkTitle->setText(translated("HOÀNG KIM"));
    ovkTitle->setStyleSheet(
        translated("color:#e6bd68;background:transparent;font:bold 28px \"Times New Roman\";"));
    ovkSubtitle->setText(QString());
    ovkSubtitle->setStyleSheet(
        translated("color:#6e3427;font:bold 44px \"Times New Roman\";background:transparent;"));
    ovkTagline->setText(QString());
    ovkTagline->setStyleSheet(translated("color:#405b5b;font:11px Tahoma;background:transparent;"));
    ovkNewsHeading->setText(translated("TIN TỨC"));
    ovkNewsHeading->setStyleSheet(
        translated("color:#ffe8ac;background:transparent;font:bold 17px \"Times New Roman\";"));
    ovkUpdateHeading->setText(QString());
    ovkUpdateHeading->setStyleSheet(
        translated("QLabel{color:#d8b574;font:bold 17px \"Times New Roman\";background:transparent;}"));
    lblThemeTitle->setText(translated("SARNOVA ORVATH"));
    lblThemeTitle->setStyleSheet(
        translated("background:transparent;color:#f8e3ba;font:bold 20px \"Times New Roman\";"));
    lblThemeSubtitle->setText(translated("TESMIRE · ver_1"));
    lblThemeSubtitle->setStyleSheet(translated("background:transparent;color:#f8e3ba;font:11px Tahoma;"));
    // The same "<value>%" form that PercentLabelUpdater writes, so the label looks alike before
    // its first update.
    lblPercent->setText(translated("0%"));
    lblPercent->setStyleSheet(translated("background:transparent;color:#edbc74;font:bold 15px Tahoma;"));
    lblPreviewNote->setText(QString());
    lblPreviewNote->setStyleSheet(translated("background:transparent;color:#f6e9d1;font:10px Tahoma;"));
}
