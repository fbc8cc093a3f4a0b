// The window's comforts, driven as a user drives them on a 1366x768 screen: the caption and its modified
// mark, "&Save" and "&Save to" by their shortcuts, "Open Recent", a file dropped on the window, the status
// bar, the column tooltips, "&About", the opening size, and what the window remembers between runs.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <QtTest>

#include "tests/support/DbSetup.h"
#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/UserActions.h"
#include "ui/window/RecentFiles.h"
#include "ui/window/StatusPanel.h"
#include "ui/window/UserGuideWindow.h"

using dbfile::DbFileBuilder;
using namespace channelcol;

namespace {

// The caption checks build on this text and append " - " and the file name. It has to equal the
// window's caption with no file open, program version included, or those checks fail together.
constexpr const char* Caption = "ORBITA-X Editor 1.5";

// What the platform shows as the caption: the "[*]" mark as "*" or nothing.
QString shownCaption(TEditorForm& w) { return w.windowHandle() ? w.windowHandle()->title() : QString(); }

// Rows here count from 1, as in the grid's own GetCellEx and SetRow, while the model's rows count
// from 0 and leave out the title row. Row 2 is therefore model row 1; the column is the same in
// both.
QModelIndex cell(const StringGrid& grid, int col, int row) { return grid.model()->index(row - 1, col); }

// Clicks the cell, opens its editor with F2, replaces its text by typing and ends the edit with Enter.
void typeIntoCell(StringGrid& grid, int col, int row, const QString& text) {
    const QModelIndex index = cell(grid, col, row);
    // A cell outside the visible part has a visualRect outside the viewport, so the click below
    // would miss it without this scroll.
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    QTest::keyClick(&grid, Qt::Key_F2);
    QWidget* editor = grid.indexWidget(index);
    // A failed QVERIFY in a helper returns from the helper alone. The calling test is marked as
    // failed but runs on, so its later checks may fail as a result of this one.
    QVERIFY(editor);
    // Selecting everything first makes the typed text replace the old name, wherever F2 left the
    // cursor or the selection.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Work that the finished edit has queued runs here, so callers can check the caption and the
    // modified state straight away.
    QCoreApplication::processEvents();
}

// A click on the button's text, where a wide radio button takes it.
void clickButton(QAbstractButton* button) {
    // The default click point is the button's centre, which in a wide radio button can lie to the
    // right of its label, where the press is ignored. A point 8 pixels from the left edge hits the
    // button itself.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// The window shown and active, so that its shortcuts reach it.
bool showActive(TEditorForm& w) {
    w.show();
    w.activateWindow();
    // Waits with the event loop running and gives false when the window has not become active in
    // time. Callers wrap it in QVERIFY, because a shortcut sent to an inactive window would simply
    // not fire.
    return QTest::qWaitForWindowActive(&w);
}

// Gives the texts in menu order, so comparing two lists checks the order of the files as well as
// their names.
QStringList recentItems(const TEditorForm& w) {
    QStringList texts;
    for (const QAction* a : w.Files->OpenRecent->actions()) texts << a->text();
    return texts;
}

// Matches on the path kept in the action's data, since the visible text carries a number and
// doubled ampersands. It returns null for a path that is not listed; tests that trigger the result
// directly have opened that file before.
QAction* recentItem(const TEditorForm& w, const QString& path) {
    for (QAction* a : w.Files->OpenRecent->actions())
        if (a->data().toString() == path) return a;
    return nullptr;
}

// Every call makes a new QSettings on the same ini file, and the caller hands it over to a window.
// Objects on one file within a process share their values, so a second window reads what the first
// one stored.
std::unique_ptr<QSettings> settingsIn(const QTemporaryDir& dir) {
    return std::make_unique<QSettings>(dir.filePath("editor.ini"), QSettings::IniFormat);
}

std::unique_ptr<QMimeData> urls(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> list;
    // A string with "://" in it is taken as a finished URL, which is how a test passes a remote
    // file. Anything else is a local path and becomes a file URL.
    for (const QString& p : paths) list << (p.contains("://") ? QUrl(p) : QUrl::fromLocalFile(p));
    data->setUrls(list);
    return data;
}

// A drag that enters the channel grid and is dropped there, as the platform delivers it; true when the
// window took the drag.
bool dropOnGrid(TEditorForm& w, const QMimeData& data) {
    // A scroll area gets its drag events through its viewport, so the events are sent there and
    // not to the grid itself.
    QWidget* target = w.Channels->ChannelGrid->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    // Qt hands a drop to the widget that took the drag's entry, so the entry has to come first. A
    // refused entry ends the drag, and no drop is sent.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

QString tipAt(QHeaderView* header, int col) {
    // The application has one tooltip for all widgets, so the tip of a column asked about earlier
    // is dismissed before the next one is requested.
    QToolTip::hideText();
    // The middle of the title in the viewport's coordinates, which already allow for scrolling: a
    // section at 120 that is 60 wide gives x = 150.
    const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                    header->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(header->viewport(), &help);
    // An empty string stands for "no tip was shown"; everyColumnTitleHasItsOwnTip relies on that
    // to find a column without one.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Makes a file image by loading a one-channel database, filling in the satellites, their positions
// and the scan entries, and saving it again. The pairs hold a name and a position in tenths of a
// degree, negative for west: 130 is 13.0 east, -75 is 7.5 west.
std::vector<uint8_t> imageWithSatellites(const std::vector<std::pair<std::string, int16_t>>& sats,
                                         const std::vector<TScanTpRec>& entries = {}) {
    TChannelDb db;
    const auto base = DbFileBuilder().channels(1).build();
    db.LoadFromBytes(base.data(), base.size());
    std::vector<std::pair<uint32_t, std::string>> named;
    // Satellites get the ids 128, 129 and so on in the order given. A scan entry made with 128
    // therefore belongs to the first satellite of the list.
    for (unsigned i = 0; i < sats.size(); ++i) named.emplace_back(128 + i, sats[i].first);
    dbsetup::setSatellites(db, named);
    for (unsigned i = 0; i < sats.size(); ++i) {
        const TSatPosition p{sats[i].second, 0};
        // Positions are addressed by the satellite's place counted from 1, not by its id, so this
        // loop must run after setSatellites has put them in the same order.
        db.SetSatellitePosition(i + 1, &p);
    }
    dbsetup::setScanTps(db, entries);
    std::vector<uint8_t> out;
    db.SaveToBytes(out);
    return out;
}

// Offscreen windows get a 1366x768 screen, the smallest the opening size is made for.
QTemporaryDir* screenConfigDir() {
    // A static local lives until the program ends, so the folder with the screen description
    // outlasts the whole run and is removed afterwards.
    static QTemporaryDir dir;
    return &dir;
}

}  // namespace

// Each window test makes its own EditorFixture, with a form, a database and a folder for its
// files, so tests share no state but the screen. The fixture stands in for the dialogs: a test
// replaces a function in its answers to count or steer a question, and reads the messages it
// collected. A slot ending in "_data" supplies the rows for the slot of the same name.
class WindowComfortsTest : public QObject {
    Q_OBJECT

  public:
    // QtTest calls this before it creates the application object. It has to happen that early,
    // because the platform plugin reads its configuration when the application starts; setting the
    // variable in initTestCase would be too late.
    static void initMain() {
        const QString config = screenConfigDir()->filePath("screen.json");
        QFile f(config);
        f.open(QIODevice::WriteOnly);
        f.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                     "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})");
        // Closing flushes the text to disk, so the plugin finds the complete description when it
        // opens the file.
        f.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    }

  private slots:
    // Guards the fixed screen. When this fails, QtTest runs none of the other tests, so checks on
    // the opening size or the maximised width are not measured against some other screen.
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768)); }

    // --- Caption ---------------------------------------------------------------------------------

    void captionNamesTheFileAndMarksUnsavedChanges_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "db.bin";
        // Qt reads "[*]" in a window title as the place of the modified mark. A file name
        // containing it has to be escaped by the window, or the characters would vanish from the
        // caption or turn into a stray asterisk.
        QTest::newRow("mark characters in the name") << "a[*]b.bin";
        QTest::newRow("spaces and accents") << QString::fromUtf8("Liste tél & co.bin");
    }
    void captionNamesTheFileAndMarksUnsavedChanges() {
        QFETCH(QString, file);
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(showActive(w));
        QCOMPARE(shownCaption(w), QString(Caption));
        QVERIFY(f.open(DbFileBuilder().channels(3).transponders(1).build(), file));
        const QString named = QString(Caption) + " - " + file;
        QCOMPARE(shownCaption(w), named);

        // The builder names its channels "TV 001", "TV 002" and so on. Row 2 thus starts as "TV
        // 002", the name typed back further down to undo the change.
        typeIntoCell(*w.Channels->ChannelGrid, Name, 2, "Changed");
        QVERIFY(w.isWindowModified());
        QCOMPARE(shownCaption(w), named + "*");
        // Typing the old name back leaves nothing unsaved.
        typeIntoCell(*w.Channels->ChannelGrid, Name, 2, "TV 002");
        QVERIFY(!w.isWindowModified());
        QCOMPARE(shownCaption(w), named);
    }

    // --- Save and Save to ------------------------------------------------------------------------

    void saveShortcuts_data() {
        // The data columns hold plain integers, so the modifiers are cast to int here and turned
        // back into Qt::KeyboardModifiers where the key is sent.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("asksName");
        QTest::newRow("Ctrl+S writes the open file") << int(Qt::ControlModifier) << false;
        QTest::newRow("Ctrl+Shift+S asks for a name") << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    }
    void saveShortcuts() {
        QFETCH(int, modifiers);
        QFETCH(bool, asksName);
        EditorFixture f;
        TEditorForm& w = *f.form;
        int nameQuestions = 0;
        // Captures the fixture by reference and reads nextSaveName when the question is asked, so
        // the name may be set after this point, as it is below.
        f.answers.AskSaveFileName = [&] {
            ++nameQuestions;
            return f.nextSaveName;
        };
        QVERIFY(showActive(w));
        const auto image = DbFileBuilder().channels(3).transponders(1).build();
        QVERIFY(f.open(image));
        // nextOpenName is the path of the file opened last. A copy is kept so that the original
        // can still be compared after a save under another name.
        const QString opened = f.nextOpenName;
        f.nextSaveName = f.folder.filePath("other.bin");
        typeIntoCell(*w.Channels->ChannelGrid, Name, 1, "Saved Name");
        QVERIFY(w.isWindowModified());

        QTest::keyClick(&w, Qt::Key_S, Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
        QVERIFY(f.messages.empty());
        QCOMPARE(nameQuestions, asksName ? 1 : 0);
        const QString written = asksName ? f.nextSaveName : opened;
        // savedBytes gives what the database would write now, so equality means the whole database
        // reached the file, not just the edited name.
        QVERIFY(f.fileBytes(written) == savedBytes(*f.db));
        // One comparison covers both rows. After "Save to" the opened file must still equal the
        // image, so the result is true; after Ctrl+S it must differ from it, so the result is
        // false.
        QCOMPARE(f.fileBytes(opened) == image, asksName);
        QVERIFY(!w.isWindowModified());
        QCOMPARE(w.statusBar()->currentMessage(), "Saved " + QFileInfo(written).fileName());
        // The saved file is the open one now: the caption names it and Ctrl+S writes it.
        QCOMPARE(shownCaption(w), QString(Caption) + " - " + QFileInfo(written).fileName());
        typeIntoCell(*w.Channels->ChannelGrid, Name, 1, "Again");
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        // The count has not moved since the first save: the second one went to the current file
        // without a question, even in the row where the first save had asked.
        QCOMPARE(nameQuestions, asksName ? 1 : 0);
        QVERIFY(f.fileBytes(written) == savedBytes(*f.db));
    }

    // The shortcut comes while the cell's editor still holds the typed text.
    void saveTakesAnEditThatIsStillOpen_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+S") << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+S") << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void saveTakesAnEditThatIsStillOpen() {
        QFETCH(int, modifiers);
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(showActive(w));
        QVERIFY(f.open(DbFileBuilder().channels(3).transponders(1).build()));
        // With both paths the same, Ctrl+S and Ctrl+Shift+S write to one file, and the check below
        // can read it without telling the rows apart.
        f.nextSaveName = f.nextOpenName;
        // The steps of typeIntoCell are repeated here because that helper ends with Enter. This
        // test needs the editor still open when the shortcut arrives.
        const QModelIndex index = cell(*w.Channels->ChannelGrid, Name, 2);
        QTest::mouseClick(w.Channels->ChannelGrid->viewport(), Qt::LeftButton, {},
                          w.Channels->ChannelGrid->visualRect(index).center());
        QTest::keyClick(w.Channels->ChannelGrid, Qt::Key_F2);
        QWidget* editor = w.Channels->ChannelGrid->indexWidget(index);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "Typed");
        // The key goes to the cell's editor, which has the focus, and not to the window. The save
        // has to put the typed text into the database before it writes, or the file would keep "TV
        // 002".
        QTest::keyClick(editor, Qt::Key_S, Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
        TChannelDb saved;
        const auto bytes = f.fileBytes(f.nextOpenName);
        // The file is loaded into a fresh database, so the name checked below comes from the disk
        // and not from the window's memory. LoadFromBytes returns 0 on success.
        QCOMPARE(saved.LoadFromBytes(bytes.data(), bytes.size()), 0);
        TChannelRec rec{};
        saved.GetChannel(saved.ViewChannel(2), &rec);
        QCOMPARE(QString::fromLatin1(rec.Name), QString("Typed"));
        QVERIFY(!w.isWindowModified());
    }

    void saveDoesNothingBeforeAFileIsOpen() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        int nameQuestions = 0;
        // The answer is a usable path on purpose. If a shortcut did get through, it would raise
        // the count and could also leave out.bin behind, and the two checks at the end look for
        // exactly that.
        f.answers.AskSaveFileName = [&] {
            ++nameQuestions;
            return f.folder.filePath("out.bin");
        };
        QVERIFY(showActive(w));
        QVERIFY(!w.Files->SaveCurrentFile->isEnabled());
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(nameQuestions, 0);
        QVERIFY(!QFile::exists(f.folder.filePath("out.bin")));
    }

    // Saving over a version-1 file would leave it in a layout its receiver may not read.
    void saveOfAVersion1FileAsksForAName() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        int nameQuestions = 0;
        f.answers.AskSaveFileName = [&] {
            ++nameQuestions;
            return f.nextSaveName;
        };
        const auto image = DbFileBuilder().version(1).satellites(40).channels(2).transponders(1).build();
        QVERIFY(f.open(image, "old.bin"));
        QCOMPARE(w.State->Status->VersionLabel->text(), QString("Version 1 file, saved as version 3"));
        f.nextSaveName = f.folder.filePath("new.bin");
        // Triggers the plain save, not "Save to". For a version 1 file it has to ask for a name
        // all the same.
        w.Files->SaveCurrentFile->trigger();
        QCOMPARE(nameQuestions, 1);
        // The old file keeps its bytes, since the save went to new.bin.
        QVERIFY(f.fileBytes(f.nextOpenName) == image);
        // The number at the start of the file is its version, so this shows that the layout was
        // converted and not just the label changed.
        QCOMPARE(dbfile::readLe(f.fileBytes(f.nextSaveName), 0), 3u);
        QCOMPARE(w.State->Status->VersionLabel->text(), QString("Version 3 file"));
        w.Files->SaveCurrentFile->trigger();  // new.bin is a version-3 file: written back without a question
        QCOMPARE(nameQuestions, 1);
    }

    // --- Open Recent -----------------------------------------------------------------------------

    void recentFilesAreTheLastEightNewestFirstAndKept() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        // The settings are attached before the first file is opened, so that the whole history
        // reaches editor.ini, where the second window looks for it.
        w.UseSettings(settingsIn(f.folder));
        QVERIFY(!w.Files->OpenRecent->isEnabled());
        const auto image = DbFileBuilder().channels(1).build();
        QStringList paths;
        for (int i = 1; i <= 10; ++i) {
            QVERIFY(f.open(image, QString("f%1.bin").arg(i)));
            // Putting each path in front builds the expected list newest first: f10, f9, down to
            // f1.
            paths.prepend(f.nextOpenName);
        }
        QVERIFY(f.open(image, "f5.bin"));  // again: moves to the top, listed once
        paths.removeAll(f.nextOpenName);
        paths.prepend(f.nextOpenName);
        // The cut comes after f5 has moved up. With room for eight files this leaves f5, f10, f9,
        // f8, f7, f6, f4, f3, while f2 and f1 fall off the end.
        paths = paths.mid(0, RecentFiles::MaxFiles);
        QStringList expected;
        // ItemText takes an index from 0 and shows a number from 1, so index 0 gives "&1", where
        // the ampersand makes the digit the item's access key.
        for (int i = 0; i < paths.size(); ++i) expected << RecentFiles::ItemText(i, paths[i]);
        QCOMPARE(recentItems(w), expected);
        QCOMPARE(expected[0], "&1 " + QDir::toNativeSeparators(f.folder.filePath("f5.bin")));

        TChannelDb db2;
        // A second window with its own database stands for the next run of the program. All it has
        // in common with the first is the ini file.
        TEditorForm next(db2, std::make_unique<TestPrompts>());
        next.UseSettings(settingsIn(f.folder));
        QCOMPARE(recentItems(next), expected);
    }

    void choosingARecentFileOpensIt() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(f.open(DbFileBuilder().channels(2).build(), "two.bin"));
        const QString two = f.nextOpenName;
        QVERIFY(f.open(DbFileBuilder().channels(5).build(), "five.bin"));
        recentItem(w, two)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(f.db->ChannelCount(), 2u);
        // windowTitle gives the raw title with its "[*]" still in place, so it can be checked
        // without showing the window; shownCaption needs the platform window.
        QCOMPARE(w.windowTitle(), QString(Caption) + " - two.bin[*]");
        // Choosing a file from the list counts as opening it, so it moves from second place to the
        // top.
        QCOMPARE(w.Files->OpenRecent->actions().first()->data().toString(), two);
    }

    void choosingAMissingRecentFileTakesItOffTheListWithAWord() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(f.open(DbFileBuilder().channels(2).build(), "gone.bin"));
        const QString gone = f.nextOpenName;
        QVERIFY(f.open(DbFileBuilder().channels(5).build(), "here.bin"));
        // The file is removed after another one has been opened. The list still names it, but it
        // is not the file in the window.
        QVERIFY(QFile::remove(gone));
        recentItem(w, gone)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].caption, QString("Open Recent"));
        QVERIFY(f.messages[0].text.contains(gone));
        QVERIFY(!recentItem(w, gone));
        QCOMPARE(recentItems(w).size(), 1);
        QCOMPARE(f.db->ChannelCount(), 5u);  // the open file stays open
        QCOMPARE(w.windowTitle(), QString(Caption) + " - here.bin[*]");
    }

    void recentItemTextKeepsAmpersandsOfThePath() {
        // A single ampersand in a menu text marks an access key and is not shown, so one that
        // belongs to the path has to be doubled: "R&D" becomes "R&&D".
        QCOMPARE(RecentFiles::ItemText(0, "/tmp/R&D/a.bin"), QString("&1 /tmp/R&&D/a.bin"));
    }

    // --- Opening another file while changes are unsaved ------------------------------------------

    void openingAnotherFileAsksAboutUnsavedChanges_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        // Two routes with two answers give four rows. Both ways of opening a file have to ask the
        // same question before the edited one is replaced.
        for (const char* route : {"recent", "drop"}) {
            QTest::addRow("%s, cancel", route) << route << int(QMessageBox::Cancel) << false;
            QTest::addRow("%s, discard", route) << route << int(QMessageBox::Discard) << true;
        }
    }
    void openingAnotherFileAsksAboutUnsavedChanges() {
        QFETCH(QString, route);
        QFETCH(int, answer);
        QFETCH(bool, opens);
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(showActive(w));
        // This file is opened first so that it is on the recent list and exists on disk for the
        // drop. Its 2 channels against the 5 of edited.bin tell later which file the window holds.
        QVERIFY(f.open(DbFileBuilder().channels(2).transponders(1).build(), "other.bin"));
        const QString other = f.nextOpenName;
        QVERIFY(f.open(DbFileBuilder().channels(5).transponders(1).build(), "edited.bin"));
        typeIntoCell(*w.Channels->ChannelGrid, Name, 1, "Unsaved");
        f.answerToSaveQuestion = static_cast<QMessageBox::StandardButton>(answer);
        if (route == "recent") {
            recentItem(w, other)->trigger();
            QCoreApplication::processEvents();
        } else {
            QVERIFY(dropOnGrid(w, *urls({other})));
        }
        QCOMPARE(f.saveQuestions, 1);
        // The channel count shows which file is loaded, and the cell checked next shows that
        // cancelling also kept the unsaved name.
        QCOMPARE(f.db->ChannelCount(), opens ? 2u : 5u);
        QCOMPARE(w.Channels->ChannelGrid->GetCellEx(Name, 1), opens ? QString("TV 001") : QString("Unsaved"));
    }

    // --- Dropping a file -------------------------------------------------------------------------

    void droppedBinFileIsOpened_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("opened");  // empty: the drag is refused
        QTest::newRow("bin") << QStringList{"drop.bin"} << "drop.bin";
        QTest::newRow("upper case") << QStringList{"DROP.BIN"} << "DROP.BIN";
        // The text file comes first in the list, so the window has to search past it; among the
        // two that qualify, the earlier one wins.
        QTest::newRow("first bin of several") << QStringList{"notes.txt", "b.bin", "c.bin"} << "b.bin";
        QTest::newRow("no bin") << QStringList{"notes.txt"} << "";
        QTest::newRow("remote") << QStringList{"https://example.org/db.bin"} << "";
    }
    // Each local name is written with a valid database inside, notes.txt included. The drag is
    // thus refused for the name's ending and not for the content.
    void droppedBinFileIsOpened() {
        QFETCH(QStringList, names);
        QFETCH(QString, opened);
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(showActive(w));
        QStringList paths;
        for (const QString& n : names)
            paths << (n.contains("://") ? n : f.writeFile(n, DbFileBuilder().channels(4).build()));
        QCOMPARE(dropOnGrid(w, *urls(paths)), !opened.isEmpty());
        QCOMPARE(w.Doc->FileLoaded, opened.isEmpty() ? 0u : 1u);
        if (!opened.isEmpty()) QCOMPARE(w.windowTitle(), QString(Caption) + " - " + opened + "[*]");
        // Refusing a drag is silent: no message appears in the rows where nothing opens either.
        QVERIFY(f.messages.empty());
    }

    void droppedFileThatIsRejectedSaysIncorrectFile() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(showActive(w));
        const QString bad = f.writeFile("bad.bin", DbFileBuilder().headerField(0, 4).build());
        // The drop itself is taken, because the name ends in ".bin". The content is judged when
        // the file is loaded, and that is where the message comes from.
        QVERIFY(dropOnGrid(w, *urls({bad})));
        QCOMPARE(f.messages.size(), std::size_t{1});
        QVERIFY(f.messages[0].text.startsWith("Incorrect File"));
        QCOMPARE(w.Doc->FileLoaded, 0u);
    }

    // --- Status bar ------------------------------------------------------------------------------

    // A word about one file does not stay to be read as one about the next.
    void openingAFileClearsTheWordAboutTheLastOne() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(f.open(DbFileBuilder().channels(2).build(), "first.bin"));
        w.Files->SaveCurrentFile->trigger();
        QCOMPARE(w.statusBar()->currentMessage(), QString("Saved first.bin"));
        QVERIFY(f.open(DbFileBuilder().channels(3).build(), "second.bin"));
        QCOMPARE(w.statusBar()->currentMessage(), QString());
    }

    void statusBarCountsFollowTheUser() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(showActive(w));
        for (QLabel* l :
             {w.State->Status->ChannelsLabel, w.State->Status->VersionLabel, w.State->Status->SatelliteLabel})
            QVERIFY(l->text().isEmpty());
        // The two channel numbers are the counts of the two views, 3 in the one shown at first and
        // 2 in the one behind RadioButton2. Each satellite gets 2 scan entries, which is why both
        // SAT 001 and SAT 002 start with "2 transponders".
        QVERIFY(f.open(
            DbFileBuilder().version(2).channels(3, 2).transponders(1).satellites(3).scanTps(2).build()));
        QCOMPARE(w.State->Status->ChannelsLabel->text(), QString("3 channels in view"));
        QCOMPARE(w.State->Status->VersionLabel->text(), QString("Version 2 file"));
        QCOMPARE(w.State->Status->SatelliteLabel->text(), QString("SAT 001: 2 transponders"));

        clickButton(w.Channels->RadioButton2);
        QCoreApplication::processEvents();
        QCOMPARE(w.State->Status->ChannelsLabel->text(), QString("2 channels in view"));
        // The click makes row 1 the current one, so that the Delete key has a channel to act on.
        // One of two is left, and the label must switch to the singular.
        QTest::mouseClick(
            w.Channels->ChannelGrid->viewport(), Qt::LeftButton, {},
            w.Channels->ChannelGrid->visualRect(cell(*w.Channels->ChannelGrid, Name, 1)).center());
        QTest::keyClick(w.Channels->ChannelGrid, Qt::Key_Delete);
        QCoreApplication::processEvents();
        QCOMPARE(w.State->Status->ChannelsLabel->text(), QString("1 channel in view"));

        w.ShowPage(1);
        w.Satellites->SatComboBox2->setFocus();
        // Down in the closed combo box moves to the next satellite, as a user would do it, so the
        // label is checked through the box's own signals.
        QTest::keyClick(w.Satellites->SatComboBox2, Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(w.State->Status->SatelliteLabel->text(), QString("SAT 002: 2 transponders"));
        w.Satellites->TransponderGrid->SetRow(1);
        w.Satellites->DeleteSatelliteTransponders1->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(w.State->Status->SatelliteLabel->text(), QString("SAT 002: 1 transponder"));

        w.ShowStatusMessage("A word from a page");
        QCOMPARE(w.statusBar()->currentMessage(), QString("A word from a page"));
        QCOMPARE(w.State->Status->ChannelsLabel->text(), QString("1 channel in view"));
    }

    // --- Tooltips and About ----------------------------------------------------------------------

    void columnTitlesSayWhatEachFieldIs_data() {
        // The text is the object name that findChild looks up, so renaming a grid breaks its rows
        // here. The last column holds a fragment of the tip, which leaves the rest of the wording
        // free.
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("says");
        QTest::newRow("channel number") << "ChannelGrid" << int(Ch) << "place in this view";
        QTest::newRow("favourite") << "ChannelGrid" << int(Favorite) << "favourite list";
        QTest::newRow("transponder") << "ChannelGrid" << int(Tp) << "transponder";
        QTest::newRow("frequency") << "ChannelGrid" << int(Frequency) << "MHz";
        QTest::newRow("symbol rate") << "ChannelGrid" << int(SymbolRate) << "kS/s";
        QTest::newRow("polarisation") << "ChannelGrid" << int(Polarisation) << "horizontal";
        QTest::newRow("teletext") << "ChannelGrid" << int(TtxPid) << "teletext";
        QTest::newRow("service id") << "ChannelGrid" << int(ServiceId) << "service id";
        QTest::newRow("scan frequency") << "TransponderGrid" << 1 << "925 to 13875";
        QTest::newRow("fec") << "TransponderGrid" << 6 << "error correction";
        QTest::newRow("pilot") << "TransponderGrid" << 7 << "pilot";
        QTest::newRow("list name") << "FavListGrid" << 1 << "24 characters";
    }
    void columnTitlesSayWhatEachFieldIs() {
        QFETCH(QString, grid);
        QFETCH(int, col);
        QFETCH(QString, says);
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(showActive(w));
        QVERIFY(f.open(
            DbFileBuilder().channels(2).transponders(1).satellites(2).scanTps(1).favLists(1, 1).build()));
        auto* view = w.findChild<StringGrid*>(grid);
        // The grid's page is brought to the front first, because the tip is asked for at a
        // position in the header that has to be visible and laid out. The pages used are 0 for
        // channels, 1 for satellites and 3 for the favourite lists.
        w.ShowPage(view == w.Channels->ChannelGrid ? 0 : view == w.Satellites->TransponderGrid ? 1 : 3);
        QCoreApplication::processEvents();
        QVERIFY(tipAt(view->horizontalHeader(), col).contains(says));
    }

    void everyColumnTitleHasItsOwnTip() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(showActive(w));
        // A set drops duplicates, so two columns with the same tip would leave fewer than Count
        // entries. One missing tip would still count as an entry, the empty string, hence the
        // second check.
        QSet<QString> tips;
        for (int col = 0; col < Count; ++col) tips << tipAt(w.Channels->ChannelGrid->horizontalHeader(), col);
        QCOMPARE(tips.size(), int(Count));
        QVERIFY(!tips.contains(QString()));
    }

    void aboutGivesTheProgramAndQtVersions() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(w.menuBar()->actions().last()->menu() == w.Help->Help1);
        QVERIFY(w.Help->Help1->menuAction()->isVisible() && w.Help->About->isVisible());
        std::vector<Message> shown;
        f.answers.ShowAbout = [&](const QString& caption, const QString& text) {
            shown.push_back({caption, text});
        };
        w.Help->About->trigger();
        QCOMPARE(shown.size(), std::size_t{1});
        QVERIFY(shown[0].text.contains(QRegularExpression("version \\d+\\.\\d+")));
        // qVersion gives the version of the Qt library the program runs with, which can differ
        // from the one it was built against.
        QVERIFY(shown[0].text.contains(QString("Qt ") + qVersion()));
    }

    // F1 from a grid's cell or the menu item shows the guide the editor carries, at its start; About Qt
    // is Qt's own box.
    void helpShowsTheUserGuideAndAboutQt() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(showActive(w));
        QVERIFY(f.open(DbFileBuilder().channels(3).transponders(1).build()));
        QCOMPARE(w.Help->Help1->actions().first(), w.Help->UserGuide);
        user::clickCell(w.Channels->ChannelGrid, 2, 1);
        // The key is sent to whatever widget has the focus after the click, as a keyboard would
        // send it, so this also shows that the grid lets F1 through to the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        auto* guide = w.findChild<UserGuideWindow*>();
        QVERIFY(guide && guide->isVisible());
        QCOMPARE(guide->windowTitle(), QString("ORBITA-X Editor: User Guide"));
        QVERIFY(guide->Browser->toPlainText().contains("Opening a database from the receiver's USB stick"));
        // Jumping to an anchor scrolls the text away from the top. Without that, the return to the
        // start checked below would prove nothing.
        guide->Browser->setSource(QUrl("#satellites"));  // a link of its contents list
        QVERIFY(guide->Browser->verticalScrollBar()->value() > 0);
        w.Help->UserGuide->trigger();  // asked again: the same window, back at the start
        QCOMPARE(w.findChildren<UserGuideWindow*>().size(), 1);
        // Less than one line of scrolling counts as the start, so the check does not depend on the
        // exact offset at which the title is placed.
        QVERIFY2(guide->Browser->verticalScrollBar()->value() < guide->Browser->fontMetrics().height(),
                 "the guide's title shows again");

        int aboutQt = 0;
        f.answers.ShowAboutQt = [&] { ++aboutQt; };
        w.Help->AboutQt->trigger();
        QCOMPARE(aboutQt, 1);
    }

    // --- Size, maximising, memory ----------------------------------------------------------------

    void opensShowingEveryChannelColumn() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(showActive(w));
        // Sixty rows are more than the window can show, so the vertical scroll bar appears and
        // takes some of the width. The columns have to fit beside it.
        QVERIFY(f.open(DbFileBuilder().channels(60).transponders(1).build()));
        // The view shows or hides its scroll bars once the rows are laid out.
        QTRY_VERIFY(w.Channels->ChannelGrid->verticalScrollBar()->isVisible());
        QVERIFY(!w.Channels->ChannelGrid->horizontalScrollBar()->isVisible());
        QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
    }

    void canBeMaximised() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        w.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.isMaximized());
        // The screen is 1366 wide. The lower limit leaves room for a window frame while still
        // telling a maximised window from a smaller one.
        QVERIFY(w.width() > 1300);
    }

    // The Edit menu's "Settings..." asks through the prompts and keeps only what was taken.
    void settingsAreAskedFromTheEditMenu() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        int asked = 0;
        f.answers.EditPreferences = [&](Preferences&) {
            ++asked;
            // False is the answer of a user who cancelled, so the preferences must still equal the
            // defaults afterwards.
            return false;
        };
        QVERIFY(w.Edit->SettingsAction->isEnabled());
        w.Edit->SettingsAction->trigger();
        QCOMPARE(asked, 1);
        QVERIFY(w.Prefs == Preferences{});
    }

    void remembersSizePlaceAndColumnWidths_data() {
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("favouriteView");  // the favourite column is hidden when the window closes
        QTest::newRow("normal") << false << false;
        QTest::newRow("favourite view") << false << true;
        QTest::newRow("maximised") << true << false;
    }
    void remembersSizePlaceAndColumnWidths() {
        QFETCH(bool, maximised);
        QFETCH(bool, favouriteView);
        EditorFixture f;
        TEditorForm& w = *f.form;
        w.UseSettings(settingsIn(f.folder));
        QVERIFY(f.open(
            DbFileBuilder().channels(3).transponders(1).satellites(2).scanTps(1).favLists(1, 1).build()));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setGeometry(100, 80, 1000, 600);
        QCoreApplication::processEvents();
        // The geometry is read back and not assumed, since the platform may adjust what was asked
        // for. The next window is compared with what this one really had.
        const QRect normal = w.geometry();
        w.Channels->ChannelGrid->horizontalHeader()->resizeSection(Name, 201);
        w.Channels->ChannelGrid->horizontalHeader()->resizeSection(Favorite, 77);
        w.Satellites->TransponderGrid->horizontalHeader()->resizeSection(6, 99);
        // A hidden header section reports a width of 0. Switching the view after the column was
        // set to 77 checks that the stored width is the real one and not that 0.
        if (favouriteView) clickButton(w.Channels->FavRadioBtn);
        QVERIFY(w.Channels->ChannelGrid->isColumnHidden(Favorite) == favouriteView);
        if (maximised) {
            w.showMaximized();
            QCoreApplication::processEvents();
        }
        QVERIFY(w.close());

        TChannelDb db2;
        TEditorForm next(db2, std::make_unique<TestPrompts>());
        // The settings are attached before the window is shown, so the remembered place and size
        // are in force from its first appearance.
        next.UseSettings(settingsIn(f.folder));
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        QCOMPARE(next.isMaximized(), maximised);
        // The normal geometry is compared in the rows that were not maximised, because a maximised
        // window reports the size it fills.
        if (!maximised) QCOMPARE(next.geometry(), normal);
        QCOMPARE(next.Channels->ChannelGrid->columnWidth(Name), 201);
        QCOMPARE(next.Channels->ChannelGrid->columnWidth(Favorite), 77);
        QCOMPARE(next.Satellites->TransponderGrid->columnWidth(6), 99);
    }

    void columnWidthsThatDoNotFitTheGridAreIgnored_data() {
        QTest::addColumn<QStringList>("widths");
        QTest::newRow("too few") << QStringList{"100", "100"};
        // Count entries plus "wide" are one too many, and mid(1) drops the first. The list has the
        // right length, so the text that is no number is its one flaw.
        QTest::newRow("no number") << (QStringList(Count, "70") << "wide").mid(1);
        QTest::newRow("zero") << (QStringList(Count - 1, "70") << "0");
        // As in the row for zero, all entries but the last are usable. One bad width has to
        // discard the whole list, not just its own column.
        QTest::newRow("huge") << (QStringList(Count - 1, "70") << "100000");
    }
    void columnWidthsThatDoNotFitTheGridAreIgnored() {
        QFETCH(QStringList, widths);
        EditorFixture f;
        {
            // The inner block ends the store's life before the window reads the file; its
            // destructor writes the pending values out.
            QSettings store(f.folder.filePath("editor.ini"), QSettings::IniFormat);
            store.setValue("Columns/ChannelGrid", widths);
        }
        TEditorForm& w = *f.form;
        // The widths the window starts with, read before the settings arrive. The comparison below
        // has meaning as long as they differ from the 70 and 100 in the stored lists.
        const int name = w.Channels->ChannelGrid->columnWidth(Name),
                  ch = w.Channels->ChannelGrid->columnWidth(Ch);
        w.UseSettings(settingsIn(f.folder));
        QCOMPARE(w.Channels->ChannelGrid->columnWidth(Name), name);
        QCOMPARE(w.Channels->ChannelGrid->columnWidth(Ch), ch);
    }

    // --- Satellite page --------------------------------------------------------------------------

    void choosingASatelliteShowsItsNameAndPosition_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("degrees");
        QTest::addColumn<QString>("side");
        // Positions are in tenths of a degree with the sign giving the side: 192 shows as 19.2 E
        // and -50 as 5.0 W. Zero counts as east. For -32768, which would be 3276.8 degrees, the
        // field stays empty and the side is still W.
        QTest::newRow("east") << 192 << "19.2"
                              << "E";
        QTest::newRow("west") << -50 << "5.0"
                              << "W";
        QTest::newRow("zero") << 0 << "0.0"
                              << "E";
        QTest::newRow("180 west") << -1800 << "180.0"
                                  << "W";
        QTest::newRow("beyond the field") << -32768 << ""
                                          << "W";
    }
    void choosingASatelliteShowsItsNameAndPosition() {
        QFETCH(int, position);
        QFETCH(QString, degrees);
        QFETCH(QString, side);
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(showActive(w));
        // The tested position belongs to the second satellite. Moving to it from ALPHA, which
        // shows 13.0 E, proves that all three fields are refreshed.
        QVERIFY(f.open(imageWithSatellites({{"ALPHA", 130}, {"BRAVO", static_cast<int16_t>(position)}})));
        // The first satellite is selected when the file opens.
        QCOMPARE(w.Satellites->SatNameEdit->text(), QString("ALPHA"));
        QCOMPARE(w.Satellites->DegreeEdit->text(), QString("13.0"));
        QCOMPARE(w.Satellites->SatDegreeComboBox->currentText(), QString("E"));
        w.ShowPage(1);
        w.Satellites->SatComboBox2->setFocus();
        QTest::keyClick(w.Satellites->SatComboBox2, Qt::Key_Down);
        QCOMPARE(w.Satellites->SatNameEdit->text(), QString("BRAVO"));
        QCOMPARE(w.Satellites->DegreeEdit->text(), degrees);
        QCOMPARE(w.Satellites->SatDegreeComboBox->currentText(), side);
    }

    void changeWithTheShownPositionKeepsIt() {
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(f.open(imageWithSatellites({{"ALPHA", -75}, {"BRAVO", 282}})));
        const auto before = savedBytes(*f.db);
        // Both buttons are pressed with the fields as the window filled them. The position -75 is
        // shown as 7.5 W and has to be read back as -75, with sign and tenths intact, or the saved
        // bytes would change.
        w.Satellites->DegreeBtn->click();
        w.Satellites->RenSatBtn->click();
        QVERIFY(savedBytes(*f.db) == before);
    }

    void addedTransponderIsSelectedAndInView_data() {
        QTest::addColumn<int>("firstMhz");  // entries from here up; a new entry has 1000 MHz
        QTest::addColumn<int>("row");
        // The list is ordered by frequency. Against entries from 10700 up, the new one at 1000 MHz
        // takes row 1; against entries from 925 to 994 it comes after all 300, in row 301.
        QTest::newRow("goes first") << 10700 << 1;
        QTest::newRow("goes last") << 925 << 301;
    }
    void addedTransponderIsSelectedAndInView() {
        QFETCH(int, firstMhz);
        QFETCH(int, row);
        std::vector<TScanTpRec> entries;
        // The frequencies repeat after 70 steps, which keeps the highest at 925 + 69 = 994, below
        // the new entry's 1000. The second number, 20000 + i, keeps the repeated ones distinct.
        for (int i = 0; i < 300; ++i)
            entries.push_back(dbsetup::makeScanTp(128, static_cast<uint16_t>(firstMhz + i % 70),
                                                  static_cast<uint16_t>(20000 + i)));
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(showActive(w));
        QVERIFY(f.open(imageWithSatellites({{"ALPHA", 0}}, entries)));
        w.ShowPage(1);
        StringGrid& grid = *w.Satellites->TransponderGrid;
        // The user looks at the other end of the list.
        if (row == 1)
            grid.scrollToBottom();
        else
            grid.scrollToTop();
        QCoreApplication::processEvents();
        w.Satellites->AddSatTransponder->trigger();
        QCoreApplication::processEvents();
        // RowCount includes the title row: 300 entries, the new one and the title make 302.
        QCOMPARE(grid.RowCount(), 302);
        QCOMPARE(grid.GetCellEx(1, row), QString("1000"));
        QCOMPARE(grid.Row(), row);
        // The selection model counts rows from 0 without the title, so the grid's row 301 is row
        // 300 here.
        QVERIFY(grid.selectionModel()->isRowSelected(row - 1, {}));
        // The whole cell has to lie within the viewport. The list was scrolled to the far end
        // before, so the window must have scrolled to the new entry by itself.
        QVERIFY(grid.viewport()->rect().contains(grid.visualRect(cell(grid, 1, row))));
    }
};

// Supplies main, which runs initMain, creates the application and then runs the test slots. As the
// class is declared in a source file and not in a header, its moc output has to be included below.
QTEST_MAIN(WindowComfortsTest)
#include "WindowComfortsTest.moc"
