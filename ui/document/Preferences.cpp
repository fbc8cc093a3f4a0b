#include "ui/document/Preferences.h"

#include <QSettings>

namespace preferences {

Preferences Load(const QSettings& store) {
    (void)store;
    Preferences prefs;
    return prefs;
}

void Save(QSettings& store, const Preferences& prefs) {
    (void)store;
    (void)prefs;
}

}  // namespace preferences
