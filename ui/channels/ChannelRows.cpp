// The channel page with several rows at once: highlighted rows deleted, ticked and dragged together; the
// find bar that shows the channels it finds; a column title that sorts the rows shown, and "Renumber in
// This Order", which gives the view that order. The grid model maps its rows to the view's; every handler
// here finds its channels through that mapping.
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelection>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/channels/ChannelFindBar.h"
#include "ui/commands/ChannelSteps.h"
#include "ui/grid/Latin1.h"
#include "ui/window/VELOX9_Editor.h"

using namespace channelcol;

QWidget* TEditorForm::BuildChannelArea(QWidget* page) {
    auto* area = new QWidget(page);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FindBar = new ChannelFindBar(area);
    FindBar->setObjectName("ChannelFindBar");
    layout->addWidget(FindBar);
    layout->addWidget(ChannelGrid, 1);
    return area;
}

void TEditorForm::ConnectChannelRows() {
    ChannelGrid->SetMultiSelect(true);
    ChannelGrid->SetSortable(true);

    // Ctrl+F anywhere in the window; the grid's menu names it beside the other channel commands.
    FindAction = new QAction("Find Channels...", this);
    FindAction->setShortcut(QKeySequence::Find);
    addAction(FindAction);
    connect(FindAction, &QAction::triggered, this, [this] { FindActionClick(); });
    connect(FindBar, &ChannelFindBar::TextChanged, this,
            [this](const QString& text) { ChannelFindChange(text); });
    connect(FindBar, &ChannelFindBar::Closed, this, [this] { ChannelGrid->setFocus(); });
    FindBar->CloseOnEscapeIn(ChannelGrid);
    FindAction->setEnabled(false);  // until a file is open

    AdvPopupMenu1->addSeparator();
    RenumberPop = AdvPopupMenu1->addAction("Renumber in This Order");
    RenumberPop->setToolTip(
        "Gives the channels shown the numbers they hold between them, in the order shown");
    connect(RenumberPop, &QAction::triggered, this, [this] { RenumberPopClick(); });
    AdvPopupMenu1->addAction(FindAction);
    const auto updateRenumber = [this] {
        RenumberPop->setEnabled(Doc->FileLoaded && ChannelModel->sorted());
    };
    connect(AdvPopupMenu1, &QMenu::aboutToShow, this, updateRenumber);
    // Over a view with no channel shown (an empty list, a find that finds none) there is nothing to
    // delete or move.
    connect(AdvPopupMenu1, &QMenu::aboutToShow, this, [this] {
        const bool picked = Doc->FileLoaded && !PickedChannelRows().isEmpty();
        DeleteChannel1->setEnabled(picked);
        MoveChannelPop->setEnabled(picked && Db.ViewCount() >= 2);
    });
    connect(ChannelModel, &QAbstractItemModel::layoutChanged, this, updateRenumber);
    updateRenumber();

    connect(ChannelModel, &QAbstractItemModel::modelReset, this,
            [this] { FindBar->ShowCount(ChannelModel->shownCount(), Doc->FileLoaded ? Db.ViewCount() : 0); });
    connect(ChannelModel, &ChannelGridModel::reopened, this, [this] {
        ChannelGrid->ClearSort();
        FindBar->Close();
        FindAction->setEnabled(true);
    });
}

QList<int> TEditorForm::PickedChannelRows() const {
    QList<int> rows = ChannelGrid->SelectedRows();
    if (rows.isEmpty() && ChannelGrid->Row() >= 1) rows.append(ChannelGrid->Row());
    rows.removeIf([this](int row) { return ChannelModel->channelAt(row) < 0; });
    return rows;
}

int TEditorForm::CurrentViewRow() const {
    return static_cast<int>(ChannelModel->viewRowAt(ChannelGrid->Row()));
}

void TEditorForm::SelectChannelRows(const std::vector<uint16_t>& channels, int current) {
    const std::vector<uint16_t> shown = ChannelModel->shownChannels();
    std::vector<int> rowOf(MaxChannels, -1);
    for (std::size_t row = 0; row < shown.size(); ++row) rowOf[shown[row]] = static_cast<int>(row);
    std::vector<int> rows;
    for (uint16_t c : channels)
        if (c < MaxChannels && rowOf[c] >= 0) rows.push_back(rowOf[c]);
    std::sort(rows.begin(), rows.end());
    // Runs of rows as one range each, so that thousands of rows are a handful of ranges.
    QItemSelection selection;
    const int lastCol = ChannelModel->columnCount() - 1;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
        selection.select(ChannelModel->index(rows[i], 0), ChannelModel->index(rows[j], lastCol));
        i = j + 1;
    }
    QItemSelectionModel* model = ChannelGrid->selectionModel();
    const int col = ChannelGrid->GetRealCol();
    const int currentRow =
        current >= 0 && current < int(MaxChannels) && rowOf[static_cast<std::size_t>(current)] >= 0
            ? rowOf[static_cast<std::size_t>(current)]
        : rows.empty() ? 0
                       : rows.front();
    model->setCurrentIndex(ChannelModel->index(currentRow, col), QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    ChannelGrid->scrollTo(ChannelModel->index(currentRow, col));
}

namespace {

// Rows keep their places in a sorted display: the drop would be undone by the sort at once.
const char* const SortedMoveRefusal =
    "Rows cannot be dragged while the view is sorted by a column: \"Renumber in This Order\" gives the "
    "channels the order shown, and clicking the sorted title until its arrow goes shows the view's order.";

}  // namespace

void TEditorForm::ChannelGridRowDragged(int fromRow, int toRow) {
    if (!Doc->FileLoaded) return;
    if (ChannelModel->sorted()) {
        ShowStatusMessage(SortedMoveRefusal);
        ChannelGrid->SetRow(fromRow);
        return;
    }
    ChannelGridRowMoved(static_cast<int>(ChannelModel->viewRowAt(fromRow)),
                        static_cast<int>(ChannelModel->viewRowAt(toRow)));
}

// The block goes, in its own order, before the first row shown at the drop that is not part of it
// (after the last such row above the drop when none follows); rows the find bar hides keep their places
// among the others.
void TEditorForm::ChannelGridRowsMoved(const QList<int>& rows, int beforeRow) {
    if (!Doc->FileLoaded || rows.isEmpty()) return;
    if (ChannelModel->sorted()) {
        ShowStatusMessage(SortedMoveRefusal);
        return;
    }
    std::vector<char> inBlock(MaxChannels, 0);
    for (int row : rows) {
        const int c = ChannelModel->channelAt(row);
        if (c >= 0) inBlock[static_cast<std::size_t>(c)] = 1;
    }
    const int shown = static_cast<int>(ChannelModel->shownCount());
    int anchor = -1;
    bool afterAnchor = false;
    for (int row = std::max(beforeRow, 1); row <= shown && anchor < 0; ++row)
        if (!inBlock[static_cast<std::size_t>(ChannelModel->channelAt(row))])
            anchor = ChannelModel->channelAt(row);
    for (int row = std::min(beforeRow - 1, shown); row >= 1 && anchor < 0; --row)
        if (!inBlock[static_cast<std::size_t>(ChannelModel->channelAt(row))]) {
            anchor = ChannelModel->channelAt(row);
            afterAnchor = true;
        }
    if (anchor < 0) return;  // every row is in the block

    std::vector<uint16_t> view, block, order;
    for (unsigned row = 1; row <= Db.ViewCount(); ++row)
        view.push_back(static_cast<uint16_t>(Db.ViewChannel(row)));
    for (uint16_t c : view) (inBlock[c] ? block : order).push_back(c);
    const auto at =
        std::find(order.begin(), order.end(), static_cast<uint16_t>(anchor)) + (afterAnchor ? 1 : 0);
    order.insert(at, block.begin(), block.end());
    if (order == view) return;
    Doc->Push(new ReorderViewCommand(*Doc, ShownView(), std::move(order),
                                     block.size() == 1 ? "Move Channel" : "Move Channels"));
    SelectChannelRows(block, block.front());
}

void TEditorForm::TickChannelRows(uint8_t list, const QList<int>& rows, bool add) {
    std::vector<uint16_t> channels;
    for (int row : rows) {
        const int c = ChannelModel->channelAt(row);
        if (c >= 0 && (Db.IsInFav(list, static_cast<uint16_t>(c)) != 0) != add)
            channels.push_back(static_cast<uint16_t>(c));
    }
    if (channels.empty()) return;
    const std::size_t wanted = channels.size();
    if (add) {
        const unsigned room = MaxFavSlots - std::min<unsigned>(Db.FavCount(list), MaxFavSlots);
        if (room == 0) {
            Prompt->ShowMessage("Favorite",
                                QString("\"%1\" already holds %2 channels, as many as a list can. Remove one "
                                        "from it before you add another.")
                                    .arg(FavComboBox->itemText(list), QString::number(MaxFavSlots)));
            return;
        }
        if (channels.size() > room) channels.resize(room);
    }
    const std::size_t taken = channels.size();
    Doc->Push(new FavouriteBoxesCommand(*Doc, ShownView(), list, std::move(channels), add));
    if (taken < wanted)
        ShowStatusMessage(
            QString("\"%1\" is full at %2 channels: %3 of the %4 channels were added, %5 were not.")
                .arg(FavComboBox->itemText(list), QString::number(MaxFavSlots), QString::number(taken),
                     QString::number(wanted), QString::number(wanted - taken)));
}

void TEditorForm::FindActionClick() {
    if (!Doc->FileLoaded) return;
    ShowPage(0);
    FindBar->Open();
}

// The highlighted channels and the current one stay so while they are still shown.
void TEditorForm::ChannelFindChange(const QString& text) {
    std::vector<uint16_t> picked;
    for (int row : ChannelGrid->SelectedRows())
        if (ChannelModel->channelAt(row) >= 0)
            picked.push_back(static_cast<uint16_t>(ChannelModel->channelAt(row)));
    const int current = ChannelModel->channelAt(ChannelGrid->Row());
    ChannelModel->setFind(text);
    if (Doc->FileLoaded) SelectChannelRows(picked, current);
}

void TEditorForm::ClearFindHiding(int channel) {
    if (!ChannelModel->finding() || channel < 0 || ChannelModel->rowOf(channel) > 0) return;
    for (unsigned row = 1; row <= Db.ViewCount(); ++row)
        if (Db.ViewChannel(row) == channel) {
            FindBar->Close();
            return;
        }
}

void TEditorForm::RenumberPopClick() {
    if (!Doc->FileLoaded || !ChannelModel->sorted()) return;
    std::vector<uint16_t> channels = ChannelModel->shownChannels();
    bool inViewOrder = true;
    for (int row = 2; row <= static_cast<int>(channels.size()); ++row)
        inViewOrder = inViewOrder && ChannelModel->viewRowAt(row - 1) < ChannelModel->viewRowAt(row);
    if (!inViewOrder)
        Doc->Push(new ReorderViewCommand(*Doc, ShownView(), std::move(channels), "Renumber in This Order"));
    // The view is in the shown order now; the title's arrow would claim a sort that is no longer needed.
    ChannelGrid->ClearSort();
}
