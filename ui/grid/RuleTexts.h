// The model's rule texts as the window shows them: they are plain ASCII, names are Latin-1 bytes.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "model/ReceiverRules.h"

inline QString ruleText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The bytes of a text, for the model's lookups; a character beyond Latin-1 matches no rule text.
inline std::string ruleBytes(const QString& text) { return text.toLatin1().toStdString(); }

// The FEC texts a system offers, in the editor's order.
inline QStringList allowedFecTexts(unsigned system) {
    QStringList texts;
    for (unsigned code : AllowedFecs(system)) texts << ruleText(FecText(code));
    return texts;
}
