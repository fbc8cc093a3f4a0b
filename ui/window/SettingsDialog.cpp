#include "ui/window/SettingsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

SettingsDialog::SettingsDialog(const Preferences& prefs, QWidget* parent) : QDialog(parent), Prefs(prefs) {
    setWindowTitle(tr("Settings"));
    auto* layout = new QVBoxLayout(this);
    Form = new QFormLayout;
    layout->addLayout(Form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

Preferences SettingsDialog::Chosen() const { return Prefs; }
