// ChannelAdding: "New Channel..." of the channel page (its menu and the Edit menu, Ctrl+N). It asks for
// the channel through the prompts, starting from the shown view's kind and the current row's transponder,
// pushes one step that adds it, and shows it selected at the end of its view. A file whose table has no
// room disables the command, and its tip says why.
#pragma once

#include <QObject>
#include <QString>

#include "model/NewChannel.h"

class ChannelsPage;
class Document;
class Prompts;
class QAction;

class ChannelAdding : public QObject {
    Q_OBJECT

  public:
    ChannelAdding(TChannelDb& db, Document& doc, Prompts& prompts, ChannelsPage& page);

    QAction* Action;

    // Enabled exactly when a file is open that can take a channel; the tip says why not.
    void Update();
    void Run();

    // Why no channel can be added to the file, as the command's tip says it; empty when one can.
    static QString BlockedText(AddChannelRefusal blocked);

  private:
    NewChannelRequest StartRequest() const;

    TChannelDb& Db;
    Document& Doc;
    Prompts& Prompt;
    ChannelsPage& Page;
};
