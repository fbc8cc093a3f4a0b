// What makes the window pleasant around the pages: the caption naming the file with its modified mark,
// "&Save" back to the open file, "Open Recent", opening a dropped file, the status bar, the column
// tooltips, "&About", and a window that opens wide enough for the channel grid and remembers itself.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>

#include "model/ReceiverRules.h"
#include "ui/document/FilePath.h"
#include "ui/grid/ColumnTips.h"
#include "ui/grid/Latin1.h"
#include "ui/window/FileDrop.h"
#include "ui/window/RecentFiles.h"
#include "ui/window/StatusPanel.h"
#include "ui/window/UserGuideWindow.h"
#include "ui/window/VELOX9_Editor.h"
#include "ui/window/WindowSettings.h"

namespace {

// The outer height the window has always opened with.
constexpr int OpeningHeight = 680;

// An imported version-1 database is written in the newer layout.

// Qt takes "[*]" in a caption for the modified mark; a file name holding it is shown as it is.
QString captionText(const QString& fileName) { return QString(fileName).replace("[*]", "[*][*]"); }

QString range(const ValueLimits& limits) {
    return QString::number(limits.min) + " to " + QString::number(limits.max);
}

const QStringList& transponderTips() {
    static const QStringList tips{
        "The entry's place in the satellite's transponder list",
        "The transponder's frequency in MHz, " + range(FrequencyLimitsMhz),
        "The transponder's symbol rate in kS/s, " + range(SymbolRateLimits),
        "Polarisation: H horizontal, V vertical",
        "DVB-S or DVB-S2",
        "QPSK, or 8PSK with DVB-S2",
        "The code rate of the forward error correction; the choices depend on standard and modulation",
        "Whether the DVB-S2 signal carries pilot symbols"};
    return tips;
}

const QStringList& favListTips() {
    static const QStringList tips{
        "The list's number",
        "The list's name, at most " + QString::number(FavListNameLength) + " characters"};
    return tips;
}

// The grids whose column widths the window remembers, by the names they are stored under.
std::vector<NamedGrid> rememberedGrids(const TEditorForm& w) {
    return {{"ChannelGrid", w.Channels->ChannelGrid},
            {"TransponderGrid", w.TransponderGrid},
            {"FavListGrid", w.FavListGrid}};
}

}  // namespace

void TEditorForm::BuildComforts() {
    SaveCurrentFile = new QAction("&Save", this);
    SaveCurrentFile->setShortcut(QKeySequence::Save);
    SaveCurrentFile->setEnabled(false);
    Files1->insertAction(SaveFile, SaveCurrentFile);
    OpenRecent = new QMenu("Open &Recent", Files1);
    Files1->insertMenu(SaveCurrentFile, OpenRecent);
    Recent = new RecentFiles(OpenRecent, [this](const QString& path) { OpenRecentFile(path); });
    connect(SaveCurrentFile, &QAction::triggered, this, [this] { SaveCurrentFileClick(); });

    Help1 = menuBar()->addMenu("&Help");
    UserGuide = Help1->addAction("&User Guide");
    UserGuide->setShortcut(QKeySequence::HelpContents);      // F1
    UserGuide->setShortcutContext(Qt::ApplicationShortcut);  // from the "Move to" dialog too
    connect(UserGuide, &QAction::triggered, this, [this] {
        if (!Guide) Guide = new UserGuideWindow(this);
        Guide->ShowGuide();
    });
    Help1->addSeparator();
    About = Help1->addAction("&About");
    connect(About, &QAction::triggered, this, [this] { AboutClick(); });
    AboutQt = Help1->addAction("About &Qt");
    connect(AboutQt, &QAction::triggered, this, [this] { Prompt->ShowAboutQt(); });

    Status = new StatusPanel(statusBar());
    new FileDrop(this, [this](const QString& path) { OpenDroppedFile(path); });
    new ColumnTips(TransponderGrid, transponderTips());
    new ColumnTips(FavListGrid, favListTips());

    WatchForChanges();
    windowsettings::PlaceToShowAllColumns(*this, *Channels->ChannelGrid, OpeningHeight);
    RefreshWindowState();
}

// Every change of the database ends in a redraw of a grid or a satellite box; the caption and the
// counts follow once the change has run.
void TEditorForm::WatchForChanges() {
    const auto watch = [this](QAbstractItemModel* model) {
        const auto schedule = [this] { ScheduleRefresh(); };
        connect(model, &QAbstractItemModel::dataChanged, this, schedule);
        connect(model, &QAbstractItemModel::rowsInserted, this, schedule);
        connect(model, &QAbstractItemModel::rowsRemoved, this, schedule);
        connect(model, &QAbstractItemModel::rowsMoved, this, schedule);
        connect(model, &QAbstractItemModel::modelReset, this, schedule);
        connect(model, &QAbstractItemModel::layoutChanged, this, schedule);
    };
    for (StringGrid* grid : {TransponderGrid, FavListGrid}) watch(grid->model());
    for (QComboBox* box : {SatComboBox2}) {
        watch(box->model());
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ScheduleRefresh(); });
    }
    connect(Channels, &ChannelsPage::contentChanged, this, [this] { ScheduleRefresh(); });
}

void TEditorForm::StopWatchingChanges() {
    for (StringGrid* grid : {TransponderGrid, FavListGrid}) grid->model()->disconnect(this);
    Channels->disconnect(this);
    for (QComboBox* box : {SatComboBox2}) {
        box->model()->disconnect(this);
        box->disconnect(this);
    }
}

void TEditorForm::ScheduleRefresh() {
    if (RefreshPending) return;
    RefreshPending = true;
    // A refresh that ran in the meantime (an open's or a save's) has shown every change before it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (RefreshPending) RefreshWindowState();
        },
        Qt::QueuedConnection);
}

void TEditorForm::RefreshWindowState() { RefreshWindowState(false); }

void TEditorForm::RefreshWindowStateUnmodified() { RefreshWindowState(true); }

void TEditorForm::RefreshWindowState(bool justNoted) {
    RefreshPending = false;
    const bool named = Doc->FileLoaded && !Doc->Path().isEmpty();
    setWindowTitle(named ? QString(EditorCaption) + " - " +
                               captionText(filepath::readable(filepath::fileName(Doc->Path()))) + "[*]"
                         : QString(EditorCaption));
    setWindowModified(named && !justNoted && IsModified());
    SaveCurrentFile->setEnabled(named);

    StatusCounts counts;
    counts.loaded = Doc->FileLoaded != 0;
    counts.viewChannels = Db.ViewCount();
    counts.fileVersion = Doc->FileVersion();
    counts.savedVersion = Db.SavedVersion();
    const unsigned satellite = SelectedSatellite();
    if (Doc->FileLoaded && satellite >= 1 && satellite < Db.SatelliteCount()) {
        counts.satellite = nameToText(Db.SatelliteName(satellite));
        counts.satelliteEntries = Db.ScanTpCount(satellite);
    }
    Status->Show(counts);
}

void TEditorForm::FileOpened() {
    statusBar()->clearMessage();  // what it said was about the file opened before
    Recent->Add(Doc->Path());
    ShowSatelliteFields(SelectedSatellite());
    RefreshWindowStateUnmodified();
}

void TEditorForm::FileSaved(const QString& path) {
    Recent->Add(Doc->Path());
    RefreshWindowStateUnmodified();
    ShowStatusMessage("Saved " + filepath::readable(filepath::fileName(path)));
}

void TEditorForm::SaveCurrentFileClick() {
    if (Doc->FileLoaded) SaveToOpenFile();
}

// Writing a version-1 file back would replace it by the newer layout, which its receiver may not read;
// such a file is saved under a name the user chooses.
bool TEditorForm::SaveToOpenFile() {
    CommitOpenEdits();  // a shortcut comes while a cell's editor may still hold what was typed
    if (Doc->Path().isEmpty() || Doc->FileVersion() == 1) {
        if (Doc->FileVersion() == 1)
            ShowStatusMessage(filepath::readable(filepath::fileName(Doc->Path())) +
                              " is a version-1 file: choose where to save the list in the newer layout");
        return SaveToChosenFile();
    }
    return ConfirmSaveChecks() && SavePath(Doc->Path());
}

void TEditorForm::AboutClick() {
    Prompt->ShowAbout(
        "About ORBITA-X Editor",
        QString("ORBITA-X Editor, version ") + ORBITAX_VERSION +
            "\n\nEditor for the channel database of VELOX9 satellite receivers.\n\nRunning on Qt " +
            qVersion() + " (built with Qt " + QT_VERSION_STR + ").");
}

void TEditorForm::OpenRecentFile(const QString& path) {
    if (!filepath::exists(path)) {
        Recent->Remove(path);
        Prompt->ShowMessage("Open Recent",
                            filepath::readable(path) +
                                "\n\nThis file no longer exists, so it was taken off the list of "
                                "recent files.");
        return;
    }
    if (ConfirmDiscard()) OpenPath(path);
}

void TEditorForm::OpenDroppedFile(const QString& path) {
    if (ConfirmDiscard()) OpenPath(path);
}

void TEditorForm::UseSettings(std::unique_ptr<QSettings> settings) {
    Settings = std::move(settings);
    Recent->SetStore(Settings.get());
    if (Settings) windowsettings::Restore(*Settings, *this, rememberedGrids(*this));
}

void TEditorForm::RememberWindow() {
    if (!Settings) return;
    windowsettings::Save(*Settings, *this, rememberedGrids(*this));
    Settings->sync();
}
