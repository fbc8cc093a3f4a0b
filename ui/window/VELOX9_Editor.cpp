// The main window: the tabs with their pages, the menus, the page keys, the dispatch of each step's change
// to its page, what it remembers between runs, and closing.
#include "ui/window/VELOX9_Editor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "ui/channels/VELOX9_MoveTo.h"
#include "ui/document/FilePath.h"
#include "ui/grid/StringGrid.h"
#include "ui/window/DialogPrompts.h"
#include "ui/window/FileDrop.h"
#include "ui/window/RecentFiles.h"
#include "ui/window/WindowSettings.h"

namespace {

// The outer height the window has always opened with.
constexpr int OpeningHeight = 680;

// The grids whose column widths the window remembers, by the names they are stored under.
std::vector<NamedGrid> rememberedGrids(const TEditorForm& w) {
    return {{"ChannelGrid", w.Channels->ChannelGrid},
            {"TransponderGrid", w.Satellites->TransponderGrid},
            {"FavListGrid", w.Favourites->FavListGrid}};
}

}  // namespace

TEditorForm::TEditorForm(TChannelDb& db, std::unique_ptr<Prompts> prompts, QWidget* parent)
    : QMainWindow(parent),
      Db(db),
      Doc(new Document(db, this)),
      Prompt(prompts ? std::move(prompts) : std::make_unique<DialogPrompts>(this, Doc)) {
    setWindowTitle(EditorCaption);
    BuildPages();
    Files = new FileMenu(Db, *Doc, *Prompt, {*Channels, *Satellites, *Favourites}, *this, Prefs);
    Edit = new EditMenu(*Doc, *this, {*AdvOfficePager1, *Channels, *Satellites, *Favourites});
    Help = new HelpMenu(*Prompt, *this);
    statusBar();  // made now, so that the window keeps its height when the first message comes
    State = new WindowStatus(Db, *Doc, *Satellites, *Files->SaveCurrentFile, *this);
    State->RevertToSaved = Files->RevertToSaved;
    MoveToForm = new TMoveToForm(*Channels, *Prompt, this);
    new FileDrop(this, [this](const QString& path) { Files->OpenDroppedFile(path); });
    ConnectRooms();
    BuildPageKeys();
    windowsettings::PlaceToShowAllColumns(*this, *Channels->ChannelGrid, OpeningHeight);
    State->Refresh();
}

// A grid that is destroyed while shown ends its open edit; the handlers must not reach a half-gone form.
TEditorForm::~TEditorForm() {
    for (QObject* page : std::initializer_list<QObject*>{Channels, Satellites, Favourites})
        page->disconnect(this);
    Channels->DetachHandlers();
    Satellites->DetachHandlers();
    Favourites->DetachHandlers();
    disconnect(Doc, nullptr, this, nullptr);
}

void TEditorForm::BuildPages() {
    AdvOfficePager1 = new QTabWidget(this);
    AdvOfficePager1->setMovable(false);
    setCentralWidget(AdvOfficePager1);
    Channels = new ChannelsPage(Db, *Doc, *Prompt, AdvOfficePager1);
    AdvOfficePager1->addTab(Channels, tr("&Channels"));
    Satellites = new SatellitesPage(Db, *Doc, *Prompt, AdvOfficePager1);
    AdvOfficePager1->addTab(Satellites, tr("&Satellite Transponders"));
    AdvOfficePage3 = new QWidget(AdvOfficePager1);
    AdvOfficePager1->addTab(AdvOfficePage3, tr("DiSEqC 1.1"));
    AdvOfficePager1->setTabVisible(2, false);
    Favourites = new FavouritesPage(Db, *Doc, *Prompt, AdvOfficePager1);
    AdvOfficePager1->addTab(Favourites, tr("Fa&vorites"));
    AdvOfficePager1->setCurrentIndex(0);
}

// The pages and menus talk up by signals; the window shows what they ask for and keeps the caption and
// the counts in step. Ctrl+F is the window's, so that it finds channels from every page.
void TEditorForm::ConnectRooms() {
    // A click on a tab ends an edit still open before the page changes: ended by its page's hiding, the
    // edit's step would show that page again over the one clicked.
    connect(AdvOfficePager1->tabBar(), &QTabBar::tabBarClicked, this, [this] { CommitOpenEdits(); });
    const auto status = [this](const QString& text) { ShowStatusMessage(text); };
    const auto refresh = [this] { State->Schedule(); };
    connect(Channels, &ChannelsPage::statusMessage, this, status);
    connect(Channels, &ChannelsPage::showRequested, this, [this] { ShowPage(0); });
    connect(Channels, &ChannelsPage::moveToRequested, this, [this] {
        MoveToForm->show();
        MoveToForm->raise();
        MoveToForm->activateWindow();
    });
    connect(Channels, &ChannelsPage::contentChanged, this, refresh);
    addAction(Channels->FindAction);
    connect(Satellites, &SatellitesPage::statusMessage, this, status);
    connect(Satellites, &SatellitesPage::showRequested, this, [this] { ShowPage(1); });
    connect(Satellites, &SatellitesPage::contentChanged, this, refresh);
    Favourites->SelectedFavList = [this] { return Channels->SelectedFavList(); };
    connect(Favourites, &FavouritesPage::statusMessage, this, status);
    connect(Favourites, &FavouritesPage::showRequested, this, [this] { ShowPage(3); });
    connect(Favourites, &FavouritesPage::contentChanged, this, refresh);
    // The first list: the channel page selects it, and its check boxes follow it.
    connect(Favourites, &FavouritesPage::listAdded, this, [this] { Channels->FavListAdded(); });

    connect(Files, &FileMenu::editsToEnd, this, [this] { CommitOpenEdits(); });
    connect(Files, &FileMenu::statusMessage, this, status);
    connect(Files, &FileMenu::fileOpened, this, [this] {
        statusBar()->clearMessage();  // what it said was about the file opened before
        Satellites->ShowSatelliteFields(Satellites->SelectedSatellite());
        Edit->UpdateCommands();
        State->Refresh(true);
    });
    connect(Files, &FileMenu::fileSaved, this, [this](const QString& path) {
        State->Refresh(true);
        ShowStatusMessage(tr("Saved %1").arg(filepath::readable(filepath::fileName(path))));
    });
    connect(Files, &FileMenu::exitConfirmed, this, [this] {
        RememberWindow();
        Db.ReleaseTables();
        QApplication::quit();
    });
    connect(Edit, &EditMenu::editsToEnd, this, [this] { CommitOpenEdits(); });
    connect(Edit, &EditMenu::editsToDrop, this, [this] { CancelOpenEdits(); });
    connect(Edit, &EditMenu::settingsRequested, this, [this] { EditSettings(); });
    connect(Doc, &Document::Changed, this, [this](const DbChange& change) { ShowChange(change); });
}

void TEditorForm::ShowPage(int page) { AdvOfficePager1->setCurrentIndex(page); }

void TEditorForm::ShowStatusMessage(const QString& text) { statusBar()->showMessage(text, 15000); }

bool TEditorForm::IsModified() { return Doc->FileLoaded && Doc->IsModified(); }

void TEditorForm::RefreshWindowState() { State->Refresh(); }

void TEditorForm::FillSatelliteCombos() {
    Channels->FillSatComboBox();
    Satellites->FillSatComboBox2();
}

void TEditorForm::ShowChange(const DbChange& change) {
    if (change.wholeDb) {  // a restored backup or its undo: as after an open, with the history kept
        Files->FillPages();
        Satellites->ShowSatelliteFields(Satellites->SelectedSatellite());
        Edit->UpdateCommands();
        State->Schedule();
        return;
    }
    if (change.favLists && change.page != DbChange::Page::Favourites) {
        Favourites->ShowChange(change);
        Channels->FillFavComboBox();
    }
    switch (change.page) {
        case DbChange::Page::Channels:
            Channels->ShowChange(change);
            if (change.satelliteList) ShowSatellitesCame();
            break;
        case DbChange::Page::Satellites:
            if (change.satelliteList) Channels->FillSatComboBox();
            Satellites->ShowChange(change);
            break;
        case DbChange::Page::Favourites:
            Channels->FillFavComboBox();
            if (change.favListsReshaped) Channels->ShowFavListsReshaped(change.favList);
            Favourites->ShowChange(change);
            break;
    }
    Favourites->UpdateDeleteCommands();
    Satellites->UpdateDeleteCommands();
}

// Copied channels can bring satellites along, which sort in by name: both boxes are filled again and
// the satellites page shows the satellite now at the index it showed.
void TEditorForm::ShowSatellitesCame() {
    Channels->FillSatComboBox();
    DbChange shown;
    shown.page = DbChange::Page::Satellites;
    shown.satellite = std::min(Satellites->SelectedSatellite(), Db.SatelliteCount() - 1);
    shown.satelliteList = true;
    shown.listReshaped = true;
    Satellites->ShowChange(shown);
}

void TEditorForm::BuildPageKeys() {
    NextPageAction = new QAction(tr("Next Page"), this);
    NextPageAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    PreviousPageAction = new QAction(tr("Previous Page"), this);
    PreviousPageAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                      QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    // Window-wide, so that they work while a grid (which takes Tab and PgDown itself) has the focus.
    addAction(NextPageAction);
    addAction(PreviousPageAction);
    connect(NextPageAction, &QAction::triggered, this, [this] { StepPage(1); });
    connect(PreviousPageAction, &QAction::triggered, this, [this] { StepPage(-1); });
    QList<QKeySequence> windowKeys = NextPageAction->shortcuts() + PreviousPageAction->shortcuts();
    windowKeys += Edit->RedoAction->shortcuts();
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
    StringGrid* grids[] = {Channels->ChannelGrid, Satellites->TransponderGrid, nullptr,
                           Favourites->FavListGrid};
    if (page >= 0 && page < 4 && grids[page] && grids[page]->isEnabled())
        grids[page]->setFocus(Qt::TabFocusReason);
}

std::array<StringGrid*, 3> TEditorForm::PageGrids() const {
    return {Channels->ChannelGrid, Satellites->TransponderGrid, Favourites->FavListGrid};
}

void TEditorForm::CommitOpenEdits() {
    for (StringGrid* grid : PageGrids()) grid->CommitEdit();
}

void TEditorForm::CancelOpenEdits() {
    for (StringGrid* grid : PageGrids()) grid->CancelEdit();
}

void TEditorForm::UseSettings(std::unique_ptr<QSettings> settings) {
    Settings = std::move(settings);
    Files->Recent->SetStore(Settings.get());
    if (Settings) windowsettings::Restore(*Settings, *this, rememberedGrids(*this));
    if (Settings) Prefs = preferences::Load(*Settings);
}

void TEditorForm::EditSettings() {
    Preferences chosen = Prefs;
    if (!Prompt->EditPreferences(chosen)) return;
    Prefs = chosen;
    if (Settings) {
        preferences::Save(*Settings, Prefs);
        Settings->sync();
    }
}

void TEditorForm::RememberWindow() {
    if (!Settings) return;
    windowsettings::Save(*Settings, *this, rememberedGrids(*this));
    Settings->sync();
}

// Unsaved changes are asked about first; a cancelled question keeps the window open.
void TEditorForm::closeEvent(QCloseEvent* event) {
    if (Files->ConfirmDiscard()) {
        RememberWindow();
        event->accept();
    } else
        event->ignore();
}
