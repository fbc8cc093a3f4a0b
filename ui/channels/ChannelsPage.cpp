#include "ui/channels/ChannelsPage.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "model/ReceiverRules.h"
#include "ui/channels/ChannelCellEdit.h"
#include "ui/channels/ChannelFindBar.h"
#include "ui/channels/ChannelRows.h"
#include "ui/commands/ChannelSteps.h"
#include "ui/document/Document.h"
#include "ui/document/Prompts.h"
#include "ui/grid/ColumnTips.h"
#include "ui/grid/Latin1.h"
#include "ui/grid/PageLayout.h"
#include "ui/grid/RuleTexts.h"

using namespace pagelayout;

namespace {

// The title bar's tips, in column order.
QStringList channelTips() {
    QStringList tips;
    for (int col = 0; col < channelcol::Count; ++col) tips << channelcolumns::tip(col);
    return tips;
}

}  // namespace

ChannelsPage::ChannelsPage(TChannelDb& db, Document& doc, Prompts& prompts, QWidget* parent)
    : QWidget(parent), Db(db), Doc(doc), Prompt(prompts) {
    BuildControls();
    Rows = std::make_unique<ChannelRows>(Db, *ChannelGrid, *ChannelModel);
    Edits = std::make_unique<ChannelCellEdit>(Db, Doc);
    ConnectChannelPage();
    SatComboBox->setEnabled(false);
    ChannelGrid->OnEditNote = [this](const QString& note) { emit statusMessage(note); };
    new ColumnTips(ChannelGrid, channelTips());
    WatchForChanges();
}

ChannelsPage::~ChannelsPage() = default;

void ChannelsPage::BuildControls() {
    ChannelModel = new ChannelGridModel(Db);
    ChannelGrid = new StringGrid(ChannelModel, this);
    ChannelGrid->setObjectName("ChannelGrid");
    for (const ChannelColumn& column : channelcolumns::Table) {
        ChannelGrid->SetCellEx(column.column, 0, QCoreApplication::translate("ChannelColumns", column.title));
        ChannelGrid->SetColWidth(column.column, column.width);
    }
    ChannelGrid->SetDefaultRowHeight(21);
    ChannelGrid->Latin1Only = true;
    ChannelGrid->FitColumnToContents(channelcol::Name);
    ChannelGrid->FitColumnToChoices(channelcol::Polarisation, polarisationTexts());
    AdvNavBarPanel1 = sidePanel(this, BuildChannelArea());
    Label1 = sectionLabel(tr("  Channel Type"), AdvNavBarPanel1);
    RadioButton1 = new QRadioButton(tr("&TV"), AdvNavBarPanel1);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(tr("&Radio"), AdvNavBarPanel1);
    FavRadioBtn = new QRadioButton(tr("Fav&orite"), AdvNavBarPanel1);
    Label2 = sectionLabel(tr("  Favorites"), AdvNavBarPanel1);
    FavComboBox = new QComboBox(AdvNavBarPanel1);
    FavComboBox->setObjectName("FavComboBox");
    SatComboBox = new QComboBox(AdvNavBarPanel1);
    SatComboBox->setPlaceholderText(tr("Choose Satellites"));
    SatComboBox->setVisible(false);
    showEntryAsToolTip(FavComboBox);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, RadioButton1, RadioButton2, FavRadioBtn, Label2,
                                                      FavComboBox, SatComboBox})
        addToPanel(AdvNavBarPanel1, w);
    finishPanel(AdvNavBarPanel1);
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, FavRadioBtn, ChannelGrid})
        w->setEnabled(false);

    NameControls();

    AdvPopupMenu1 = contextMenu(ChannelGrid);
    DeleteChannel1 = AdvPopupMenu1->addAction(tr("Delete Channel"));
    MoveChannelPop = AdvPopupMenu1->addAction(tr("Move Channel"));
}

// What a screen reader says of each control: its text where it has one, else what it is.
void ChannelsPage::NameControls() {
    ChannelGrid->setAccessibleName(tr("Channels"));
    ChannelGrid->setAccessibleDescription(
        tr("The channels of the chosen view with their transponder's tuning data: edit a cell in place, tick "
           "a favourite list, drag rows to reorder"));
    AdvNavBarPanel1->setAccessibleName(tr("Channel view"));
    AdvNavBarPanel1->setAccessibleDescription(tr("Which channels the grid shows"));
    RadioButton1->setAccessibleDescription(tr("Shows the TV channels"));
    RadioButton2->setAccessibleDescription(tr("Shows the radio channels"));
    FavRadioBtn->setAccessibleDescription(tr("Shows the channels of the favourite list chosen below"));
    FavComboBox->setAccessibleName(tr("Favourite list"));
    FavComboBox->setAccessibleDescription(
        tr("The list whose channels the grid ticks and the favourite view shows"));
    SatComboBox->setAccessibleName(tr("Satellite"));
}

// Every change of the database the page shows ends in a redraw of its grid or its favourite box.
void ChannelsPage::WatchForChanges() {
    const auto watch = [this](QAbstractItemModel* model) {
        const auto changed = [this] { emit contentChanged(); };
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::rowsMoved, this, changed);
        connect(model, &QAbstractItemModel::modelReset, this, changed);
        connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    };
    watch(ChannelGrid->model());
    watch(FavComboBox->model());
    connect(FavComboBox, &QComboBox::currentIndexChanged, this, [this] { emit contentChanged(); });
}

void ChannelsPage::ShowOpenedFile() {
    {
        const QSignalBlocker quiet(FavComboBox);  // the grid is filled below, once
        FavComboBox->clear();
        FillFavComboBox();
        if (FavComboBox->count() > 0) {
            FavComboBox->setCurrentIndex(0);
            FavComboBox->setEnabled(true);
        }
    }
    // Show the view that ViewKind and the radio buttons name, so that buttons and grid agree.
    ChannelModel->setFileLoaded(true);
    FillChannelGrid();
}

void ChannelsPage::EnableControls() {
    RadioButton1->setEnabled(true);
    RadioButton2->setEnabled(true);
    SatComboBox->setEnabled(false);
    ChannelGrid->setEnabled(true);
    FavRadioBtn->setEnabled(true);
}

void ChannelsPage::FillSatComboBox() {
    QStringList texts;
    for (unsigned i = 1; i < Db.SatelliteCount(); ++i) {
        TSatPosition position{};
        Db.GetSatellitePosition(i, &position);
        // The name goes in as text, never as a format.
        const std::string text = SatelliteListText(Db.SatelliteName(i), position.Position);
        texts << QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    SatComboBox->clear();
    SatComboBox->addItems(texts);  // in one insertion: a full table is 255 of them
}

int ChannelsPage::SelectedFavList() const {
    const int list = FavComboBox->currentIndex();
    return list >= 0 && static_cast<unsigned>(list) < Db.FavListCount() ? list : -1;
}

void ChannelsPage::FillFavComboBox() {
    const int selected = FavComboBox->currentIndex();
    const QSignalBlocker quiet(FavComboBox);
    FavComboBox->clear();
    for (unsigned list = 0; list < Db.FavListCount(); ++list)
        FavComboBox->addItem(nameToText(Db.FavListName(static_cast<uint8_t>(list))));
    if (selected >= 0 && selected < FavComboBox->count()) FavComboBox->setCurrentIndex(selected);
}

ChannelView ChannelsPage::ShownView() const {
    ChannelView view;
    view.kind = ViewKind;
    view.favList = SelectedFavList();
    return view;
}

int ChannelsPage::CurrentRowChannel() const { return ChannelModel->channelAt(ChannelGrid->Row()); }

void ChannelsPage::ShowView(uint8_t kind, int favList) {
    const QSignalBlocker quiet(FavComboBox);
    if (favList >= 0 && favList < FavComboBox->count()) FavComboBox->setCurrentIndex(favList);
    ViewKind = kind;
    if (kind == ViewFavourite)
        FavRadioBtn->setChecked(true);
    else if (kind == 2 || kind == 4 || kind == 6)
        RadioButton2->setChecked(true);
    else
        RadioButton1->setChecked(true);
    FillChannelGrid();
}

// A step of another view than the one shown brings its view back; the boxes follow the step's list.
void ChannelsPage::ShowChange(const DbChange& change) {
    const bool otherView =
        change.viewKind != ViewKind || (change.favList >= 0 && change.favList != SelectedFavList() &&
                                        (ViewKind == ViewFavourite || change.favMembers));
    if (otherView || change.viewReshaped) {
        ShowView(change.viewKind, change.favList);
    } else {
        // A transponder's columns and the boxes take in the channel's own row.
        if (change.transponder)
            ChannelModel->transponderChanged();
        else if (change.favMembers)
            ChannelModel->favouritesChanged();
        else if (change.channel >= 0)
            ChannelModel->channelChanged(change.channel);
    }
    ClearFindHiding(change.channel);
    emit showRequested();
    // A step names a row of the view; the grid may show the view found in or sorted.
    const int row = change.row > 0 ? ChannelModel->rowNear(static_cast<unsigned>(change.row))
                                   : ChannelModel->rowOf(change.channel);
    if (row >= 1 && row != ChannelGrid->Row()) ChannelGrid->SetRow(row);
}

void ChannelsPage::DetachHandlers() { ChannelGrid->DropActionHandlers(); }

void ChannelsPage::ShowFavListsReshaped(int favList) {
    {
        const QSignalBlocker quiet(FavComboBox);
        FavComboBox->setCurrentIndex(favList >= 0 && favList < FavComboBox->count() ? favList : -1);
    }
    FavComboBox->setEnabled(FavComboBox->count() > 0);
    if (ViewKind == ViewFavourite) {
        FillChannelGrid();
    } else {
        ChannelModel->setFavList(SelectedFavList());
        ChannelModel->favouritesChanged();
    }
}

void ChannelsPage::FavListAdded() {
    if (FavComboBox->currentIndex() >= 0 || FavComboBox->count() == 0) return;
    {
        const QSignalBlocker quiet(FavComboBox);
        FavComboBox->setCurrentIndex(0);
    }
    FavComboBox->setEnabled(true);
    FavComboBoxChange();  // the first list: the check boxes now follow it
}

namespace {

using namespace channelcol;

// A mode the receiver does not define still gets working buttons: the first TV and radio kinds.
uint8_t tvKind(uint8_t mode) { return TvViewOfMode(mode).value_or(ViewTv); }
uint8_t radioKind(uint8_t mode) { return RadioViewOfMode(mode).value_or(ViewRadio); }

// Rebuilds the view that ViewKind and the favourite box name. No list selected gives an empty favourite
// view: list MaxFavLists never exists.
void selectShownView(TChannelDb& db, uint8_t kind, int favList) {
    if (kind == ViewFavourite)
        db.SelectView(ViewFavourite, static_cast<uint8_t>(favList >= 0 ? favList : MaxFavLists));
    else
        db.SelectView(kind, 0);
}

}  // namespace

void ChannelsPage::ConnectChannelPage() {
    ChannelGrid->OnGetAlignment = [this](int r, int c, Qt::Alignment& a) {
        ChannelGridGetAlignment(r, c, a);
    };
    ChannelGrid->OnCanEditCell = [this](int r, int c, bool& can) { ChannelGridCanEditCell(r, c, can); };
    ChannelGrid->OnGetEditorType = [this](int c, int r, StringGrid::EditorType& e) {
        ChannelGridGetEditorType(c, r, e);
    };
    ChannelGrid->OnHasComboBox = [this](int c, int r, bool& has) { ChannelGridHasComboBox(c, r, has); };
    ChannelGrid->OnEditingDone = [this] { ChannelGridEditingDone(); };
    ChannelGrid->OnCheckBoxClick = [this](int c, int r, bool state) {
        ChannelGridCheckBoxClick(c, r, state);
    };
    ChannelGrid->OnRowMoved = [this](int from, int to) { ChannelGridRowDragged(from, to); };
    ChannelGrid->OnRowsMoved = [this](const QList<int>& rows, int before) {
        ChannelGridRowsMoved(rows, before);
    };
    // The grid's own row deletion goes through the model like "Delete Channel", so no row is lost unseen.
    ChannelGrid->OnDeleteKey = [this] { DeleteChannel1Click(); };
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(FavRadioBtn, &QRadioButton::clicked, this, [this] { FavRadioBtnClick(); });
    connect(FavComboBox, &QComboBox::currentIndexChanged, this, [this] { FavComboBoxChange(); });
    connect(DeleteChannel1, &QAction::triggered, this, [this] { DeleteChannel1Click(); });
    connect(MoveChannelPop, &QAction::triggered, this, [this] { MoveChannelPopClick(); });
    ConnectChannelRows();
}

// The grid reads its rows from the view when it paints them; a refill is a new view and boxes of the
// selected list.
void ChannelsPage::FillChannelGrid() {
    // Another view shows in its own order: a sort was of the rows that were shown.
    if (ChannelModel->setView(ViewKind, ViewKind == ViewFavourite ? SelectedFavList() : -1))
        ChannelGrid->ClearSort();
    selectShownView(Db, ViewKind, SelectedFavList());
    if (ViewKind == ViewFavourite)
        ChannelGrid->HideColumn(Favorite);
    else
        ChannelGrid->UnHideColumn(Favorite);
    ChannelModel->setFavList(SelectedFavList());
    ChannelModel->viewChanged();
}

void ChannelsPage::RadioButton1Click() {
    if (!Doc.FileLoaded || IsTvView(ViewKind)) return;
    ViewKind = tvKind(Db.ListMode());
    RadioButton1->setChecked(true);
    FillChannelGrid();
}

void ChannelsPage::RadioButton2Click() {
    if (!Doc.FileLoaded || IsRadioView(ViewKind)) return;
    ViewKind = radioKind(Db.ListMode());
    RadioButton2->setChecked(true);
    FillChannelGrid();
}

void ChannelsPage::FavRadioBtnClick() {
    if (!Doc.FileLoaded || ViewKind == ViewFavourite) return;
    ViewKind = ViewFavourite;
    FavRadioBtn->setChecked(true);
    FillChannelGrid();
}

// The check boxes of every view follow the selected list; the favourite view also shows it.
void ChannelsPage::FavComboBoxChange() {
    if (!Doc.FileLoaded) return;
    if (ViewKind == ViewFavourite)
        FillChannelGrid();
    else
        ChannelModel->setFavList(SelectedFavList());
}

void ChannelsPage::ChannelGridGetAlignment(int, int, Qt::Alignment& align) {
    align = Qt::AlignHCenter | Qt::AlignBottom;
}

void ChannelsPage::ChannelGridCanEditCell(int ARow, int ACol, bool& canEdit) {
    canEdit = Doc.FileLoaded && ARow >= 1 && Edits->CanEdit(ACol, ChannelModel->channelAt(ARow));
}

void ChannelsPage::ChannelGridGetEditorType(int ACol, int, StringGrid::EditorType& editor) {
    Edits->SetUpEditor(ACol, *ChannelGrid, editor);
}

void ChannelsPage::ChannelGridHasComboBox(int ACol, int ARow, bool& hasCombo) {
    // The arrow shows only where the list can open: rows of a loaded view.
    hasCombo = channelcolumns::column(ACol).editor == ChannelEditor::Choice && Doc.FileLoaded &&
               ChannelModel->channelAt(ARow) >= 0;
}

// The edit becomes a step on the document's history; the grid repaints what the step touched.
void ChannelsPage::ChannelGridEditingDone() {
    if (!Doc.FileLoaded) return;
    const int col = ChannelGrid->GetRealCol();
    const int channel = ChannelModel->channelAt(ChannelGrid->GetRealRow());
    if (channel < 0) return;
    QString refusal;
    QUndoCommand* step = Edits->StepFor(col, channel, ChannelGrid->EditorText(), ShownView(), refusal);
    if (!refusal.isEmpty()) Prompt.ShowMessage(tr("Channels"), refusal);
    if (step) Doc.Push(step);
}

// The box shows what the list holds afterwards: a full list or no selected list leaves it clear. The box
// of one of several highlighted rows acts on all of them.
void ChannelsPage::ChannelGridCheckBoxClick(int ACol, int ARow, bool State) {
    if (!Doc.FileLoaded || channelcolumns::column(ACol).field != ChannelField::Favourite || ARow < 1) return;
    const int channel = ChannelModel->channelAt(ARow);
    if (channel < 0) return;
    const int list = SelectedFavList();
    if (list < 0) return;
    const auto l = static_cast<uint8_t>(list);
    const QList<int> rows = ChannelGrid->SelectedRows();
    if (rows.size() > 1 && rows.contains(ARow)) {
        TickChannelRows(l, rows, State);
        return;
    }
    const auto c = static_cast<uint16_t>(channel);
    if (State == (Db.IsInFav(l, c) != 0)) return;
    if (State && Db.FavCount(l) >= MaxFavSlots) {
        Prompt.ShowMessage(tr("Favorite"),
                           tr("\"%1\" already holds %2 channels, as many as a list can. Remove one "
                              "from it before you add another.")
                               .arg(FavComboBox->itemText(list), QString::number(MaxFavSlots)));
        return;
    }
    Doc.Push(new ToggleFavouriteCommand(Doc, ShownView(), l, c, State));
}

void ChannelsPage::ChannelGridRowMoved(int FromIndex, int ToIndex) {
    if (!Doc.FileLoaded) return;
    const int count = static_cast<int>(Db.ViewCount());
    if (count < 2 || FromIndex < 1 || ToIndex < 1 || FromIndex > count || ToIndex > count) return;
    if (FromIndex == ToIndex) {
        ChannelGrid->SetRow(ChannelModel->rowNear(static_cast<unsigned>(ToIndex)));  // the row stays current
        return;
    }
    Doc.Push(new MoveChannelCommand(Doc, ShownView(), static_cast<uint32_t>(FromIndex),
                                    static_cast<uint32_t>(ToIndex)));
}

// Every highlighted channel goes in one step; the first row of the view they stood in is shown after.
void ChannelsPage::DeleteChannel1Click() {
    if (!Doc.FileLoaded || Db.ViewCount() == 0) return;
    std::vector<uint16_t> channels;
    unsigned firstViewRow = 0;
    for (int row : PickedChannelRows()) {
        channels.push_back(static_cast<uint16_t>(ChannelModel->channelAt(row)));
        const unsigned viewRow = ChannelModel->viewRowAt(row);
        if (firstViewRow == 0 || viewRow < firstViewRow) firstViewRow = viewRow;
    }
    if (channels.empty()) return;
    Doc.Push(new DeleteChannelCommand(Doc, ShownView(), std::move(channels), firstViewRow));
}

void ChannelsPage::MoveChannelPopClick() {
    if (!Doc.FileLoaded || Db.ViewCount() == 0) return;
    emit moveToRequested();
}

QWidget* ChannelsPage::BuildChannelArea() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FindBar = new ChannelFindBar(area);
    FindBar->setObjectName("ChannelFindBar");
    layout->addWidget(FindBar);
    layout->addWidget(ChannelGrid, 1);
    return area;
}

void ChannelsPage::ConnectChannelRows() {
    ChannelGrid->SetMultiSelect(true);
    ChannelGrid->SetSortable(true);

    // Ctrl+F anywhere in the window; the grid's menu names it beside the other channel commands.
    FindAction = new QAction(tr("&Find Channels..."), this);
    FindAction->setShortcut(QKeySequence::Find);
    connect(FindAction, &QAction::triggered, this, [this] { FindActionClick(); });
    connect(FindBar, &ChannelFindBar::TextChanged, this,
            [this](const QString& text) { ChannelFindChange(text); });
    connect(FindBar, &ChannelFindBar::Closed, this, [this] { ChannelGrid->setFocus(); });
    FindBar->CloseOnEscapeIn(ChannelGrid);
    FindAction->setEnabled(false);  // until a file is open

    AdvPopupMenu1->addSeparator();
    RenumberPop = AdvPopupMenu1->addAction(tr("Renumber in This Order"));
    RenumberPop->setToolTip(
        tr("Gives the channels shown the numbers they hold between them, in the order shown"));
    connect(RenumberPop, &QAction::triggered, this, [this] { RenumberPopClick(); });
    AdvPopupMenu1->addAction(FindAction);
    const auto updateRenumber = [this] { RenumberPop->setEnabled(Doc.FileLoaded && ChannelModel->sorted()); };
    connect(AdvPopupMenu1, &QMenu::aboutToShow, this, updateRenumber);
    // Over a view with no channel shown (an empty list, a find that finds none) there is nothing to
    // delete or move.
    connect(AdvPopupMenu1, &QMenu::aboutToShow, this, [this] { UpdateRowCommands(); });
    connect(ChannelModel, &QAbstractItemModel::layoutChanged, this, updateRenumber);
    updateRenumber();

    connect(ChannelModel, &QAbstractItemModel::modelReset, this,
            [this] { FindBar->ShowCount(ChannelModel->shownCount(), Doc.FileLoaded ? Db.ViewCount() : 0); });
    connect(ChannelModel, &ChannelGridModel::reopened, this, [this] {
        ChannelGrid->ClearSort();
        FindBar->Close();
        FindAction->setEnabled(true);
    });
}

void ChannelsPage::UpdateRowCommands() {
    const bool picked = Doc.FileLoaded && !PickedChannelRows().isEmpty();
    DeleteChannel1->setEnabled(picked);
    MoveChannelPop->setEnabled(picked && Db.ViewCount() >= 2);
}

QList<int> ChannelsPage::PickedChannelRows() const { return Rows->Picked(); }

int ChannelsPage::CurrentViewRow() const { return Rows->CurrentViewRow(); }

void ChannelsPage::SelectChannelRows(const std::vector<uint16_t>& channels, int current) {
    Rows->Select(channels, current);
}

namespace {

// Rows keep their places in a sorted display: the drop would be undone by the sort at once.
const char* const SortedMoveRefusal = QT_TRANSLATE_NOOP(
    "ChannelsPage",
    "Rows cannot be dragged while the view is sorted by a column: \"Renumber in This Order\" gives the "
    "channels the order shown, and clicking the sorted title until its arrow goes shows the view's order.");

}  // namespace

void ChannelsPage::ChannelGridRowDragged(int fromRow, int toRow) {
    if (!Doc.FileLoaded) return;
    if (ChannelModel->sorted()) {
        emit statusMessage(tr(SortedMoveRefusal));
        ChannelGrid->SetRow(fromRow);
        return;
    }
    ChannelGridRowMoved(static_cast<int>(ChannelModel->viewRowAt(fromRow)),
                        static_cast<int>(ChannelModel->viewRowAt(toRow)));
}

// The block goes, in its own order, before the first row shown at the drop that is not part of it
// (after the last such row above the drop when none follows); rows the find bar hides keep their places
// among the others.
void ChannelsPage::ChannelGridRowsMoved(const QList<int>& rows, int beforeRow) {
    if (!Doc.FileLoaded || rows.isEmpty()) return;
    if (ChannelModel->sorted()) {
        emit statusMessage(tr(SortedMoveRefusal));
        return;
    }
    std::vector<uint16_t> block;
    std::vector<uint16_t> order = Rows->OrderWithBlockMoved(rows, beforeRow, block);
    if (order.empty()) return;
    Doc.Push(new ReorderViewCommand(Doc, ShownView(), std::move(order),
                                    block.size() == 1 ? tr("Move Channel") : tr("Move Channels")));
    SelectChannelRows(block, block.front());
}

void ChannelsPage::TickChannelRows(uint8_t list, const QList<int>& rows, bool add) {
    std::vector<uint16_t> channels = Rows->ToTick(list, rows, add);
    if (channels.empty()) return;
    const std::size_t wanted = channels.size();
    if (add) {
        const unsigned room = MaxFavSlots - std::min<unsigned>(Db.FavCount(list), MaxFavSlots);
        if (room == 0) {
            Prompt.ShowMessage(tr("Favorite"),
                               tr("\"%1\" already holds %2 channels, as many as a list can. Remove one "
                                  "from it before you add another.")
                                   .arg(FavComboBox->itemText(list), QString::number(MaxFavSlots)));
            return;
        }
        if (channels.size() > room) channels.resize(room);
    }
    const std::size_t taken = channels.size();
    Doc.Push(new FavouriteBoxesCommand(Doc, ShownView(), list, std::move(channels), add));
    if (taken < wanted)
        emit statusMessage(tr("\"%1\" is full at %2 channels: %3 of the %4 channels were added, %5 were not.")
                               .arg(FavComboBox->itemText(list), QString::number(MaxFavSlots),
                                    QString::number(taken), QString::number(wanted),
                                    QString::number(wanted - taken)));
}

void ChannelsPage::FindActionClick() {
    if (!Doc.FileLoaded) return;
    emit showRequested();
    FindBar->Open();
}

// The highlighted channels and the current one stay so while they are still shown.
void ChannelsPage::ChannelFindChange(const QString& text) {
    const std::vector<uint16_t> picked = Rows->SelectedChannels();
    const int current = ChannelModel->channelAt(ChannelGrid->Row());
    ChannelModel->setFind(text);
    if (Doc.FileLoaded) SelectChannelRows(picked, current);
}

void ChannelsPage::ClearFindHiding(int channel) {
    if (Rows->HiddenByFind(channel)) FindBar->Close();
}

void ChannelsPage::RenumberPopClick() {
    if (!Doc.FileLoaded || !ChannelModel->sorted()) return;
    if (!Rows->InViewOrder())
        Doc.Push(new ReorderViewCommand(Doc, ShownView(), ChannelModel->shownChannels(),
                                        tr("Renumber in This Order")));
    // The view is in the shown order now; the title's arrow would claim a sort that is no longer needed.
    ChannelGrid->ClearSort();
}
