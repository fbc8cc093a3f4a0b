// "Export Channels..." and "Export Transponders...": the tables orbitax lists, written as CSV files.
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QSaveFile>
#include <sstream>

#include "listings/Listings.h"
#include "model/ReceiverRules.h"
#include "ui/grid/Latin1.h"
#include "ui/window/VELOX9_Editor.h"

namespace {

// A file name from a stored name: what could be a path or trouble in a shell becomes "_".
QString fileNamePart(const QString& text) {
    QString part;
    for (QChar c : text) part += c.isLetterOrNumber() || c == '.' || c == '-' ? c : QChar('_');
    return part;
}

QString viewFileName(uint8_t kind, const QString& listName) {
    if (kind == ViewFavourite) return "favourites-" + fileNamePart(listName) + ".csv";
    return IsRadioView(kind) ? "radio-channels.csv" : "tv-channels.csv";
}

std::string csvBytes(const orbitax::Table& table) {
    std::ostringstream out;
    orbitax::writeCsv(table, out);
    return out.str();
}

}  // namespace

void TEditorForm::AddExportActions() {
    Files1->addSeparator();
    ExportChannels = Files1->addAction("Export &Channels...");
    ExportTransponders = Files1->addAction("Export &Transponders...");
    for (QAction* a : {ExportChannels, ExportTransponders}) a->setEnabled(false);
    connect(ExportChannels, &QAction::triggered, this, [this] { ExportChannelsClick(); });
    connect(ExportTransponders, &QAction::triggered, this, [this] { ExportTranspondersClick(); });
}

// The rows the channel grid shows, in its order.
void TEditorForm::ExportChannelsClick() {
    if (!Doc->FileLoaded) return;
    const ChannelView view = Channels->ShownView();
    const QString listName =
        view.favList >= 0 ? nameToText(Db.FavListName(static_cast<uint8_t>(view.favList))) : QString();
    const QString path = Prompt->AskExportFileName("Export Channels", viewFileName(view.kind, listName));
    if (!path.isEmpty()) WriteExport(path, csvBytes(orbitax::channelTable(Db)));
}

void TEditorForm::ExportTranspondersClick() {
    const unsigned satellite = SelectedSatellite();
    if (!Doc->FileLoaded || satellite == 0 || satellite >= Db.SatelliteCount()) return;
    const QString name = "transponders-" + fileNamePart(nameToText(Db.SatelliteName(satellite))) + ".csv";
    const QString path = Prompt->AskExportFileName("Export Transponders", name);
    if (!path.isEmpty()) WriteExport(path, csvBytes(orbitax::transponderTable(Db, satellite)));
}

// Through a temporary file beside the target, so a failed export leaves whatever file was there.
bool TEditorForm::WriteExport(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
        file.commit();
    if (!written)
        Prompt->ShowMessage(
            "Error", QString("The export could not be written to %1:\n%2").arg(path, file.errorString()));
    return written;
}
