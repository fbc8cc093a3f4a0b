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
#include "ui/favourites/FavouritesPage.h"
#include "ui/grid/NameEditing.h"
#include "ui/grid/RuleTexts.h"
#include "ui/satellites/SatellitesPage.h"
#include "ui/window/DialogPrompts.h"
#include "ui/window/FileDialogs.h"
#include "ui/window/MessageParent.h"
#include "ui/window/SaveChecks.h"

namespace {

// A section heading of a side panel.
QLabel* sectionLabel(const char* text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The "Options" side panel of a page; the page's grid fills the rest.
QGroupBox* sidePanel(QWidget* page, QWidget* grid) {
    auto* panel = new QGroupBox("Options", page);
    panel->setFixedWidth(190);
    auto* layout = new QHBoxLayout(page);
    // Narrow margins leave the channel grid room for all its columns on a 1366-pixel screen.
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(panel);
    layout->addWidget(grid, 1);
    new QVBoxLayout(panel);
    return panel;
}

void addToPanel(QGroupBox* panel, QWidget* w) { static_cast<QVBoxLayout*>(panel->layout())->addWidget(w); }

void finishPanel(QGroupBox* panel) { static_cast<QVBoxLayout*>(panel->layout())->addStretch(1); }

// A side panel's box is narrower than its longest entries; its tooltip shows the chosen entry whole.
void showEntryAsToolTip(QComboBox* combo) {
    QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                     [combo](const QString& text) { combo->setToolTip(text); });
}

void setColumns(StringGrid* grid, const std::vector<std::pair<const char*, int>>& columns) {
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        grid->SetCellEx(c, 0, columns[c].first);
        grid->SetColWidth(c, columns[c].second);
    }
}

QStringList polarisationTexts() { return {ruleText(PolarisationText(0)), ruleText(PolarisationText(1))}; }

// The grid's context menu, shown where the user right-clicks.
QMenu* contextMenu(StringGrid* grid) {
    auto* menu = new QMenu(grid);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [grid, menu](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    return menu;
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
    BuildChannelPage();
    BuildSatellitePage();
    AdvOfficePage3 = new QWidget(AdvOfficePager1);
    AdvOfficePager1->addTab(AdvOfficePage3, "DiSEqC 1.1");
    AdvOfficePager1->setTabVisible(2, false);
    BuildFavouritesPage();
    AdvOfficePager1->setCurrentIndex(0);
    // A click on a tab ends an edit still open before the page changes: ended by its page's hiding, the
    // edit's step would show that page again over the one clicked.
    connect(AdvOfficePager1->tabBar(), &QTabBar::tabBarClicked, this, [this] { CommitOpenEdits(); });

    ConnectChannelPage();
    BuildApplyOrder();

    SaveFile->setEnabled(false);
    SatComboBox->setEnabled(false);

    statusBar();  // made now, so that the window keeps its height when the first message comes
    ChannelGrid->OnEditNote = [this](const QString& note) { ShowStatusMessage(note); };

    MoveToForm = new TMoveToForm(this);
    BuildComforts();
    BuildPageKeys();
}

// A grid that is destroyed while shown ends its open edit; the handlers must not reach a half-gone form.
TEditorForm::~TEditorForm() {
    StopWatchingChanges();
    ChannelGrid->OnEditingDone = nullptr;
    ChannelGrid->OnCheckBoxClick = nullptr;
    ChannelGrid->OnRowMoved = nullptr;
    ChannelGrid->OnDeleteKey = nullptr;
    ChannelGrid->OnEditNote = nullptr;
    Satellites->DetachHandlers();
    Favourites->DetachHandlers();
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

void TEditorForm::BuildChannelPage() {
    AdvOfficePage1 = new QWidget(AdvOfficePager1);
    ChannelModel = new ChannelGridModel(Db);
    ChannelGrid = new StringGrid(ChannelModel, AdvOfficePage1);
    ChannelGrid->setObjectName("ChannelGrid");
    // The name column is wider than the receiver's 84 pixels so that a whole channel name shows.
    setColumns(ChannelGrid, {{"Ch", 48},  // four digits
                             {"Favorite", 64},
                             {"Name", 160},
                             {"TP", 51},
                             {"Frequency", 78},
                             {"Symbol Rate", 91},
                             {"Plarisation", 77},
                             {"CA", 70},
                             {"Video PID", 66},
                             {"Audio PID", 69},
                             {"AC-3 PID", 64},
                             {"TTX PID", 64},
                             {"PCR PID", 64},
                             {"PMT PID", 64},
                             {"Service ID", 64}});
    ChannelGrid->SetDefaultRowHeight(21);
    ChannelGrid->Latin1Only = true;
    ChannelGrid->FitColumnToContents(channelcol::Name);
    ChannelGrid->FitColumnToChoices(channelcol::Polarisation, polarisationTexts());
    AdvNavBarPanel1 = sidePanel(AdvOfficePage1, BuildChannelArea(AdvOfficePage1));
    Label1 = sectionLabel("  Channel Type", AdvNavBarPanel1);
    RadioButton1 = new QRadioButton("TV", AdvNavBarPanel1);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("Radio", AdvNavBarPanel1);
    FavRadioBtn = new QRadioButton("Favorite", AdvNavBarPanel1);
    Label2 = sectionLabel("  Favorites", AdvNavBarPanel1);
    FavComboBox = new QComboBox(AdvNavBarPanel1);
    FavComboBox->setObjectName("FavComboBox");
    SatComboBox = new QComboBox(AdvNavBarPanel1);
    SatComboBox->setPlaceholderText("Choose Satellites");
    SatComboBox->setVisible(false);
    showEntryAsToolTip(FavComboBox);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, RadioButton1, RadioButton2, FavRadioBtn, Label2,
                                                      FavComboBox, SatComboBox})
        addToPanel(AdvNavBarPanel1, w);
    finishPanel(AdvNavBarPanel1);
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, FavRadioBtn, ChannelGrid})
        w->setEnabled(false);

    AdvPopupMenu1 = contextMenu(ChannelGrid);
    DeleteChannel1 = AdvPopupMenu1->addAction("Delete Channel");
    MoveChannelPop = AdvPopupMenu1->addAction("Move Channel");
    AdvOfficePager1->addTab(AdvOfficePage1, "Channels");
}

void TEditorForm::BuildSatellitePage() {
    Satellites = new SatellitesPage(Db, *Doc, *Prompt, AdvOfficePager1);
    AdvOfficePager1->addTab(Satellites, "Satellite Transponders");
    connect(Satellites, &SatellitesPage::statusMessage, this,
            [this](const QString& text) { ShowStatusMessage(text); });
    connect(Satellites, &SatellitesPage::showRequested, this, [this] { ShowPage(1); });
}

void TEditorForm::BuildFavouritesPage() {
    Favourites = new FavouritesPage(Db, *Doc, *Prompt, AdvOfficePager1);
    AdvOfficePager1->addTab(Favourites, "Favorites");
    Favourites->SelectedFavList = [this] { return SelectedFavList(); };
    connect(Favourites, &FavouritesPage::statusMessage, this,
            [this](const QString& text) { ShowStatusMessage(text); });
    connect(Favourites, &FavouritesPage::showRequested, this, [this] { ShowPage(3); });
    // The first list: the channel page selects it, and its check boxes follow it.
    connect(Favourites, &FavouritesPage::listAdded, this, [this] {
        if (FavComboBox->currentIndex() >= 0 || FavComboBox->count() == 0) return;
        {
            const QSignalBlocker quiet(FavComboBox);
            FavComboBox->setCurrentIndex(0);
        }
        FavComboBox->setEnabled(true);
        FavComboBoxChange();
    });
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
    for (StringGrid* grid : PageGrids()) grid->SetWindowKeys(windowKeys);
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
    StringGrid* grids[] = {ChannelGrid, Satellites->TransponderGrid, nullptr, Favourites->FavListGrid};
    if (page >= 0 && page < 4 && grids[page] && grids[page]->isEnabled())
        grids[page]->setFocus(Qt::TabFocusReason);
}

void TEditorForm::ShowStatusMessage(const QString& text) { statusBar()->showMessage(text, 15000); }

std::array<StringGrid*, 3> TEditorForm::PageGrids() const {
    return {ChannelGrid, Satellites->TransponderGrid, Favourites->FavListGrid};
}

void TEditorForm::CommitOpenEdits() {
    for (StringGrid* grid : PageGrids()) grid->CommitEdit();
}

void TEditorForm::CancelOpenEdits() {
    for (StringGrid* grid : PageGrids()) grid->CancelEdit();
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
