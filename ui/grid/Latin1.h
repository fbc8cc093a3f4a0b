// Names in the database are bytes; the window shows them one byte, one character (Latin-1), so every
// stored name comes back exactly as it was. Never used as a format.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstring>

template <std::size_t N>
QString nameToText(const char (&field)[N]) {
    return QString::fromLatin1(field, static_cast<qsizetype>(strnlen(field, N)));
}

inline QString nameToText(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The bytes of a typed name, at most maxChars; characters that Latin-1 cannot hold are left out, as the
// edits do not let them be typed.
inline QByteArray textToName(const QString& text, int maxChars) {
    QByteArray bytes;
    for (QChar c : text) {
        if (bytes.size() >= maxChars) break;
        if (c.unicode() != 0 && c.unicode() <= 0xFF) bytes.append(static_cast<char>(c.unicode()));
    }
    return bytes;
}
