/*
 * Edits a private copy of the preferences through form rows. The constructor fills the rows from
 * the copy, and Chosen reads them back over it, so the caller's own preferences stay untouched
 * whether the dialog is accepted or cancelled.
 */
#include "ui/window/SettingsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/document/LanguageTable.h"

SettingsDialog::SettingsDialog(const Preferences& prefs, QWidget* parent) : QDialog(parent), Prefs(prefs) {
    setWindowTitle(tr("Settings"));
    auto* layout = new QVBoxLayout(this);
    Form = new QFormLayout;
    layout->addLayout(Form);
    // Needs Form to exist already, as it adds its rows there.
    AddLanguageRow();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The window's texts are made once, so a new language shows from the next start.
void SettingsDialog::AddLanguageRow() {
    LanguageBox = new QComboBox(this);
    LanguageBox->setObjectName("LanguageBox");
    LanguageBox->addItem(tr("System default"), QString());
    for (const LanguageEntry& l : LanguageTable)
        LanguageBox->addItem(QString::fromUtf8(l.nativeName), l.code);
    // findData gives -1 for a code that is not in the table; max turns that into 0, the "System
    // default" item.
    LanguageBox->setCurrentIndex(std::max(0, LanguageBox->findData(Prefs.language)));
    auto* label = new QLabel(tr("&Language:"), this);
    label->setBuddy(LanguageBox);
    Form->addRow(label, LanguageBox);
    auto* note = new QLabel(tr("The language applies at the next start of the editor."), this);
    note->setWordWrap(true);
    Form->addRow(QString(), note);
}

Preferences SettingsDialog::Chosen() const {
    // Starts from the copy so that a preference without a row keeps its value.
    Preferences chosen = Prefs;
    chosen.language = LanguageBox->currentData().toString();
    return chosen;
}
