// For a step that changes the channel records in place (numbers, names, PIDs) but keeps every channel at
// its index: the document's copy of the receiver's current channel follows its record through the step,
// and gets back what it was on the undo.
#pragma once

#include "model/ChannelDb.h"
#include "ui/document/Document.h"

class CurrentChannelFollow {
  public:
    // Runs the step (a callable taking no arguments) and then takes the current channel's record afresh.
    template <class Step>
    void Around(Document& doc, const TChannelDb& db, Step step) {
        const int current = doc.CurrentChannel();
        step();
        took_ = current >= 0;
        if (!took_) return;
        before_ = doc.CurrentChannelRec;
        db.GetChannel(current, &doc.CurrentChannelRec);
    }
    // After the step's undo.
    void Reverted(Document& doc) const {
        if (took_) doc.CurrentChannelRec = before_;
    }

  private:
    TChannelRec before_{};
    bool took_ = false;
};
