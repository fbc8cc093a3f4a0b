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
#include "ui/grid/PageLayout.h"
#include "ui/grid/RuleTexts.h"
#include "ui/satellites/SatellitesPage.h"
#include "ui/window/DialogPrompts.h"
#include "ui/window/FileDialogs.h"
#include "ui/window/MessageParent.h"
#include "ui/window/SaveChecks.h"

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

    BuildApplyOrder();

    SaveFile->setEnabled(false);

    statusBar();  // made now, so that the window keeps its height when the first message comes

    MoveToForm = new TMoveToForm(*Channels, *Prompt, this);
    ConnectChannelsPage();
    BuildComforts();
    BuildPageKeys();
}

// A grid that is destroyed while shown ends its open edit; the handlers must not reach a half-gone form.
TEditorForm::~TEditorForm() {
    StopWatchingChanges();
    Channels->DetachHandlers();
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
    Favourites->SelectedFavList = [this] { return Channels->SelectedFavList(); };
    connect(Favourites, &FavouritesPage::statusMessage, this,
            [this](const QString& text) { ShowStatusMessage(text); });
    connect(Favourites, &FavouritesPage::showRequested, this, [this] { ShowPage(3); });
    // The first list: the channel page selects it, and its check boxes follow it.
    connect(Favourites, &FavouritesPage::listAdded, this, [this] { Channels->FavListAdded(); });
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

void TEditorForm::ShowStatusMessage(const QString& text) { statusBar()->showMessage(text, 15000); }

std::array<StringGrid*, 3> TEditorForm::PageGrids() const {
    return {Channels->ChannelGrid, Satellites->TransponderGrid, Favourites->FavListGrid};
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
