// "Settings...": one row per preference in a form, OK to take what was chosen. The dialog edits a copy;
// the window keeps and stores the result.
#pragma once

#include <QDialog>

#include "ui/document/Preferences.h"

class QComboBox;
class QFormLayout;

class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit SettingsDialog(const Preferences& prefs, QWidget* parent = nullptr);

    // What the rows show now.
    Preferences Chosen() const;

    QFormLayout* Form;
    // "System default", then each language in its own name; the item's data is its code.
    QComboBox* LanguageBox;

  private:
    void AddLanguageRow();

    Preferences Prefs;
};
