// Before every save: the model's checks, and the dialog that lists what they found. A finding never
// stops a save; the user decides.
#include "ui/window/SaveChecks.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

// Builds the dialog without running it, so a caller can reach its widgets first. A free function
// has no tr() of its own, so each text names the "SaveChecks" context itself.
QDialog* MakeSaveChecksDialog(QWidget* parent, const QStringList& findings) {
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(QCoreApplication::translate("SaveChecks", "Check before saving"));
    auto* layout = new QVBoxLayout(dialog);
    const int count = static_cast<int>(findings.size());
    const QString intro = QCoreApplication::translate(
        "SaveChecks",
        "The checks found %n thing(s) to look at before the file goes to the receiver:", nullptr, count);
    auto* heading = new QHBoxLayout;
    auto* icon = new QLabel(dialog);
    icon->setPixmap(dialog->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    heading->addWidget(icon);
    heading->addWidget(new QLabel(intro, dialog), 1);
    layout->addLayout(heading);
    auto* list = new QListWidget(dialog);
    list->setObjectName("FindingsList");
    list->addItems(findings);
    // Must follow addItems, since the hint is measured from the items. A widest finding of 400
    // with a frame of 1 gives 400 + 2 + 24 = 426.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24);
    layout->addWidget(list, 1);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("SaveChecks", "Save anyway, or go back and mend them first?"), dialog));
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* save = buttons->addButton(QCoreApplication::translate("SaveChecks", SaveAnywayText),
                                           QDialogButtonBox::AcceptRole);
    QPushButton* back = buttons->addButton(QCoreApplication::translate("SaveChecks", GoBackText),
                                           QDialogButtonBox::RejectRole);
    // A dialog's push buttons are auto-default, so Save would become the default on gaining focus
    // and Enter would press it. With this off, Enter goes to Go Back even then.
    save->setAutoDefault(false);
    back->setDefault(true);  // Enter keeps the file as it is on disk
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The height asked for does not grow with the number of findings; the list takes the spare
    // room and scrolls the rest.
    dialog->resize(std::min(dialog->sizeHint().width(), 900), 320);
    return dialog;
}

bool RunSaveChecksDialog(QWidget* parent, const QStringList& findings) {
    // Owned here, so the dialog goes when the call returns instead of piling up under the parent
    // until that is destroyed. Closing it or pressing Esc counts as rejected and gives false.
    const std::unique_ptr<QDialog> dialog(MakeSaveChecksDialog(parent, findings));
    return dialog->exec() == QDialog::Accepted;
}
