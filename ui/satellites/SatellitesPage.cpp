// The "Satellite Transponders" page: pick a satellite, name it, place it, and edit its transponder list
// under the DVB-S/DVB-S2 rules for modulation and FEC.
#include "ui/satellites/SatellitesPage.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cstring>
#include <utility>

#include "model/ReceiverRules.h"
#include "ui/commands/DeleteCommands.h"
#include "ui/commands/EditCommands.h"
#include "ui/commands/ScanImportCommand.h"
#include "ui/document/Document.h"
#include "ui/document/Prompts.h"
#include "ui/grid/ColumnTips.h"
#include "ui/grid/Latin1.h"
#include "ui/grid/NameEditing.h"
#include "ui/grid/PageLayout.h"
#include "ui/satellites/SatelliteRefusals.h"
#include "ui/satellites/TransponderColumns.h"
#include "ui/satellites/TransponderImport.h"

namespace {

// The entry that grid row `row` shows, or a zeroed one.
TScanTpRec shownEntry(const TChannelDb& db, unsigned satellite, int row) {
    // Grid row 1 shows entry 0, as row 0 holds the column titles. The row >= 1 test comes before
    // the subtraction because row 0 would wrap round to a huge unsigned index; such a row gets the
    // zeroed entry.
    TScanTpRec entry{};
    if (row >= 1) db.GetScanTp(satellite, static_cast<unsigned>(row) - 1, &entry);
    return entry;
}

// "ASTRA 1  (19.2 E)": the name goes in as text, never as a format.
QString satelliteText(std::string_view name, int16_t position) {
    // The text is built as bytes, one per character, and converted with its length given, so
    // nothing has to look for a terminator.
    const std::string text = SatelliteListText(name, position);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Null for a column outside the table, which the grid's handlers test before use. The number is
// used as an index, while BuildControls places each column by its `col`, so the table must stay in
// `col` order.
const TransponderColumn* columnAt(int col) {
    return col >= 0 && col < tpcol::Count ? &TransponderColumns[col] : nullptr;
}

}  // namespace

// The order matters: connecting needs the controls to exist, and the change watchers come last, so
// that setting up the grid's titles and widths is not announced as a content change. Db, Doc and
// Prompt are kept as references and have to outlive the page's use of them.
SatellitesPage::SatellitesPage(TChannelDb& db, Document& doc, Prompts& prompts, QWidget* parent)
    : QWidget(parent), Db(db), Doc(doc), Prompt(prompts) {
    BuildControls();
    ConnectSatellitePage();
    WatchForChanges();
}

// Creates the controls and leaves those that take input disabled; FileOpened enables them. Titles,
// widths, tips and drop-down choices come from the TransponderColumns table, so a column is
// changed there and not here.
void SatellitesPage::BuildControls() {
    using namespace pagelayout;
    TransponderModel = new TransponderGridModel(Db);
    TransponderGrid = new StringGrid(TransponderModel, this);
    TransponderGrid->setObjectName("TransponderGrid");
    QStringList tips;
    for (const TransponderColumn& column : TransponderColumns) {
        TransponderGrid->SetCellEx(column.col, 0,
                                   QCoreApplication::translate("TransponderColumns", column.title));
        TransponderGrid->SetColWidth(column.col, column.width);
        tips << transponderColumnTip(column);
    }
    TransponderGrid->SetDefaultRowHeight(21);
    // Which choices a cell offers depends on the system of its row, so the width is measured with
    // AnySystem and not with one row's list. It runs after SetColWidth has given each column its
    // basic width.
    for (const TransponderColumn& column : TransponderColumns)
        if (column.choices) TransponderGrid->FitColumnToChoices(column.col, column.choices(AnySystem));
    new ColumnTips(TransponderGrid, tips);
    AdvNavBarPanel2 = sidePanel(this, TransponderGrid);
    // The transponder grid leaves room beside it: the panel widens so the box shows its longest entry.
    AdvNavBarPanel2->setMinimumWidth(AdvNavBarPanel2->maximumWidth());
    // The old maximum has just become the minimum, so it must be read before it is lifted here.
    // The other way round the minimum would be QWIDGETSIZE_MAX.
    AdvNavBarPanel2->setMaximumWidth(QWIDGETSIZE_MAX);
    Label5 = sectionLabel(tr("  Select Satellite"), AdvNavBarPanel2);
    SatComboBox2 = new QComboBox(AdvNavBarPanel2);
    SatComboBox2->setObjectName("SatComboBox2");
    SatComboBox2->setPlaceholderText(tr("Choose Satellites ..."));
    // The box is filled again whenever the satellite list changes, so its width follows the
    // entries instead of being set once.
    SatComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    showEntryAsToolTip(SatComboBox2);
    DelSatBtn = new QPushButton(tr("De&lete"), AdvNavBarPanel2);
    Label6 = sectionLabel(tr("  Edit Satellite"), AdvNavBarPanel2);
    Label3 = new QLabel(tr("Satellite &Name :"), AdvNavBarPanel2);
    SatNameEdit = new QLineEdit(AdvNavBarPanel2);
    // The same limit that textToName gets when the name is stored, so the field accepts no more
    // than can be kept.
    SatNameEdit->setMaxLength(SatelliteNameLength);
    makeLatin1NameEdit(SatNameEdit, [this](const QString& hint) { emit statusMessage(hint); });
    RenSatBtn = new QPushButton(tr("Rena&me"), AdvNavBarPanel2);
    AddSatBtn = new QPushButton(tr("&Add  Satellite"), AdvNavBarPanel2);
    Label4 = new QLabel(tr("&Degree :"), AdvNavBarPanel2);
    DegreeEdit = new QLineEdit("0.0", AdvNavBarPanel2);
    // ShowSatelliteFields reads this limit back to decide whether a stored position fits, so
    // changing it also changes which positions are shown.
    DegreeEdit->setMaxLength(5);  // "180.0"
    SatDegreeComboBox = new QComboBox(AdvNavBarPanel2);
    // The order carries meaning: DegreeBtnClick takes index 0 as east, a positive position, and
    // anything else as west, a negative one. ShowSatelliteFields picks index 1 for 'W'.
    SatDegreeComboBox->addItems({"E", "W"});
    SatDegreeComboBox->setCurrentIndex(0);
    DegreeBtn = new QPushButton(tr("Chan&ge"), AdvNavBarPanel2);
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, SatComboBox2, DelSatBtn, Label6, Label3,
                                                      SatNameEdit, RenSatBtn, AddSatBtn, Label4, DegreeEdit,
                                                      SatDegreeComboBox, DegreeBtn})
        addToPanel(AdvNavBarPanel2, w);
    finishPanel(AdvNavBarPanel2);
    // The same nine widgets that FileOpened enables; a new input control belongs in both lists.
    for (QWidget* w :
         std::initializer_list<QWidget*>{SatComboBox2, DelSatBtn, SatNameEdit, RenSatBtn, AddSatBtn,
                                         DegreeEdit, SatDegreeComboBox, DegreeBtn, TransponderGrid})
        w->setEnabled(false);

    // The buddies make the labels' shortcuts work: Alt+N moves to the name field and Alt+D to the
    // degree field.
    Label3->setBuddy(SatNameEdit);
    Label4->setBuddy(DegreeEdit);
    NameControls();

    AdvPopupMenu2 = contextMenu(TransponderGrid);
    DeleteSatelliteTransponders1 = AdvPopupMenu2->addAction(tr("Delete Transponder"));
    AddSatTransponder = AdvPopupMenu2->addAction(tr("Add Transponder"));
    ImportTransponders = AdvPopupMenu2->addAction(tr("Import Transponders..."));
}

// What a screen reader says of each control: its text where it has one, else what it is.
void SatellitesPage::NameControls() {
    TransponderGrid->setAccessibleName(tr("Transponders"));
    TransponderGrid->setAccessibleDescription(
        tr("The transponder list of the chosen satellite: frequency, symbol rate, polarisation, system, "
           "modulation and FEC, edited in place"));
    AdvNavBarPanel2->setAccessibleName(tr("Satellite"));
    AdvNavBarPanel2->setAccessibleDescription(tr("Choose, name, place, add or delete a satellite"));
    SatComboBox2->setAccessibleName(tr("Satellite"));
    SatComboBox2->setAccessibleDescription(
        tr("The satellite whose name, position and transponders are shown"));
    DelSatBtn->setAccessibleName(tr("Delete satellite"));
    DelSatBtn->setAccessibleDescription(tr("Deletes the chosen satellite with its transponders"));
    SatNameEdit->setAccessibleName(tr("Satellite name"));
    SatNameEdit->setAccessibleDescription(
        tr("The name to rename the chosen satellite to, or to add a satellite by"));
    RenSatBtn->setAccessibleName(tr("Rename satellite"));
    RenSatBtn->setAccessibleDescription(tr("Gives the chosen satellite the name typed"));
    AddSatBtn->setAccessibleName(tr("Add satellite"));
    AddSatBtn->setAccessibleDescription(tr("Adds a satellite by the name and position typed"));
    DegreeEdit->setAccessibleName(tr("Degree"));
    DegreeEdit->setAccessibleDescription(tr("The satellite's orbital position in degrees, 0.0 to 180.0"));
    SatDegreeComboBox->setAccessibleName(tr("East or west"));
    SatDegreeComboBox->setAccessibleDescription(tr("Whether the position is east or west"));
    DegreeBtn->setAccessibleName(tr("Change position"));
    DegreeBtn->setAccessibleDescription(tr("Gives the chosen satellite the position typed"));
}

// The grid asks its questions through function members, everything else arrives by signal. Each
// handler is a method of its own that reads the selection afresh, so no state is passed between
// them.
void SatellitesPage::ConnectSatellitePage() {
    TransponderGrid->OnGetAlignment = [this](int r, int c, Qt::Alignment& a) {
        TransponderGridGetAlignment(r, c, a);
    };
    TransponderGrid->OnCanEditCell = [this](int r, int c, bool& can) {
        TransponderGridCanEditCell(r, c, can);
    };
    // From here the column comes before the row, while the two hooks above take the row first.
    // Both are plain ints, so a swap would compile unnoticed.
    TransponderGrid->OnHasComboBox = [this](int c, int r, bool& has) {
        TransponderGridHasComboBox(c, r, has);
    };
    TransponderGrid->OnGetEditorType = [this](int c, int r, StringGrid::EditorType& e) {
        TransponderGridGetEditorType(c, r, e);
    };
    TransponderGrid->OnEditingDone = [this] { TransponderGridEditingDone(); };
    TransponderGrid->OnEditNote = [this](const QString& note) { emit statusMessage(note); };
    // Only a choice from the list selects; the box takes no typing.
    connect(SatComboBox2, &QComboBox::activated, this, [this](int entry) { SatComboBox2Select(entry); });
    connect(AddSatBtn, &QPushButton::clicked, this, [this] { AddSatBtnClick(); });
    connect(RenSatBtn, &QPushButton::clicked, this, [this] { RenSatBtnClick(); });
    connect(DegreeBtn, &QPushButton::clicked, this, [this] { DegreeBtnClick(); });
    connect(DelSatBtn, &QPushButton::clicked, this, [this] { DelSatBtnClick(); });
    connect(DeleteSatelliteTransponders1, &QAction::triggered, this,
            [this] { DeleteSatelliteTransponders1Click(); });
    connect(AddSatTransponder, &QAction::triggered, this, [this] { AddSatTransponderClick(); });
    connect(ImportTransponders, &QAction::triggered, this, [this] { ImportTranspondersClick(); });
    // Refreshed just before the menu appears as well, because the number of entries can change
    // without the current row moving.
    connect(AdvPopupMenu2, &QMenu::aboutToShow, this, [this] { UpdateTransponderCommands(); });
    // This is the selection model the grid has now. A later setModel on the grid would bring a new
    // one, and this connection would stay with the old.
    connect(TransponderGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateTransponderCommands(); });
    connect(TransponderModel, &QAbstractItemModel::modelReset, this, [this] { UpdateTransponderCommands(); });
    // Unlike `activated`, this signal also comes when code moves the index, as when
    // FillSatComboBox2 clears the box, so the buttons follow that too. A QSignalBlocker on the box
    // holds it back.
    connect(SatComboBox2, &QComboBox::currentIndexChanged, this, [this] { UpdateDeleteCommands(); });
    // Nothing has fired yet, so the first state of the buttons and their tips is set by hand.
    UpdateDeleteCommands();
}

// Every change of the page's rows or box; the window's caption and counts follow once it has run.
void SatellitesPage::WatchForChanges() {
    const auto changed = [this] { emit contentChanged(); };
    // The box's item model is watched as an object of its own: a QSignalBlocker on the box does
    // not silence its model, so refilling the list is still announced.
    for (QAbstractItemModel* model : {TransponderGrid->model(), SatComboBox2->model()}) {
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::rowsMoved, this, changed);
        connect(model, &QAbstractItemModel::modelReset, this, changed);
        connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    }
    connect(SatComboBox2, &QComboBox::currentIndexChanged, this, changed);
}

void SatellitesPage::DetachHandlers() {
    TransponderGrid->DropActionHandlers();
    // Drops every connection from these two models to the page, including the modelReset one that
    // updates the menu commands. The box is a separate sender from its model and is disconnected
    // by itself below.
    for (QObject* source : std::initializer_list<QObject*>{TransponderGrid->model(), SatComboBox2->model()})
        source->disconnect(this);
    SatComboBox2->disconnect(this);
}

// Satellite 1 goes into the grid and entry 0 is picked in the box; these are the same satellite,
// as entries count from 0 and satellites from 1.
void SatellitesPage::FileOpened() {
    FillTransponderGrid(1);
    FillSatComboBox2();
    {
        const QSignalBlocker quiet(SatComboBox2);
        // An empty list gives -1, which SelectedSatellite turns into 0, and OnSatellite then
        // refuses it in the handlers that follow.
        SatComboBox2->setCurrentIndex(SatComboBox2->count() > 0 ? 0 : -1);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{SatComboBox2, TransponderGrid, AddSatBtn, RenSatBtn, DelSatBtn,
                                         SatNameEdit, DegreeEdit, SatDegreeComboBox, DegreeBtn})
        w->setEnabled(true);
    // Needed after the loop, which enables "Delete" regardless. The index was also set with
    // signals blocked, so currentIndexChanged has not brought this about.
    UpdateDeleteCommands();
}

// Satellite 0 is the placeholder yet is counted: with a SatelliteCount of 3 only 1 and 2 pass. The
// 0 that SelectedSatellite gives for an empty choice fails here as well, so callers may index
// Db.Satellites once this is true.
bool SatellitesPage::OnSatellite(unsigned s) const {
    return Doc.FileLoaded && s >= 1 && s < Db.SatelliteCount();
}

// Says, when it cannot be used, what is missing.
void SatellitesPage::UpdateDeleteCommands() {
    // With a file open, an unusable selection is put down to there being no satellite; without
    // one, the tip asks for a file first.
    const bool onSatellite = OnSatellite(SelectedSatellite());
    DelSatBtn->setEnabled(onSatellite);
    DelSatBtn->setToolTip(onSatellite       ? tr("Deletes the selected satellite with its transponder list.")
                          : !Doc.FileLoaded ? tr("Open a channel list first.")
                                            : tr("There is no satellite to delete."));
    UpdateTransponderCommands();
}

// Without a file or a satellite beyond the placeholder there is nothing to add to; a full list, or a
// satellite whose Id the entries cannot name, takes no entry; only a row that shows an entry is deleted.
void SatellitesPage::UpdateTransponderCommands() {
    const unsigned s = SelectedSatellite();
    const bool onSatellite = OnSatellite(s);
    const int row = TransponderGrid->Row();
    // Entries fill rows 1 to ScanTpCount: with 12 entries row 12 is the last that can be deleted.
    // The onSatellite test stands first so that an unusable number never reaches the database.
    DeleteSatelliteTransponders1->setEnabled(onSatellite && row >= 1 &&
                                             static_cast<unsigned>(row) <= Db.ScanTpCount(s));
    // An entry has nine bits for the satellite's Id, so 511 is the highest that fits; 513 would
    // leave 1, the Id of some other satellite. AddSatTransponderClick tests the same two limits,
    // and both places have to agree.
    AddSatTransponder->setEnabled(onSatellite && Db.Satellites[s].Id <= 0x1FF &&
                                  Db.ScanTpCount(s) < TChannelDb::MaxScanTpsPerSatellite);
}

void SatellitesPage::FillSatComboBox2() {
    QStringList texts;
    // Starts behind the placeholder, so satellite i becomes box entry i - 1. SelectedSatellite and
    // ShowChange count on that shift.
    for (unsigned i = 1; i < Db.SatelliteCount(); ++i) {
        TSatPosition position{};
        Db.GetSatellitePosition(i, &position);
        texts << satelliteText(Db.SatelliteName(i), position.Position);
    }
    // All items in one insertion: a full table is 255 of them.
    SatComboBox2->clear();
    // Clearing has lost the selection, and this method does not restore it: FileOpened and
    // ShowChange set the index themselves afterwards.
    SatComboBox2->addItems(texts);
}

// Box entry 0 is satellite 1, and no entry is 0, the placeholder's number. The result is not
// checked against the database, so callers pass it through OnSatellite or compare it with
// SatelliteCount before indexing.
unsigned SatellitesPage::SelectedSatellite() const {
    const int entry = SatComboBox2->currentIndex();
    return entry >= 0 ? static_cast<unsigned>(entry) + 1 : 0;
}

// The grid reads the satellite's entries when it paints them.
void SatellitesPage::FillTransponderGrid(unsigned satellite) { TransponderModel->setSatellite(satellite); }

// The leading :: reaches the free function of the same name; without it the method would call
// itself without end.
void SatellitesPage::ClampScanTp(TScanTpRec& entry) { ::ClampScanTp(entry); }

// Overwrites whatever was typed in the name and position fields. For the placeholder or an unknown
// satellite it returns first and the fields keep their text.
void SatellitesPage::ShowSatelliteFields(unsigned satellite) {
    if (!OnSatellite(satellite)) return;
    SatNameEdit->setText(nameToText(Db.SatelliteName(satellite)));
    TSatPosition position{};
    Db.GetSatellitePosition(satellite, &position);
    const QString degrees = QString::fromStdString(PositionDegrees(position.Position));
    // A position too long for the field (beyond 180 degrees, which "Change" refuses) is not cut short
    // into another number.
    DegreeEdit->setText(degrees.size() <= DegreeEdit->maxLength() ? degrees : QString());
    SatDegreeComboBox->setCurrentIndex(PositionHemisphere(position.Position) == 'W' ? 1 : 0);
}

// Runs on the user's choice only, and also when the entry already shown is chosen again, which
// puts the stored name and position back over unsaved typing. With a SatelliteCount of 4, entries
// 0 to 2 are accepted.
void SatellitesPage::SatComboBox2Select(int entry) {
    if (!Doc.FileLoaded || entry < 0 || static_cast<unsigned>(entry) + 1 >= Db.SatelliteCount()) return;
    FillTransponderGrid(static_cast<unsigned>(entry) + 1);
    ShowSatelliteFields(static_cast<unsigned>(entry) + 1);
}

// Brings box, grid and fields to the satellite of the step, in that order, and then moves to its
// row. Running, undoing and redoing all come through here, so it relies on the change alone and
// not on what the user had selected.
void SatellitesPage::ShowChange(const DbChange& change) {
    const int entry = static_cast<int>(change.satellite) - 1;
    if (change.satelliteList) FillSatComboBox2();
    // A refilled box has lost its selection, so the index is set even if the satellite is the same
    // one.
    if (change.satelliteList || SatComboBox2->currentIndex() != entry) {
        const QSignalBlocker quiet(SatComboBox2);
        SatComboBox2->setCurrentIndex(entry);
    }
    // Asks the grid's model, since the box has already been moved and would always agree. It is
    // kept in a variable because FillTransponderGrid makes the two equal, and the answer is needed
    // once more below.
    const bool otherSatellite = TransponderModel->satellite() != change.satellite;
    if (otherSatellite || change.listReshaped)
        FillTransponderGrid(change.satellite);
    else if (change.entry >= 0 && change.entryFrom >= 0)
        TransponderModel->entriesChanged(static_cast<unsigned>(std::min(change.entry, change.entryFrom)),
                                         static_cast<unsigned>(std::max(change.entry, change.entryFrom)));
    else if (change.entry >= 0)
        TransponderModel->entryChanged(static_cast<unsigned>(change.entry));
    // Within the same satellite the fields are left alone, so half-typed text survives a step on
    // the transponder list.
    if (otherSatellite) ShowSatelliteFields(change.satellite);  // as choosing it in the box does
    emit showRequested();
    // Last, when the grid already lists the right satellite; entry 4 stands in row 5. A change
    // without an entry leaves the row where it is.
    if (change.entry >= 0) TransponderGrid->SetRow(change.entry + 1);
}

// --- The transponder grid ---------------------------------------------------------------------------

void SatellitesPage::TransponderGridGetAlignment(int, int, Qt::Alignment& align) {
    align = Qt::AlignHCenter | Qt::AlignBottom;
}

// A column without an `apply` function is read-only. The row must show an entry, so neither the
// title row nor a row past the list opens an editor.
void SatellitesPage::TransponderGridCanEditCell(int ARow, int ACol, bool& canEdit) {
    const unsigned s = SelectedSatellite();
    const TransponderColumn* column = columnAt(ACol);
    canEdit = OnSatellite(s) && ARow >= 1 && static_cast<unsigned>(ARow) <= Db.ScanTpCount(s) && column &&
              column->apply;
}

void SatellitesPage::TransponderGridHasComboBox(int ACol, int, bool& hasCombo) {
    const TransponderColumn* column = columnAt(ACol);
    hasCombo = column && column->arrow;
}

// Limits win over choices: a column with limits gets the spin editor, one with choices the list. A
// column with neither leaves `editor` as the grid passed it in.
void SatellitesPage::TransponderGridGetEditorType(int ACol, int ARow, StringGrid::EditorType& editor) {
    const TransponderColumn* column = columnAt(ACol);
    if (!column) return;
    StringGrid& grid = *TransponderGrid;
    if (column->limits) {
        editor = StringGrid::edSpinEdit;
        grid.MinValue = static_cast<int>(column->limits->min);
        grid.MaxValue = static_cast<int>(column->limits->max);
        grid.SpinMaxLength = column->spinLength;
    } else if (column->choices) {
        editor = StringGrid::edComboList;
        // The grid keeps one list for all cells, so it is emptied first, or the choices of the
        // last cell would pile up in it.
        grid.ClearComboString();
        // The row's entry is read at the moment the editor opens, so after its system was changed
        // the next editor offers the choices of the new one.
        for (const QString& text : column->choices(systemCode(shownEntry(Db, SelectedSatellite(), ARow))))
            grid.AddComboString(text);
    }
}

// Turns the finished edit into at most one undoable step. The column's `apply` writes into a copy,
// and the database is left to the command pushed on the document.
void SatellitesPage::TransponderGridEditingDone() {
    StringGrid& grid = *TransponderGrid;
    const int row = grid.GetRealRow();
    const TransponderColumn* column = columnAt(grid.GetRealCol());
    const unsigned s = SelectedSatellite();
    // The conditions for editing are tested again, because the row is about to be used as an index
    // into the satellite's list.
    if (!column || !OnSatellite(s) || row < 1 || static_cast<unsigned>(row) > Db.ScanTpCount(s)) return;
    const unsigned entryIndex = static_cast<unsigned>(row) - 1;
    TScanTpRec before{};
    Db.GetScanTp(s, entryIndex, &before);
    TScanTpRec entry = before;
    if (column->apply) column->apply(entry, grid.GetValue(), ruleBytes(grid.EditorText()));
    // The whole entry is clamped, not just the edited field, and before the comparison. A value
    // that is clamped back to the stored one therefore leaves no empty step to undo.
    ClampScanTp(entry);
    if (std::memcmp(&entry, &before, sizeof entry) != 0)
        Doc.Push(new EditScanTpCommand(Doc, column->col, column->editName, s, entryIndex, before, entry));
}

// Only the current row counts, even when a range of rows is selected.
void SatellitesPage::DeleteSatelliteTransponders1Click() {
    const unsigned s = SelectedSatellite();
    if (!OnSatellite(s)) return;
    const int row = TransponderGrid->Row();
    if (row < 1 || static_cast<unsigned>(row) > Db.ScanTpCount(s)) return;
    Doc.Push(new DeleteScanTpCommand(Doc, s, static_cast<unsigned>(row) - 1));
}

void SatellitesPage::AddSatTransponderClick() {
    const unsigned s = SelectedSatellite();
    if (!OnSatellite(s)) return;
    // A new entry names its satellite by the low 9 bits of the Id; a wider Id would hand the entry to
    // another satellite's list, or to none.
    if (Db.Satellites[s].Id > 0x1FF) return;
    if (Db.ScanTpCount(s) >= TChannelDb::MaxScanTpsPerSatellite) return;  // the list is full
    // Copied before the push, since afterwards the database holds only the new list and
    // SelectNewTransponder needs the old one to compare with.
    const std::vector<TScanTpRec> before = ScanTpList(s);
    Doc.Push(new AddScanTpCommand(Doc, s));
    SelectNewTransponder(before, s);
}

// Returns copies, so the list stays as it was while steps change the database.
std::vector<TScanTpRec> SatellitesPage::ScanTpList(unsigned satellite) const {
    std::vector<TScanTpRec> entries(Db.ScanTpCount(satellite));
    for (unsigned e = 0; e < entries.size(); ++e) Db.GetScanTp(satellite, e, &entries[e]);
    return entries;
}

// The new entry is where the list first differs from what it was.
void SatellitesPage::SelectNewTransponder(const std::vector<TScanTpRec>& before, unsigned satellite) {
    // With A B D before and A B C D after, the first two agree, index 2 differs, and row 3 is
    // selected. An entry added at the end matches nothing old: the search stops at before.size().
    const unsigned n = Db.ScanTpCount(satellite);
    unsigned added = 0;
    for (TScanTpRec entry{}; added < n; ++added) {
        Db.GetScanTp(satellite, added, &entry);
        if (added >= before.size() || std::memcmp(&entry, &before[added], sizeof entry) != 0) break;
    }
    // No difference means nothing was added, and the selection stays.
    if (added >= n) return;
    const int row = static_cast<int>(added) + 1;
    TransponderGrid->SetRow(row);
    // SetRow moves the current cell; the selection is then replaced by that whole row. Both this
    // and scrollTo read currentIndex, so they have to follow SetRow.
    TransponderGrid->selectionModel()->select(
        TransponderGrid->currentIndex(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    TransponderGrid->scrollTo(TransponderGrid->currentIndex());
}

void SatellitesPage::ImportTranspondersClick() {
    const unsigned s = SelectedSatellite();
    if (!OnSatellite(s)) return;
    ScanImportPlan plan;
    QString fileName;
    // Ask fills in the plan and the file's name. If it returns false, or the plan has nothing to
    // add, the page ends here with no step and no message.
    if (!TransponderImport(Db, Prompt, window()).Ask(s, plan, fileName) || plan.toAdd.empty()) return;
    ApplyScanImportPlan(s, plan);
    // %n takes the count and lets the translation choose singular or plural; %1 is left for the
    // file name.
    emit statusMessage(
        tr("Imported %n transponder(s) from %1", nullptr, static_cast<int>(plan.toAdd.size())).arg(fileName));
}

// Takes only the entries to be added, in the plan's order, and pushes them as one command, so a
// single undo removes the whole import.
void SatellitesPage::ApplyScanImportPlan(unsigned satellite, const ScanImportPlan& plan) {
    std::vector<TScanTpRec> entries;
    entries.reserve(plan.toAdd.size());
    for (const PlannedScanTp& p : plan.toAdd) entries.push_back(p.entry);
    Doc.Push(new ImportScanTpsCommand(Doc, satellite, std::move(entries)));
}

// --- The satellite's name and place ------------------------------------------------------------------

void SatellitesPage::AddSatBtnClick() {
    // These guards end without a word; only a reason from addRefusal opens a message. The name is
    // tested again after conversion, because what counts is the bytes that would be stored.
    if (!Doc.FileLoaded || SatNameEdit->text().isEmpty() || holdsOnlyRefusedTyping(SatNameEdit)) return;
    const QByteArray name = textToName(SatNameEdit->text(), SatelliteNameLength);
    if (name.isEmpty()) return;
    // The name stays for another try.
    if (const QString why = satelliterefusals::addRefusal(Db, SatNameEdit->text()); !why.isEmpty()) {
        Prompt.ShowMessage(tr("Add  Satellite"), why);
        return;
    }
    const unsigned shown = SelectedSatellite();
    // Passes on the Id of the satellite now shown, not its place in the table. The comparison with
    // SatelliteCount keeps the index inside the table, with 0 as the fallback.
    Doc.Push(new AddSatelliteCommand(Doc, name, shown < Db.SatelliteCount() ? Db.Satellites[shown].Id : 0));
    SatNameEdit->clear();
}

void SatellitesPage::RenSatBtnClick() {
    const unsigned s = SelectedSatellite();
    if (!OnSatellite(s) || SatNameEdit->text().isEmpty() || holdsOnlyRefusedTyping(SatNameEdit)) return;
    const QByteArray name = textToName(SatNameEdit->text(), SatelliteNameLength);
    if (name.isEmpty()) return;
    Doc.Push(new RenameSatelliteCommand(Doc, s, name));
    // Emptied only once the step is pushed; each early return above leaves the typed name in
    // place.
    SatNameEdit->clear();
}

void SatellitesPage::DegreeBtnClick() {
    const unsigned s = SelectedSatellite();
    if (!OnSatellite(s)) return;
    const satelliterefusals::TypedPosition typed = satelliterefusals::readPosition(DegreeEdit->text());
    if (!typed.refusal.isEmpty()) {
        Prompt.ShowMessage(tr("Change"), typed.refusal);
        return;
    }
    // West is stored as negative: 19.2 with W gives -192, with E 192, and 0.0 gives 0 either way.
    // Positions beyond 180 degrees were refused above, so at most 1800 tenths are left and the
    // cast to 16 bits loses nothing.
    const TSatPosition position{
        static_cast<int16_t>(SatDegreeComboBox->currentIndex() == 0 ? typed.tenths : -typed.tenths), 0};
    Doc.Push(new SetPositionCommand(Doc, s, position));
}

// A satellite that channels or transponders still name is refused with a word; any other goes with its
// transponder list in one undoable step.
void SatellitesPage::DelSatBtnClick() {
    const unsigned s = SelectedSatellite();
    if (!OnSatellite(s)) return;
    // Asked before anything is pushed, so a refused deletion leaves no step behind. The text
    // itself is the answer: an empty one means the satellite may go.
    if (const QString why = satelliterefusals::deleteRefusal(Db, s); !why.isEmpty()) {
        Prompt.ShowMessage(tr("Delete Satellite"), why);
        return;
    }
    Doc.Push(new DeleteSatelliteCommand(Doc, s));
}
