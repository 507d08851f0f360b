#include "window/configdialog.h"

#include "backdrop/animatedframe.h"
#include "window/updaterform.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

void openConfigDialog(QWidget *window, UpdaterForm &ui, SarnovaAnimatedFrame *&animFrame)
{
    // The dialog lives for this call only. Its layout and widgets are
    // declared after it, so they are destroyed before it, each leaving the
    // dialog's children on its own; nothing is deleted twice.
    QDialog dialog(window);
    dialog.setWindowTitle(QStringLiteral("Cấu Hình · Preview"));
    dialog.setWindowIcon(window->windowIcon());

    QVBoxLayout layout(&dialog);

    QLabel sizeLabel(QStringLiteral("CỬA SỔ GAME"));
    layout.addWidget(&sizeLabel);

    QRadioButton largeSize(QStringLiteral("CỬA SỔ GAME LỚN"));
    QRadioButton smallSize(QStringLiteral("CỬA SỔ GAME NHỎ"));
    layout.addWidget(&largeSize);
    layout.addWidget(&smallSize);
    largeSize.setChecked(ui.rbtnResolution1024->isChecked());
    smallSize.setChecked(ui.rbtnResolution800->isChecked());

    // Opens as the backdrop is now: cleared while it is held, so that
    // accepting the dialog unchanged keeps it held.
    QCheckBox motion(QStringLiteral("Hiệu ứng huyết nguyệt chuyển động"));
    motion.setChecked(animFrame->fixedTimeMs < 0);
    layout.addWidget(&motion);

    QPushButton okButton(QStringLiteral("Đồng ý"));
    layout.addWidget(&okButton);
    QObject::connect(&okButton, &QAbstractButton::clicked, &dialog, &QDialog::accept);

    if (dialog.exec() == QDialog::Accepted) {
        ui.rbtnResolution1024->setChecked(largeSize.isChecked());
        ui.rbtnResolution800->setChecked(smallSize.isChecked());
        // A held backdrop shows the animation's first instant; a running one
        // picks up its clock wherever it now stands.
        animFrame->fixedTimeMs = motion.isChecked() ? -1 : 0;
        animFrame->update();
    }
}
