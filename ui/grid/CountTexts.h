// Counts as the window words them, in the plural forms of the language shown ("1 channel", "3 channels").
#pragma once

#include <QCoreApplication>
#include <QString>

inline QString channelsText(unsigned n) {
    const int count = static_cast<int>(n);
    return QCoreApplication::translate("CountTexts", "%n channel(s)", nullptr, count);
}
