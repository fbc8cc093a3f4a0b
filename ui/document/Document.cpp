#include "ui/document/Document.h"

#include "ui/document/FilePath.h"

Document::Document(TChannelDb& db, QObject* parent) : QObject(parent), Db(db), Stack(new QUndoStack(this)) {}

void Document::Opened(const QString& path, const fileio::Fingerprint& print) {
    Stack->clear();
    FileLoaded = 1;
    FilePath = filepath::absolute(path);
    Version = Db.Version;
    Watch.Note(path, print);
    TakeCurrentChannel();
    NoteImage();
}

// The receiver's current channel, as a row of the view that loading selected.
void Document::TakeCurrentChannel() {
    const uint32_t row = Db.CurrentChannel();
    CurrentChannelRec = TChannelRec{};
    if (row >= 1 && row <= Db.ViewCount()) Db.GetChannel(Db.ViewChannel(row), &CurrentChannelRec);
}

void Document::Saved(const QString& path, const fileio::Fingerprint& print) {
    FilePath = filepath::absolute(path);
    Version = Db.SavedVersion();
    Watch.Note(path, print);
    NoteImage();
}

int Document::CurrentChannel() const {
    return Db.FindChannel(CurrentChannelRec.ServiceId, static_cast<uint16_t>(tpIndex(CurrentChannelRec)));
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
