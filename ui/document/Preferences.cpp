#include "ui/document/Preferences.h"

#include <QSettings>

#include "ui/document/LanguageTable.h"

namespace preferences {

namespace {
constexpr const char* LanguageKey = "Language";
}  // namespace

// A stored language the editor no longer speaks means the system's.
Preferences Load(const QSettings& store) {
    Preferences prefs;
    const QString language = store.value(LanguageKey).toString();
    if (IsLanguageCode(language.toStdString())) prefs.language = language;
    return prefs;
}

void Save(QSettings& store, const Preferences& prefs) {
    if (prefs.language.isEmpty())
        store.remove(LanguageKey);
    else
        store.setValue(LanguageKey, prefs.language);
}

}  // namespace preferences
