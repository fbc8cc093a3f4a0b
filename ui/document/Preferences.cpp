#include "ui/document/Preferences.h"

#include <QSettings>

namespace preferences {

namespace {
const char* const KeepBackupsKey = "Preferences/keepBackups";
}  // namespace

Preferences Load(const QSettings& store) {
    Preferences prefs;
    prefs.keepBackups = store.value(KeepBackupsKey, prefs.keepBackups).toBool();
    return prefs;
}

void Save(QSettings& store, const Preferences& prefs) { store.setValue(KeepBackupsKey, prefs.keepBackups); }

}  // namespace preferences
