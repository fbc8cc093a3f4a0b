// The main window: its layout in the no-file state, its construction and "&Exit".
#include "ui/window/VELOX9_Editor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/channels/VELOX9_MoveTo.h"
#include "ui/grid/NameEditing.h"
#include "ui/grid/PageLayout.h"
#include "ui/grid/RuleTexts.h"
#include "ui/window/DialogPrompts.h"
#include "ui/window/FileDialogs.h"
#include "ui/window/MessageParent.h"
#include "ui/window/SaveChecks.h"

namespace {

using namespace pagelayout;

void setColumns(StringGrid* grid, const std::vector<std::pair<const char*, int>>& columns) {
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        grid->SetCellEx(c, 0, columns[c].first);
        grid->SetColWidth(c, columns[c].second);
    }
}

}  // namespace

TEditorForm::TEditorForm(TChannelDb& db, std::unique_ptr<Prompts> prompts, QWidget* parent)
    : QMainWindow(parent),
      Db(db),
      Doc(new Document(db, this)),
      Prompt(prompts ? std::move(prompts) : std::make_unique<DialogPrompts>(this, Doc)) {
    setWindowTitle(EditorCaption);

    BuildMenu();
    BuildEditMenu();
    AdvOfficePager1 = new QTabWidget(this);
    AdvOfficePager1->setMovable(false);
    setCentralWidget(AdvOfficePager1);
    Channels = new ChannelsPage(Db, *Doc, *Prompt, AdvOfficePager1);
    AdvOfficePager1->addTab(Channels, "Channels");
    BuildSatellitePage();
    AdvOfficePage3 = new QWidget(AdvOfficePager1);
    AdvOfficePager1->addTab(AdvOfficePage3, "DiSEqC 1.1");
    AdvOfficePager1->setTabVisible(2, false);
    BuildFavouritesPage();
    AdvOfficePager1->setCurrentIndex(0);
    // A click on a tab ends an edit still open before the page changes: ended by its page's hiding, the
    // edit's step would show that page again over the one clicked.
    connect(AdvOfficePager1->tabBar(), &QTabBar::tabBarClicked, this, [this] { CommitOpenEdits(); });

    ConnectSatellitePage();
    ConnectFavouritesPage();
    ConnectDeleting();
    BuildApplyOrder();

    SaveFile->setEnabled(false);
    UpdateAddList1();

    statusBar();  // made now, so that the window keeps its height when the first message comes
    for (StringGrid* grid : {TransponderGrid, FavListGrid})
        grid->OnEditNote = [this](const QString& note) { ShowStatusMessage(note); };

    MoveToForm = new TMoveToForm(*Channels, *Prompt, this);
    ConnectChannelsPage();
    BuildComforts();
    BuildPageKeys();
}

// A grid that is destroyed while shown ends its open edit; the handlers must not reach a half-gone form.
TEditorForm::~TEditorForm() {
    StopWatchingChanges();
    for (StringGrid* grid : {Channels->ChannelGrid, TransponderGrid, FavListGrid}) {
        grid->OnEditingDone = nullptr;
        grid->OnCheckBoxClick = nullptr;
        grid->OnRowMoved = nullptr;
        grid->OnDeleteKey = nullptr;
        grid->OnEditNote = nullptr;
    }
    disconnect(Doc, nullptr, this, nullptr);
}

void TEditorForm::BuildMenu() {
    Files1 = menuBar()->addMenu("&Files");
    OpenFile = Files1->addAction("&Open");
    OpenFile->setShortcut(QKeySequence::Open);
    SaveFile = Files1->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), "&Save to");
    SaveFile->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));  // Ctrl+S is "&Save"
    AddExportActions();
    Files1->addSeparator();
    Exit = Files1->addAction("&Exit");
    Exit->setShortcut(QKeySequence::Quit);
    connect(OpenFile, &QAction::triggered, this, [this] { OpenFileClick(); });
    connect(SaveFile, &QAction::triggered, this, [this] { SaveFileClick(); });
    connect(Exit, &QAction::triggered, this, [this] { ExitClick(); });
}

void TEditorForm::BuildSatellitePage() {
    AdvOfficePage2 = new QWidget(AdvOfficePager1);
    TransponderModel = new TransponderGridModel(Db);
    TransponderGrid = new StringGrid(TransponderModel, AdvOfficePage2);
    TransponderGrid->setObjectName("TransponderGrid");
    setColumns(TransponderGrid, {{"TP#", 64},
                                 {"Frequency", 85},
                                 {"Symbol Rate", 90},
                                 {"Plarisation", 74},
                                 {"Standard", 68},
                                 {"Modulation", 79},
                                 {"FEC", 64},
                                 {"Pilot", 64}});
    TransponderGrid->SetDefaultRowHeight(21);
    TransponderGrid->FitColumnToChoices(3, polarisationTexts());
    TransponderGrid->FitColumnToChoices(
        4, {ruleText(StandardText(SystemDvbS)), ruleText(StandardText(SystemDvbS2Qpsk))});
    TransponderGrid->FitColumnToChoices(
        5, {ruleText(ModulationText(SystemDvbS2Qpsk)), ruleText(ModulationText(SystemDvbS28psk))});
    QStringList fecs;
    for (unsigned code = 0; code < FecCodeCount; ++code) fecs << ruleText(FecText(code));
    TransponderGrid->FitColumnToChoices(6, fecs);
    TransponderGrid->FitColumnToChoices(7, {ruleText(PilotText(0)), ruleText(PilotText(1))});
    AdvNavBarPanel2 = sidePanel(AdvOfficePage2, TransponderGrid);
    // The transponder grid leaves room beside it: the panel widens so the box shows its longest entry.
    AdvNavBarPanel2->setMinimumWidth(AdvNavBarPanel2->maximumWidth());
    AdvNavBarPanel2->setMaximumWidth(QWIDGETSIZE_MAX);
    Label5 = sectionLabel("  Select Satellite", AdvNavBarPanel2);
    SatComboBox2 = new QComboBox(AdvNavBarPanel2);
    SatComboBox2->setObjectName("SatComboBox2");
    SatComboBox2->setPlaceholderText("Choose Satellites ...");
    SatComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    showEntryAsToolTip(SatComboBox2);
    DelSatBtn = new QPushButton("Delete", AdvNavBarPanel2);
    Label6 = sectionLabel("  Edit Satellite", AdvNavBarPanel2);
    Label3 = new QLabel("Satellite Name :", AdvNavBarPanel2);
    SatNameEdit = new QLineEdit(AdvNavBarPanel2);
    SatNameEdit->setMaxLength(SatelliteNameLength);
    makeLatin1NameEdit(SatNameEdit, [this](const QString& hint) { ShowStatusMessage(hint); });
    RenSatBtn = new QPushButton("Rename", AdvNavBarPanel2);
    AddSatBtn = new QPushButton("Add  Satellite", AdvNavBarPanel2);
    Label4 = new QLabel("Degree :", AdvNavBarPanel2);
    DegreeEdit = new QLineEdit("0.0", AdvNavBarPanel2);
    DegreeEdit->setMaxLength(5);  // "180.0"
    SatDegreeComboBox = new QComboBox(AdvNavBarPanel2);
    SatDegreeComboBox->addItems({"E", "W"});
    SatDegreeComboBox->setCurrentIndex(0);
    DegreeBtn = new QPushButton("Change", AdvNavBarPanel2);
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, SatComboBox2, DelSatBtn, Label6, Label3,
                                                      SatNameEdit, RenSatBtn, AddSatBtn, Label4, DegreeEdit,
                                                      SatDegreeComboBox, DegreeBtn})
        addToPanel(AdvNavBarPanel2, w);
    finishPanel(AdvNavBarPanel2);
    for (QWidget* w :
         std::initializer_list<QWidget*>{SatComboBox2, DelSatBtn, SatNameEdit, RenSatBtn, AddSatBtn,
                                         DegreeEdit, SatDegreeComboBox, DegreeBtn, TransponderGrid})
        w->setEnabled(false);

    AdvPopupMenu2 = contextMenu(TransponderGrid);
    DeleteSatelliteTransponders1 = AdvPopupMenu2->addAction("Delete Transponder");
    AddSatTransponder = AdvPopupMenu2->addAction("Add Transponder");
    ImportTransponders = AdvPopupMenu2->addAction("Import Transponders...");
    AdvOfficePager1->addTab(AdvOfficePage2, "Satellite Transponders");
}

void TEditorForm::BuildFavouritesPage() {
    AdvOfficePage4 = new QWidget(AdvOfficePager1);
    FavListModel = new FavListGridModel(Db);
    FavListGrid = new StringGrid(FavListModel, AdvOfficePage4);
    FavListGrid->setObjectName("FavListGrid");
    setColumns(FavListGrid, {{"No.", 64}, {"List Name", 219}});
    FavListGrid->SetDefaultRowHeight(21);
    FavListGrid->MaxEditLength = FavListNameLength;
    FavListGrid->Latin1Only = true;
    FavListGrid->FitColumnToContents(1);
    // The grid fills the page; the name column takes the width the number leaves.
    auto* layout = new QHBoxLayout(AdvOfficePage4);
    layout->addWidget(FavListGrid);
    FavListGrid->horizontalHeader()->setStretchLastSection(true);

    AdvPopupMenu3 = contextMenu(FavListGrid);
    AdvPopupMenu3->setToolTipsVisible(true);  // "Add List" says why it is disabled
    AddList1 = AdvPopupMenu3->addAction("Add List");
    DeleteList1 = AdvPopupMenu3->addAction("Delete List");
    AdvOfficePager1->addTab(AdvOfficePage4, "Favorites");
}

// The page talks up by signals; Ctrl+F is the window's, so that it finds channels from every page.
void TEditorForm::ConnectChannelsPage() {
    connect(Channels, &ChannelsPage::statusMessage, this,
            [this](const QString& text) { ShowStatusMessage(text); });
    connect(Channels, &ChannelsPage::showRequested, this, [this] { ShowPage(0); });
    connect(Channels, &ChannelsPage::moveToRequested, this, [this] {
        MoveToForm->show();
        MoveToForm->raise();
        MoveToForm->activateWindow();
    });
    addAction(Channels->FindAction);
}

void TEditorForm::ShowPage(int page) { AdvOfficePager1->setCurrentIndex(page); }

void TEditorForm::BuildPageKeys() {
    NextPageAction = new QAction("Next Page", this);
    NextPageAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    PreviousPageAction = new QAction("Previous Page", this);
    PreviousPageAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                      QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    // Window-wide, so that they work while a grid (which takes Tab and PgDown itself) has the focus.
    addAction(NextPageAction);
    addAction(PreviousPageAction);
    connect(NextPageAction, &QAction::triggered, this, [this] { StepPage(1); });
    connect(PreviousPageAction, &QAction::triggered, this, [this] { StepPage(-1); });
    QList<QKeySequence> windowKeys = NextPageAction->shortcuts() + PreviousPageAction->shortcuts();
    windowKeys += RedoAction->shortcuts();
    for (StringGrid* grid : {Channels->ChannelGrid, TransponderGrid, FavListGrid})
        grid->SetWindowKeys(windowKeys);
}

// The next shown page in that direction, round the end; its grid takes the focus the old page's had.
void TEditorForm::StepPage(int step) {
    CommitOpenEdits();
    const int count = AdvOfficePager1->count();
    int page = AdvOfficePager1->currentIndex();
    for (int tried = 0; tried < count; ++tried) {
        page = (page + step + count) % count;
        if (AdvOfficePager1->isTabVisible(page) && AdvOfficePager1->isTabEnabled(page)) break;
    }
    ShowPage(page);
    StringGrid* grids[] = {Channels->ChannelGrid, TransponderGrid, nullptr, FavListGrid};
    if (page >= 0 && page < 4 && grids[page] && grids[page]->isEnabled())
        grids[page]->setFocus(Qt::TabFocusReason);
}

void TEditorForm::ShowStatusMessage(const QString& text) { statusBar()->showMessage(text, 15000); }

void TEditorForm::CommitOpenEdits() {
    for (StringGrid* grid : {Channels->ChannelGrid, TransponderGrid, FavListGrid}) grid->CommitEdit();
}

void TEditorForm::CancelOpenEdits() {
    for (StringGrid* grid : {Channels->ChannelGrid, TransponderGrid, FavListGrid}) grid->CancelEdit();
}

// Unsaved changes are asked about first; a cancelled question keeps the program running.
void TEditorForm::ExitClick() {
    if (!ConfirmDiscard()) return;
    DiscardConfirmed = true;
    RememberWindow();
    Db.ReleaseTables();
    QApplication::quit();
}

void TEditorForm::closeEvent(QCloseEvent* event) {
    if (ConfirmDiscard()) {
        RememberWindow();
        event->accept();
    } else
        event->ignore();
}

bool TEditorForm::ConfirmDiscard() {
    if (DiscardConfirmed) return true;
    CommitOpenEdits();
    if (!IsModified()) return true;
    switch (Prompt->AskSaveChanges()) {
        case QMessageBox::Save: return SaveToOpenFile();  // as "&Save" does
        case QMessageBox::Discard: return true;
        default: return false;
    }
}
