// The file the window opened or last saved, as it was then, and the question asked before saving over it
// when another program has changed it since: so that two editors of one file do not lose each other's
// edits without a word.
#pragma once

#include <QString>

#include "model/Fingerprint.h"

class DiskFileWatch {
  public:
    // Remembers the file at path as the load or save that just read or wrote it saw it.
    void Note(const QString& path, const fileio::Fingerprint& print);
    // path names the remembered file, and its content changed since it was noted.
    bool ChangedOnDisk(const QString& path) const;

  private:
    QString Path;  // canonical
    fileio::Fingerprint Print;
};
