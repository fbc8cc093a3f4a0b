#include "ui/document/DiskFile.h"

#include "ui/document/FilePath.h"

void DiskFileWatch::Note(const QString& path, const fileio::Fingerprint& print) {
    Path = filepath::canonical(path);
    Print = print;
}

bool DiskFileWatch::ChangedOnDisk(const QString& path) const {
    if (Path.isEmpty() || filepath::canonical(path) != Path) return false;
    return fileio::changedSince(Print, filepath::toBytes(path).constData());
}
