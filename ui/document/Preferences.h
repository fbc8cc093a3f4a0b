// What the user chose under "Settings...", kept in the window's store between runs. Each entry has a
// default that holds without a store (tests, screenshots).
#pragma once

#include <QString>

class QSettings;

struct Preferences {
    // A code of the language table, or empty to follow the system; read once, at the start.
    QString language;

    bool operator==(const Preferences&) const = default;
};

namespace preferences {

Preferences Load(const QSettings& store);
void Save(QSettings& store, const Preferences& prefs);

}  // namespace preferences
