// "Import Transponders..." on the satellite page: the file chooser, the preview with its counts and lists,
// and the import or nothing, driven as a user drives them.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/DbSetup.h"
#include "tests/ui/support/EditorFixture.h"

using dbfile::DbFileBuilder;

namespace {

// Satellite 1 "A" (Id 128) at 19.2 E lists 10714 H 22000 and 11836 V 27500; 2 "B" (Id 129) lists 12000;
// 3 "C" has the Id 600, which no entry can name.
std::vector<uint8_t> image() {
    TChannelDb db;
    const auto base = DbFileBuilder().channels(1).build();
    db.LoadFromBytes(base.data(), base.size());
    dbsetup::setSatellites(db, {{128, "A"}, {129, "B"}, {600, "C"}});
    const TSatPosition position{192, 0};
    db.SetSatellitePosition(1, &position);
    dbsetup::setScanTps(db, {dbsetup::makeTunedScanTp(128, 10714, 22000, 0, SystemDvbS, FecCode56, 0),
                             dbsetup::makeTunedScanTp(128, 11836, 27500, 1, SystemDvbS, FecCode34, 0),
                             dbsetup::makeTunedScanTp(129, 12000, 27500, 0, SystemDvbS, FecCode34, 0)});
    std::vector<uint8_t> out;
    db.SaveToBytes(out);
    return out;
}

const char* const HandMadeFile =
    "[present]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 11836000\nPOLARIZATION = V\nSYMBOL_RATE = 27500000\n"  // 1
    "[new]\nDELIVERY_SYSTEM = DVBS2\nFREQUENCY = 12100000\nPOLARIZATION = H\nSYMBOL_RATE = 27500000\n"  // 6
    "MODULATION = PSK/8\nINNER_FEC = 1/2\nPILOT = ON\n"
    "S2 11000000 V 30000000 3/4 AUTO 16APSK\n"  // 14
    "S 12100000 H 27500000\n"                   // 15
    "S 10700000 V 22000000 7/8\n";              // 16

QStringList rowTexts(const QTableWidget& table, int row) {
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c)
        texts << (table.item(row, c) ? table.item(row, c)->text() : QString());
    return texts;
}

QStringList gridRow(const StringGrid& grid, int row) {
    QStringList texts;
    for (int c = 0; c < 8; ++c) texts << grid.GetCellEx(c, row);
    return texts;
}

void chooseSatellite(TEditorForm& w, int entry) {
    w.Satellites->SatComboBox2->setCurrentIndex(entry);
    emit w.Satellites->SatComboBox2->activated(entry);
}

// The window over image(), with the tuning file the chooser gives and a preview answered by clicking one of
// its buttons.
struct ImportFixture : EditorFixture {
    ImportFixture() {
        if (!open(image())) QTest::qFail("the database did not open", __FILE__, __LINE__);
        answers.AskScanTableFileName = [this](const QString& folder) {
            askedFolder = folder;
            ++scanTableQuestions;
            return tuningFile;
        };
        answers.RunScanImportDialog = [this](ScanImportDialog& dialog) {
            ++previews;
            look(dialog);
            QPushButton* button = clickImport ? dialog.ImportButton : dialog.CancelButton;
            if (button->isEnabled()) QTest::mouseClick(button, Qt::LeftButton);
            return dialog.result();
        };
    }
    void writeTuningFile(const std::string& text) {
        tuningFile = folder.filePath("Test-19.2E");
        QFile file(tuningFile);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    QString tuningFile;
    QString askedFolder;
    bool clickImport = true;
    int previews = 0;
    std::function<void(ScanImportDialog&)> look = [](ScanImportDialog&) {};
};

}  // namespace

class ScanImportTest : public QObject {
    Q_OBJECT

  private slots:
    void contextMenuOffersTheImportLast() {
        EditorFixture f;
        QStringList texts;
        for (QAction* a : f.form->Satellites->AdvPopupMenu2->actions()) texts << a->text();
        QCOMPARE(texts, (QStringList{"Delete Transponder", "Add Transponder", "Import Transponders..."}));
    }

    void chooserStartsInThePackagesFolder() {
        ImportFixture f;
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(f.scanTableQuestions, 1);
        const bool installed = std::filesystem::is_directory("/usr/share/dvb/dvb-s");
        QCOMPARE(f.askedFolder, installed ? QString("/usr/share/dvb/dvb-s") : QString());
        QCOMPARE(f.previews, 0);  // no file chosen, no preview
    }

    void previewCountsAndListsEveryPart() {
        ImportFixture f;
        f.writeTuningFile(HandMadeFile);
        f.clickImport = false;
        QString summary;
        QStringList tabs;
        QList<QStringList> added, present, notHeld;
        bool importEnabled = false;
        f.look = [&](ScanImportDialog& d) {
            summary = d.Summary->text();
            for (int i = 0; i < d.Parts->count(); ++i) tabs << d.Parts->tabText(i);
            for (int r = 0; r < d.ToAdd->rowCount(); ++r) added << rowTexts(*d.ToAdd, r);
            for (int r = 0; r < d.Present->rowCount(); ++r) present << rowTexts(*d.Present, r);
            for (int r = 0; r < d.CannotHold->rowCount(); ++r) notHeld << rowTexts(*d.CannotHold, r);
            importEnabled = d.ImportButton->isEnabled();
        };
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(f.previews, 1);
        QCOMPARE(summary, QString("To add: 2\nAlready present: 2\nCannot hold: 1"));
        QCOMPARE(tabs, (QStringList{"To add (2)", "Already present (2)", "Cannot hold (1)"}));
        QCOMPARE(added, (QList<QStringList>{{"6", "12100", "27500", "H", "DVB-S2", "8PSK", "3/4", "On"},
                                            {"16", "10700", "22000", "V", "DVB-S", "QPSK", "7/8", "Off"}}));
        QCOMPARE(present, (QList<QStringList>{{"1", "11836", "27500", "V", "DVB-S", "QPSK", "Auto", "Off",
                                               "already in the list as TP# 2"},
                                              {"15", "12100", "27500", "H", "DVB-S", "QPSK", "Auto", "Off",
                                               "repeats the transponder of line 6"}}));
        QCOMPARE(
            notHeld,
            (QList<QStringList>{{"14", "11000", "30000", "V", "", "", "", "",
                                 "16APSK: the receiver knows DVB-S and DVB-S2 with QPSK or 8PSK only"}}));
        QVERIFY(importEnabled);
    }

    void importAddsTheNewEntriesToTheList() {
        ImportFixture f;
        f.writeTuningFile(HandMadeFile);
        f.form->Satellites->ImportTransponders->trigger();
        const StringGrid& grid = *f.form->Satellites->TransponderGrid;
        QCOMPARE(grid.RowCount(), 5);
        QCOMPARE(gridRow(grid, 1), (QStringList{"1", "10700", "22000", "V", "DVB-S", "QPSK", "7/8", "Off"}));
        QCOMPARE(gridRow(grid, 4), (QStringList{"4", "12100", "27500", "H", "DVB-S2", "8PSK", "3/4", "On"}));
        QCOMPARE(dbsetup::listFrequencies(*f.db, 1), (std::vector<uint16_t>{10700, 10714, 11836, 12100}));
        QCOMPARE(dbsetup::listFrequencies(*f.db, 2), (std::vector<uint16_t>{12000}));
        QVERIFY(f.messages.empty());
        QCOMPARE(f.form->statusBar()->currentMessage(), QString("Imported 2 transponders from Test-19.2E"));
    }

    void importIsOneStepThatUndoesToTheSameBytes() {
        ImportFixture f;
        f.writeTuningFile(HandMadeFile);
        const auto opened = savedBytes(*f.db);
        f.form->Satellites->ImportTransponders->trigger();
        const auto imported = savedBytes(*f.db);
        QVERIFY(imported != opened);
        QCOMPARE(f.form->Edit->UndoAction->text(), QString("Undo Import Transponders"));
        f.form->Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == opened);
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), 3);
        QVERIFY(!f.form->Edit->UndoAction->isEnabled());
        f.form->Edit->RedoAction->trigger();
        QVERIFY(savedBytes(*f.db) == imported);
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), 5);
    }

    void cancelChangesNothing() {
        ImportFixture f;
        f.writeTuningFile(HandMadeFile);
        f.clickImport = false;
        const auto before = savedBytes(*f.db);
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(f.previews, 1);
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), 3);
    }

    void nothingNewLeavesOnlyCancel() {
        ImportFixture f;
        f.writeTuningFile("S 10714000 H 22000000\n");
        bool importEnabled = true;
        f.look = [&](ScanImportDialog& d) { importEnabled = d.ImportButton->isEnabled(); };
        const auto before = savedBytes(*f.db);
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(f.previews, 1);
        QVERIFY(!importEnabled);
        QVERIFY(savedBytes(*f.db) == before);
    }

    void importGoesIntoTheSelectedSatellite() {
        ImportFixture f;
        f.writeTuningFile("S 12000000 H 27500000\nS 12100000 H 27500000\n");
        chooseSatellite(*f.form, 1);
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(dbsetup::listFrequencies(*f.db, 2), (std::vector<uint16_t>{12000, 12100}));
        QCOMPARE(dbsetup::listFrequencies(*f.db, 1), (std::vector<uint16_t>{10714, 11836}));
        QCOMPARE(f.form->Satellites->TransponderGrid->GetCellEx(1, 2), QString("12100"));
    }

    void refusalsSayWhyAndImportNothing_data() {
        QTest::addColumn<QString>("file");  // MISSING and FOLDER name no file to read
        QTest::addColumn<int>("satelliteEntry");
        QTest::addColumn<QString>("message");  // FILE stands for the tuning file's path
        QTest::newRow("missing")
            << "MISSING" << 0
            << "Cannot read the tuning file \"FILE\": No such file or directory.\nNothing "
               "was imported.";
        QTest::newRow("folder")
            << "FOLDER" << 0
            << "Cannot read the tuning file \"FILE\": it is a folder.\nNothing was imported.";
        QTest::newRow("bad line") << "S 12100000 H 27500000\n[x]\nFREQUENCY = 12.1 GHz\n"
                                  << 0
                                  << "\"FILE\" has lines that are no part of a tuning file:\n"
                                     "Test-19.2E:2: the section has no POLARIZATION\n"
                                     "Test-19.2E:2: the section has no SYMBOL_RATE\n"
                                     "Test-19.2E:3: FREQUENCY \"12.1 GHz\" is no number of kHz\n"
                                     "Nothing was imported.";
        QTest::newRow("Id of 600")
            << "S 12100000 H 27500000\n"
            << 2
            << "No transponders can be imported into C  (0.0 E): satellite 3 has the Id 600, "
               "which is wider than the 9 bits by which a transponder entry names its "
               "satellite.";
    }
    void refusalsSayWhyAndImportNothing() {
        QFETCH(QString, file);
        QFETCH(int, satelliteEntry);
        QFETCH(QString, message);
        ImportFixture f;
        if (file == "MISSING")
            f.tuningFile = f.folder.filePath("missing");
        else if (file == "FOLDER")
            f.tuningFile = f.folder.path();
        else
            f.writeTuningFile(file.toStdString());
        chooseSatellite(*f.form, satelliteEntry);
        const auto before = savedBytes(*f.db);
        f.form->Satellites->ImportTransponders->trigger();
        QCOMPARE(f.previews, 0);
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].caption, QString("Import Transponders"));
        QCOMPARE(f.messages[0].text, QString(message).replace("FILE", f.tuningFile));
    }

    // A real file of the package: its APSK entry and its repeats are named, the rest goes in.
    void importsThePackagesFile() {
        const QString path = "/usr/share/dvb/dvb-s/Eutelsat5_5.0W";
        if (!QFile::exists(path)) QSKIP("/usr/share/dvb/dvb-s is missing: install Debian's dtv-scan-tables");
        ImportFixture f;
        f.tuningFile = path;
        int added = 0;
        QString summary;
        f.look = [&](ScanImportDialog& d) {
            added = d.ToAdd->rowCount();
            summary = d.Summary->text();
        };
        chooseSatellite(*f.form, 1);
        f.form->Satellites->ImportTransponders->trigger();
        QVERIFY2(summary.contains("Cannot hold: 2"), qPrintable(summary));
        QVERIFY(added > 40);
        QCOMPARE(f.db->ScanTpCount(2), unsigned(added) + 1);
        QCOMPARE(f.form->Satellites->TransponderGrid->RowCount(), added + 2);
    }
};

QTEST_MAIN(ScanImportTest)
#include "ScanImportTest.moc"
