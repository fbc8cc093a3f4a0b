#include "ui/document/Document.h"

Document::Document(TChannelDb& db, QObject* parent) : QObject(parent), Db(db), Stack(new QUndoStack(this)) {}

void Document::Opened(const QString& path) {
    Stack->clear();
    Path = path;
    NoteImage();
}

void Document::Saved(const QString& path) {
    Path = path;
    NoteImage();
}

void Document::NoteImage() {
    if (Db.SaveToBytes(SavedImage) != 0) SavedImage.clear();
    // The history may still merge into the step before the save, which then no longer matches the file;
    // marking the stack clean stops that.
    Stack->setClean();
}

// The bytes decide, not the place in the history: a box ticked and cleared again, or undoing back to
// the saved state, leaves the database as it was.
// The image of now goes into a buffer kept from call to call: a fresh one of a large file's size costs
// more in page faults than writing it.
bool Document::IsModified() const {
    if (Db.SaveToBytes(ImageNow) != 0) return false;
    return ImageNow != SavedImage;
}

void Document::Push(QUndoCommand* step) { Stack->push(step); }
