// "Apply Order From...": the channel order of another database (from before a rescan, say) taken over
// after a preview, as one undoable step.
#include <QAction>
#include <QMenu>
#include <memory>

#include "ui/commands/ApplyOrderCommand.h"
#include "ui/document/FilePath.h"
#include "ui/window/ApplyOrderDialog.h"
#include "ui/window/FileDialogs.h"
#include "ui/window/VELOX9_Editor.h"

void TEditorForm::BuildApplyOrder() {
    ApplyOrderFrom = new QAction("Apply &Order From...", Files1);
    ApplyOrderFrom->setToolTip("Give the channels the order they have in another database file");
    // A group of its own below the saving commands: it changes the open list, as they do not.
    QAction* below = Files1->actions().value(Files1->actions().indexOf(SaveFile) + 1);
    Files1->insertAction(below, ApplyOrderFrom);
    Files1->insertSeparator(ApplyOrderFrom);
    ApplyOrderFrom->setEnabled(false);
    connect(ApplyOrderFrom, &QAction::triggered, this, [this] { ApplyOrderFromClick(); });
}

void TEditorForm::ApplyOrderFromClick() {
    if (!Doc->FileLoaded) return;
    const QString path = Prompt->AskReferenceFileName();
    if (path.isEmpty()) return;
    // Any version is read, into a database of its own; the open one is not touched by a refusal.
    auto reference = std::make_unique<TChannelDb>();
    if (reference->LoadFromFile(filepath::toBytes(path).constData()) != 0) {
        Prompt->ShowMessage(
            "Apply Order",
            QString("The order could not be taken from %1:\n%2\n\nNothing was changed.")
                .arg(filepath::readable(path), QString::fromStdString(reference->LastError())));
        return;
    }
    ApplyOrderDialog dialog(PlanOrder(Db, *reference, true), filepath::readable(filepath::fileName(path)),
                            Db.ChannelCount(), *reference, this);
    reference.reset();
    if (Prompt->RunApplyOrderDialog(dialog) != QDialog::Accepted) return;
    Doc->Push(
        new ApplyOrderCommand(*Doc, dialog.Plan(), Channels->ShownView(), Channels->CurrentRowChannel()));
}
