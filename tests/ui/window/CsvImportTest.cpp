// "Import Channel List...", driven as a user drives it: the channels exported through the Files menu, the
// sheet edited, chosen, its preview read and answered with its own buttons; the grid afterwards, and undo
// back to the same bytes. A faulty sheet is told line by line and changes nothing.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <sstream>

#include "listings/CsvRead.h"
#include "listings/Table.h"
#include "tests/ui/support/EditorFixture.h"
#include "ui/grid/Latin1.h"
#include "ui/window/CsvImportDialog.h"

using dbfile::DbFileBuilder;
using namespace channelcol;

namespace {

QStringList column(const StringGrid& grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid.RowCount(); ++row) texts << grid.GetCellEx(col, row);
    return texts;
}

// TV 001-004 and radio 005-006; two favourite lists of two members.
std::vector<uint8_t> database() {
    return DbFileBuilder().channels(4, 2).transponders(2).favLists(2, 2).build();
}

// An exported sheet as a spreadsheet edits it: cells found by the channel's name and the column's.
struct Sheet {
    std::vector<std::vector<std::string>> rows;
    std::string& cell(const std::string& name, const std::string& col) {
        size_t c = 0;
        while (c < rows[0].size() && rows[0][c] != col) ++c;
        size_t nameCol = 0;
        while (nameCol < rows[0].size() && rows[0][nameCol] != "name") ++nameCol;
        for (auto& row : rows)
            if (row[nameCol] == name) return row[c];
        QTest::qFail("no such row", __FILE__, __LINE__);
        return rows[0][0];
    }
    // A column the export does not write, filled per row from the channel index.
    void addColumn(const std::string& name, const std::function<std::string(unsigned)>& value) {
        size_t indexCol = 0;
        while (indexCol < rows[0].size() && rows[0][indexCol] != "index") ++indexCol;
        rows[0].push_back(name);
        for (size_t r = 1; r < rows.size(); ++r) rows[r].push_back(value(std::stoul(rows[r][indexCol])));
    }
    std::vector<uint8_t> bytes() const {
        std::ostringstream out;
        for (const auto& row : rows) orbitax::writeCsvRecord(row, out);
        const std::string text = out.str();
        return {text.begin(), text.end()};
    }
};

struct Window : EditorFixture {
    Window() {
        answers.AskChannelListFileName = [this] { return sheetPath; };
        answers.RunCsvImportDialog = [this](CsvImportDialog& d) {
            d.show();
            if (!QTest::qWaitForWindowExposed(&d)) return -1;
            ++previews;
            for (int i = 0; i < d.ChangesList->count(); ++i) changes << d.ChangesList->item(i)->text();
            applyEnabled = d.ApplyBtn->isEnabled();
            if (!shotPath.isEmpty()) d.grab().save(shotPath);
            QTest::mouseClick(apply && applyEnabled ? d.ApplyBtn : d.CancelBtn, Qt::LeftButton);
            return d.result();
        };
        exposed = show();
    }
    Sheet exportChannels() {
        nextExportName = folder.filePath("tv-channels.csv");
        w().Files->ExportChannels->trigger();
        const std::vector<uint8_t> bytes = fileBytes(nextExportName);
        Sheet sheet;
        for (auto& r : orbitax::readCsv(std::string(bytes.begin(), bytes.end())).records)
            sheet.rows.push_back(r.fields);
        return sheet;
    }
    void importSheet(const Sheet& sheet) {
        sheetPath = writeFile("edited.csv", sheet.bytes());
        w().Files->ImportChannelList->trigger();
    }

    bool exposed = false;
    QString sheetPath, shotPath = qEnvironmentVariable("CSV_IMPORT_SHOT");
    bool apply = true, applyEnabled = false;
    int previews = 0;
    QStringList changes;
};

}  // namespace

class CsvImportTest : public QObject {
    Q_OBJECT

  private slots:
    void theMenuEntryStandsAfterTheExportsAndNeedsAFile() {
        Window f;
        const QList<QAction*> actions = f.w().Files->Files1->actions();
        QCOMPARE(actions.indexOf(f.w().Files->ImportChannelList),
                 actions.indexOf(f.w().Files->ExportTransponders) + 1);
        QVERIFY(!f.w().Files->ImportChannelList->isEnabled());
        QVERIFY(f.open(database()));
        QVERIFY(f.w().Files->ImportChannelList->isEnabled());
        if (!f.shotPath.isEmpty()) {  // the menu as a user opens it, beside the preview's picture
            QMenu* menu = f.w().Files->Files1;
            menu->popup(f.w().mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            menu->grab().save(QFileInfo(f.shotPath).dir().filePath("files-menu.png"));
            menu->close();
        }
    }

    // Renamed, a renumbered pair, new PIDs: the preview lists each, Apply makes them one step, undo
    // puts back every byte and redo the same edit.
    void anEditedSheetIsPreviewedAndAppliedInOneStep() {
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(database()));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        Sheet sheet = f.exportChannels();
        std::swap(sheet.cell("TV 002", "number"), sheet.cell("TV 003", "number"));
        const uint16_t audioBefore = f.db->Channels[3].AudioPid;
        sheet.cell("TV 004", "audio_pid") = "4321";
        sheet.cell("TV 001", "name") = "Erstes";
        f.importSheet(sheet);
        QCOMPARE(f.previews, 1);
        QCOMPARE(f.changes,
                 (QStringList{"No. 1 \"TV 001\": name \"TV 001\" \u2192 \"Erstes\"",
                              "No. 2 \"TV 002\": number 2 \u2192 3", "No. 3 \"TV 003\": number 3 \u2192 2",
                              QString("No. 4 \"TV 004\": audio PID %1 \u2192 4321").arg(audioBefore)}));
        QCOMPARE(column(*f.w().Channels->ChannelGrid, Name),
                 (QStringList{"Erstes", "TV 003", "TV 002", "TV 004"}));
        QCOMPARE(f.w().Edit->UndoAction->text(), QString("Undo Import Channel List"));
        const std::vector<uint8_t> applied = savedBytes(*f.db);
        f.w().Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(column(*f.w().Channels->ChannelGrid, Name),
                 (QStringList{"TV 001", "TV 002", "TV 003", "TV 004"}));
        f.w().Edit->RedoAction->trigger();
        QVERIFY(savedBytes(*f.db) == applied);
    }

    // A favourites column: a membership added and one taken away, listed in the preview and applied.
    void aFavouriteMembershipIsAddedAndTakenAway() {
        Window f;
        QVERIFY(f.open(database()));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        Sheet sheet = f.exportChannels();
        sheet.addColumn("favourites", [&](unsigned c) {
            std::string lists;
            for (uint8_t l = 0; l < f.db->FavListCount(); ++l)
                if (f.db->IsInFav(l, static_cast<uint16_t>(c)))
                    lists += (lists.empty() ? "" : " ") + std::to_string(l);
            return lists;
        });
        QVERIFY(f.db->IsInFav(0, 0) && !f.db->IsInFav(1, 3));
        sheet.cell("TV 001", "favourites") = "";
        sheet.cell("TV 004", "favourites") = "1";
        f.importSheet(sheet);
        const QString list2 = nameToText(f.db->FavListName(1));
        const QString list1 = nameToText(f.db->FavListName(0));
        QCOMPARE(f.changes,
                 (QStringList{QString("Favourite list 1 \"%1\": No. 1 \"TV 001\" taken away").arg(list1),
                              QString("Favourite list 2 \"%1\": No. 4 \"TV 004\" added").arg(list2)}));
        QVERIFY(!f.db->IsInFav(0, 0));
        QVERIFY(f.db->IsInFav(1, 3));
        f.w().Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == before);
    }

    // The export read back unchanged: nothing to apply, and the file saves to the same bytes.
    void anUnchangedSheetChangesNothing() {
        Window f;
        QVERIFY(f.open(database()));
        const std::vector<uint8_t> before = f.fileBytes(f.nextOpenName);
        f.importSheet(f.exportChannels());
        QCOMPARE(f.changes, QStringList{"The sheet changes nothing."});
        QVERIFY(!f.applyEnabled);
        QVERIFY(!f.w().Edit->UndoAction->isEnabled());
        f.nextSaveName = f.folder.filePath("saved.bin");
        QVERIFY(f.w().Files->SavePath(f.nextSaveName));
        QVERIFY(f.fileBytes(f.nextSaveName) == before);
    }

    // Cancel in the preview leaves the list as it was.
    void cancelInThePreviewChangesNothing() {
        Window f;
        QVERIFY(f.open(database()));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        Sheet sheet = f.exportChannels();
        sheet.cell("TV 001", "name") = "Erstes";
        f.apply = false;
        f.importSheet(sheet);
        QCOMPARE(f.previews, 1);
        QVERIFY(savedBytes(*f.db) == before);
        QVERIFY(!f.w().Edit->UndoAction->isEnabled());
    }

    // Every faulty line in one message naming the file; no preview, nothing changed.
    void aFaultySheetIsToldLineByLine() {
        Window f;
        QVERIFY(f.open(database()));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        Sheet sheet = f.exportChannels();
        sheet.cell("TV 002", "number") = "1";
        sheet.cell("TV 004", "video_pid") = "x";
        f.importSheet(sheet);
        QCOMPARE(f.previews, 0);
        QCOMPARE(f.messages.size(), size_t{1});
        QCOMPARE(f.messages[0].caption, QString("Import Channel List"));
        QCOMPARE(f.messages[0].text,
                 QString("Nothing was changed: 2 lines of the sheet are wrong.\n\n"
                         "edited.csv:3: number 1 is held by 1 other channel(s) of the TV view\n"
                         "edited.csv:5: video_pid \"x\" is no number from 0 to 65535"));
        QVERIFY(savedBytes(*f.db) == before);
        QVERIFY(!f.w().Edit->UndoAction->isEnabled());
    }
};

QTEST_MAIN(CsvImportTest)
#include "CsvImportTest.moc"
