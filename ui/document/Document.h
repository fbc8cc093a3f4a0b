// The open file: the database it was loaded into, its path and version on disk, the history of steps
// since it was opened, the image of what was last opened or saved (against which "modified" is decided),
// the watch for another program changing the file, and the copy of the receiver's current channel.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <vector>

#include "model/ChannelDb.h"
#include "model/Fingerprint.h"
#include "ui/document/DbChange.h"
#include "ui/document/DiskFile.h"

class Document : public QObject {
    Q_OBJECT

  public:
    explicit Document(TChannelDb& db, QObject* parent = nullptr);

    TChannelDb& Db;
    QUndoStack* const Stack;

    // 1 once a file is open; until then the window's commands have nothing to act on.
    uint32_t FileLoaded = 0;
    // The copy of the receiver's current channel: the record it was when the file was opened, kept a
    // true copy by the steps that edit, move or delete it.
    TChannelRec CurrentChannelRec{};

    // The file that is open, as an absolute path ("&Save" writes there); empty before a file is open.
    const QString& Path() const { return FilePath; }
    // The version of that file on disk: what it was opened as, or what the last save wrote.
    uint32_t FileVersion() const { return Version; }

    // The file at `path` was opened (`print` as the load saw it): the history starts again, the
    // database as it is counts as unmodified, and the current channel's copy is taken.
    void Opened(const QString& path, const fileio::Fingerprint& print);
    // The database was written to `path` (`print` as the save wrote it): as it is now, it counts as
    // unmodified.
    void Saved(const QString& path, const fileio::Fingerprint& print);
    // The database differs from what was last opened or saved.
    bool IsModified() const;
    // `path` is the file opened or last saved here, and another program changed it since.
    bool ChangedOnDisk(const QString& path) const { return Watch.ChangedOnDisk(path); }
    // CurrentChannelRec taken afresh from the receiver's current channel that the database names.
    void TakeCurrentChannel();
    // The channel that CurrentChannelRec stands for, or -1.
    int CurrentChannel() const;
    // Runs the step and keeps it in the history.
    void Push(QUndoCommand* step);

    // Called by the steps after they ran, were undone or redone.
    void Announce(const DbChange& change) { emit Changed(change); }

  signals:
    void Changed(const DbChange& change);

  private:
    void NoteImage();

    QString FilePath;
    uint32_t Version = 0;
    DiskFileWatch Watch;
    std::vector<uint8_t> SavedImage;
    mutable std::vector<uint8_t> ImageNow;  // IsModified's scratch
};
