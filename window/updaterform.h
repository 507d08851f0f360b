#ifndef SARNOVA_UPDATERFORM_H
#define SARNOVA_UPDATERFORM_H

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QWidget>
#include <QtWebKitWidgets/QWebView>

// The "Updater" form: every widget of the launcher window, placed at fixed
// pixel positions on one central widget. The pointers do not own anything;
// the widgets belong to the window through the parent-child tree and stay
// valid as long as the window lives.
struct UpdaterForm
{
    QWidget *centralWidget;
    QLabel *lblUpdateMsg2;
    QTextBrowser *releaseNotes;
    QTextBrowser *streamedMessages;
    QPushButton *btnStartGame;
    QLabel *lblUpdateMsg1;
    QPushButton *btnStartStop;
    QPushButton *btnExit;
    QWebView *webView;
    QPushButton *btnHide;
    QPushButton *btnBatAuto;
    QProgressBar *downloadProgress_Total;
    QProgressBar *downloadProgress_Current;
    QRadioButton *rbtnResolution1024;
    QRadioButton *rbtnResolution800;
    QPushButton *btnOpenConfigDlg;
    QLabel *toolButton_fan_1;
    QPushButton *lblCurrentProcess;
    QPushButton *lblTotalProcess;
    QLabel *label;
    QPushButton *btnOpenAutoPK;
    QLabel *tia2;
    QLabel *since;
    QLabel *tia1;
    QLabel *since_2;
    QLabel *label_2;
    QLabel *ovkBanner;
    QLabel *ovkSeal;
    QLabel *ovkTitle;
    QLabel *ovkSubtitle;
    QLabel *ovkTagline;
    QLabel *ovkNewsHeading;
    QLabel *ovkUpdateHeading;
    QLabel *lblThemeTitle;
    QLabel *lblThemeSubtitle;
    QLabel *lblPercent;
    QLabel *lblPreviewNote;

    // Builds the whole widget tree inside Updater and fills in the texts.
    void setupUi(QMainWindow *Updater);
    // (Re)applies the window title, texts, bar formats and style sheets.
    void retranslateUi(QMainWindow *Updater);
};

#endif // SARNOVA_UPDATERFORM_H
