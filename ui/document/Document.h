// The open file: the database it was loaded into, its path, the history of steps since it was opened,
// and the image of what was last opened or saved, against which "modified" is decided.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <vector>

#include "model/ChannelDb.h"
#include "ui/document/DbChange.h"

class Document : public QObject {
    Q_OBJECT

  public:
    explicit Document(TChannelDb& db, QObject* parent = nullptr);

    TChannelDb& Db;
    QUndoStack* const Stack;
    QString Path;

    // A file was opened: the history starts again and the database as it is counts as unmodified.
    void Opened(const QString& path);
    // The database was written to `path`: as it is now, it counts as unmodified.
    void Saved(const QString& path);
    // The database differs from what was last opened or saved.
    bool IsModified() const;
    // Runs the step and keeps it in the history.
    void Push(QUndoCommand* step);

    // Called by the steps after they ran, were undone or redone.
    void Announce(const DbChange& change) { emit Changed(change); }

  signals:
    void Changed(const DbChange& change);

  private:
    void NoteImage();

    std::vector<uint8_t> SavedImage;
    mutable std::vector<uint8_t> ImageNow;  // IsModified's scratch
};
