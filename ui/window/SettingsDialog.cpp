#include "ui/window/SettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

SettingsDialog::SettingsDialog(const Preferences& prefs, QWidget* parent) : QDialog(parent), Prefs(prefs) {
    setWindowTitle(tr("Settings"));
    auto* layout = new QVBoxLayout(this);
    Form = new QFormLayout;
    layout->addLayout(Form);
    // Backups: on unless the user turns them off (a save whose backup fails then goes on).
    KeepBackups = new QCheckBox(tr("&Keep a copy of every file a save replaces"), this);
    KeepBackups->setObjectName("KeepBackups");
    KeepBackups->setChecked(prefs.keepBackups);
    KeepBackups->setToolTip(
        tr("The copies are kept in the backups folder and listed by \"Restore Backup...\""));
    Form->addRow(tr("Backups:"), KeepBackups);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

Preferences SettingsDialog::Chosen() const {
    Preferences chosen = Prefs;
    chosen.keepBackups = KeepBackups->isChecked();
    return chosen;
}
