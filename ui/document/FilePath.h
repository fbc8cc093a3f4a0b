// File names as the system has them: bytes, which need not be valid UTF-8 (a stick written by another
// system, an old Latin-1 name). The window carries a path as a QString that gives the same bytes back:
// valid UTF-8 decodes as QFile::decodeName does, and each byte that is not part of valid UTF-8 becomes a
// lone surrogate U+DC80 + byte. Qt's own file functions would turn such a name into U+FFFD and name a
// file that does not exist, so paths reach the system only through toBytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace filepath {

QString fromBytes(QByteArrayView bytes);
QByteArray toBytes(const QString& path);

// The path as it is shown: each byte that is not valid UTF-8 as U+FFFD, as file managers show it.
QString readable(const QString& path);

// The last part of the path.
QString fileName(const QString& path);
// Absolute and without "." or ".." parts, from the names alone (the file need not exist).
QString absolute(const QString& path);
// The file once every symbolic link is followed; empty when it is not there.
QString canonical(const QString& path);
bool exists(const QString& path);

// The path a file dialog gave, as the file it means. Qt's dialogs list no name that is not valid UTF-8
// and give a typed one with U+FFFD in its place; a part of the path that does not exist is looked for in
// its folder among the names that are not valid UTF-8, as the one whose readable form it is, or, for a
// part that must exist (a folder, the file to open), whose Latin-1 reading it is ("café" for "caf\xe9").
// The path as given when nothing, or more than one name, matches.
QString resolveChosen(const QString& chosen, bool mustExist);

}  // namespace filepath
