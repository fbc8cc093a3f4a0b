// The language the window is shown in: the editor's own texts and Qt's (its dialogs and buttons) for one
// code of the language table, and the layout's direction. Chosen once, before the window is made.
#pragma once

#include <QString>
#include <QStringList>

namespace languages {

// The code of the system's first language that the editor speaks; "en" when it speaks none of them.
QString SystemLanguage();

// The first of the languages (as QLocale::uiLanguages() gives them: "de-DE", "pt_BR", "C") whose code
// the editor speaks; "en" when none.
QString FirstSpokenLanguage(const QStringList& uiLanguages);

// Installs the translations of `code` (a code of the language table; anything else is English) into the
// application, replacing any installed before, and lays the window out right to left for Arabic.
void UseLanguage(const QString& code);

// The language UseLanguage installed last.
QString CurrentLanguage();

}  // namespace languages
