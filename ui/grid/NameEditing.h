// Name fields of the file hold one byte per character, so a name editor takes only Latin-1 characters.
#pragma once

#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;

// Leaves out of the text every character Latin-1 cannot hold (and NUL, which would end the name), typed or
// pasted, and reports what it left out, so that what the editor shows is what is stored.
class Latin1NameValidator : public QValidator {
    Q_OBJECT

  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;

  signals:
    void refused(const QString& characters) const;
};

// The short hint shown when characters were refused.
QString latin1RefusalHint(const QString& characters);

// Makes `edit` a name editor: refused characters are left out and a hint saying why is shown beside it
// and handed to `tell` (may be empty).
void makeLatin1NameEdit(QLineEdit* edit, const std::function<void(const QString&)>& tell);
// The editor holds nothing but blanks because what was typed into it was refused: no name was given, and
// the old one stays rather than becoming blank.
bool holdsOnlyRefusedTyping(const QLineEdit* edit);
