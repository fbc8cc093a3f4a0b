/*
 * Keeps one menu action in step with the open file and carries it through to an undoable step.
 * Update sets the action's state and tip from the file and the database, once at construction and
 * again around each Run; a change made elsewhere needs its own call to Update. Run takes its
 * starting values from StartRequest, asks through the prompts, checks the answer against the
 * database and pushes the command, so cancelling or a refusal leaves the database as it was.
 */
#include "ui/channels/ChannelAdding.h"

#include <QAction>
#include <QKeySequence>

#include "model/ReceiverRules.h"
#include "ui/channels/ChannelsPage.h"
#include "ui/channels/NewChannelDialog.h"
#include "ui/commands/AddChannelCommand.h"
#include "ui/document/Document.h"
#include "ui/document/Prompts.h"

ChannelAdding::ChannelAdding(TChannelDb& db, Document& doc, Prompts& prompts, ChannelsPage& page)
    : Db(db), Doc(doc), Prompt(prompts), Page(page) {
    Action = new QAction(tr("&New Channel..."), &page);
    Action->setObjectName("NewChannelAction");
    Action->setShortcut(QKeySequence::New);  // the editor has no new file to make
    connect(Action, &QAction::triggered, this, [this] { Run(); });
    Update();
}

QString ChannelAdding::BlockedText(AddChannelRefusal blocked) {
    switch (blocked) {
        case AddChannelRefusal::ChannelsFull:
            return tr("The channel list is full: it holds %1 channels, as many as the receiver takes. Delete "
                      "a channel to add another.")
                .arg(MaxChannels);
        case AddChannelRefusal::NoSuchSatellite:
            return tr(
                "The file has neither a transponder nor a satellite for a channel: add a satellite on "
                "the Satellites page first.");
        // Other values, None among them, give an empty text, which Update takes as the sign to
        // show the ordinary tip.
        default: return {};
    }
}

void ChannelAdding::Update() {
    // Without a file the database is not asked, so the disabled action keeps its ordinary tip.
    const AddChannelRefusal blocked = Doc.FileLoaded ? AddChannelBlocked(Db) : AddChannelRefusal::None;
    Action->setEnabled(Doc.FileLoaded && blocked == AddChannelRefusal::None);
    const QString why = BlockedText(blocked);
    const QString tip =
        why.isEmpty() ? tr("Adds a channel with its service id and PIDs at the end of its view") : why;
    Action->setToolTip(tip);
    Action->setStatusTip(tip);
}

// The kind of the view shown, and the transponder of the current row's channel.
NewChannelRequest ChannelAdding::StartRequest() const {
    NewChannelRequest start;
    start.radio = IsRadioView(Page.ViewKind);
    const int channel = Page.CurrentRowChannel();
    const unsigned tp = channel >= 0 ? Db.ChannelTransponder(static_cast<uint16_t>(channel)) : 0;
    // A transponder number past the table counts as none: with 40 transponders, a channel naming
    // 45 gives -1 here and 0 on the next line. Only an empty table leaves -1, and then the tuning
    // values are filled in.
    start.transponder = tp < Db.TransponderCount() ? static_cast<int>(tp) : -1;
    if (start.transponder < 0 && Db.TransponderCount() > 0) start.transponder = 0;
    if (start.transponder < 0) start.tuning = {1, 10700, 27500, false};
    return start;
}

void ChannelAdding::Run() {
    Update();
    if (!Action->isEnabled()) return;
    emit Page.showRequested();
    const std::optional<NewChannelRequest> request = Prompt.AskNewChannel(Db, StartRequest());
    if (!request) return;
    if (const AddChannelRefusal refusal = CheckNewChannel(Db, *request); refusal != AddChannelRefusal::None) {
        Prompt.ShowMessage(tr("New Channel"), NewChannelDialog::RefusalText(refusal));
        return;
    }
    // The view of all channels shows it too; any other view gives way to the view of its kind.
    ChannelView view = Page.ShownView();
    if (view.kind != ViewAll) {
        const uint8_t mode = Db.ListMode();
        view.kind =
            request->radio ? RadioViewOfMode(mode).value_or(ViewRadio) : TvViewOfMode(mode).value_or(ViewTv);
    }
    // Read before the push because a channel added at the end takes the old count as its index:
    // after channels 0 to 119 the new one is 120. If the count has not grown, nothing is selected.
    const auto channel = static_cast<uint16_t>(Db.ChannelCount());
    Doc.Push(new AddChannelCommand(Doc, view, *request));
    if (Db.ChannelCount() > channel) Page.SelectChannelRows({channel}, channel);
    // The channel just added may have taken the last free place.
    Update();
}
