// Undo and redo: every kind of step puts the database back byte for byte and does it again; repeated
// edits of one cell are one step; the Edit menu names the step; opening clears the history; and 50 random
// edits across all pages, made as a user makes them, undo to the opened file and redo to the edited state.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>
#include <map>

#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/UserActions.h"
#include "ui/channels/VELOX9_MoveTo.h"

using dbfile::DbFileBuilder;
using namespace channelcol;

namespace {

// Copies the object's raw memory, so two records are equal only if all their bytes are, including
// those behind the end of a name. Rec must therefore be a plain record without pointers to data of
// its own.
template <class Rec>
QByteArray bytesOf(const Rec& rec) {
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// TV 1-8 and radio 9-12 on five transponders, three satellites with three scan transponders each, three
// favourite lists of three members.
std::vector<uint8_t> richImage(uint32_t version = 3) {
    // Many tests rely on these counts: row n of the TV view is TV 00n, and row 2 of the radio view
    // is Radio 010. The satellite count includes the placeholder, so 4 gives three satellites.
    return DbFileBuilder()
        .version(version)
        .channels(8, 4)
        .transponders(5)
        .satellites(version == 1 ? 31 : 4)  // a version-1 file holds at least 30
        .scanTps(3)
        .favLists(3, 3)
        .build();
}

// A window shown offscreen, so that cells have places to click.
struct Window : EditorFixture {
    // A constructor cannot use QVERIFY to stop a test, so the result is kept in exposed and
    // checked by the tests that need clicks.
    Window() { exposed = show(); }
    bool exposed = false;
    // Undo and redo go through the menu actions, so a step that is not offered in the menu cannot
    // be undone here either: triggering a disabled action does nothing.
    void undo() { form->Edit->UndoAction->trigger(); }
    void redo() { form->Edit->RedoAction->trigger(); }
    // Shows the satellite page and picks an entry as a user would. setCurrentIndex alone does not
    // emit activated, which Qt sends only for a choice made by the user, so the signal is emitted
    // by hand.
    void satellite(int entry) {
        form->ShowPage(1);
        form->Satellites->SatComboBox2->setCurrentIndex(entry);
        emit form->Satellites->SatComboBox2->activated(entry);
    }
    // The click chooses the channel to move and must come first, since the command takes no row.
    // The typed target then goes into the small form, and its button carries out the move.
    void moveTo(int row, const QString& typed) {
        user::clickCell(form->Channels->ChannelGrid, Ch, row);
        form->Channels->MoveChannelPop->trigger();
        QTest::keyClicks(form->MoveToForm->MoveChEdit, typed);
        user::click(form->MoveToForm->MoveBtn);
    }
};

using Action = std::function<void(Window&)>;

// One action of each kind of step, named by the step's text in the Edit menu.
const std::map<QString, Action>& actions() {
    // Each action starts from a newly opened richImage(), so its row numbers refer to that. It
    // must change the saved bytes and leave exactly one step, because
    // eachStepUndoesExactlyAndRedoes expects a single undo to empty the history. Changing the view
    // or the page on the way is not a step. The map sorts by name, so the order written here has
    // no effect.
    static const std::map<QString, Action> all{
        {"Rename Channel",
         [](Window& f) { user::typeIntoCell(f.w().Channels->ChannelGrid, Name, 3, "News 24"); }},
        {"Edit Video PID",
         [](Window& f) { user::typeIntoCell(f.w().Channels->ChannelGrid, VideoPid, 2, "4097"); }},
        {"Edit Service ID",
         [](Window& f) { user::typeIntoCell(f.w().Channels->ChannelGrid, ServiceId, 1, "77"); }},
        {"Edit Frequency",
         [](Window& f) { user::typeIntoCell(f.w().Channels->ChannelGrid, Frequency, 4, "12188"); }},
        {"Edit Symbol Rate",
         [](Window& f) { user::typeIntoCell(f.w().Channels->ChannelGrid, SymbolRate, 1, "999"); }},
        {"Edit Polarisation",
         [](Window& f) { user::chooseInCell(f.w().Channels->ChannelGrid, Polarisation, 1, "V"); }},
        {"Add to Favorite", [](Window& f) { user::clickCheckBox(f.w().Channels->ChannelGrid, Favorite, 6); }},
        {"Remove from Favorite",
         [](Window& f) { user::clickCheckBox(f.w().Channels->ChannelGrid, Favorite, 2); }},
        {"Move Channel", [](Window& f) { f.w().Channels->ChannelGrid->DragRow(2, 7); }},
        {"Move Channel (Move to)", [](Window& f) { f.moveTo(8, "1"); }},
        {"Move Channel (favourite list)",
         [](Window& f) {
             // In the favourite view the drag changes the order within the list, a different
             // operation from moving a channel in the TV view, although the step has the same
             // text.
             user::click(f.w().Channels->FavRadioBtn);
             f.w().Channels->ChannelGrid->DragRow(3, 1);
         }},
        {"Delete Channel",
         [](Window& f) {
             user::clickCell(f.w().Channels->ChannelGrid, Name, 1);  // the receiver's current channel
             f.w().Channels->DeleteChannel1->trigger();
         }},
        {"Delete Channel (Delete key, radio view)",
         [](Window& f) {
             user::click(f.w().Channels->RadioButton2);
             user::clickCell(f.w().Channels->ChannelGrid, Name, 2);
             QTest::keyClick(f.w().Channels->ChannelGrid, Qt::Key_Delete);
         }},
        {"Edit Frequency (satellite)",
         [](Window& f) {
             f.satellite(1);
             user::typeIntoCell(f.w().Satellites->TransponderGrid, 1, 2, "500");
         }},
        {"Edit Standard",
         [](Window& f) {
             f.satellite(0);
             // The present value is read first and the other one chosen, so that the cell really
             // changes whatever the builder put there.
             const bool s2 = f.w().Satellites->TransponderGrid->GetCellEx(4, 1) == "DVB-S2";
             user::chooseInCell(f.w().Satellites->TransponderGrid, 4, 1, s2 ? "DVB-S" : "DVB-S2");
         }},
        {"Edit FEC",
         [](Window& f) {
             f.satellite(2);
             user::chooseInCell(f.w().Satellites->TransponderGrid, 6, 3, "1/2");
         }},
        {"Add Transponder",
         [](Window& f) {
             f.satellite(1);
             f.w().Satellites->AddSatTransponder->trigger();
         }},
        {"Delete Transponder",
         [](Window& f) {
             f.satellite(2);
             user::clickCell(f.w().Satellites->TransponderGrid, 1, 2);
             f.w().Satellites->DeleteSatelliteTransponders1->trigger();
         }},
        {"Add Satellite",
         [](Window& f) {
             f.satellite(2);
             user::typeInto(f.w().Satellites->SatNameEdit, "ALPHA");  // sorts first: every reference moves
             user::click(f.w().Satellites->AddSatBtn);
         }},
        {"Rename Satellite",
         [](Window& f) {
             f.satellite(1);
             user::typeInto(f.w().Satellites->SatNameEdit, "ZULU");
             user::click(f.w().Satellites->RenSatBtn);
         }},
        {"Change Position",
         [](Window& f) {
             f.satellite(0);
             user::typeInto(f.w().Satellites->DegreeEdit, "28.2");
             user::click(f.w().Satellites->DegreeBtn);
         }},
        {"Import Transponders",
         [](Window& f) {
             f.satellite(1);
             const QString file = f.folder.filePath("Test-19.2E");
             QFile tuning(file);
             tuning.open(QIODevice::WriteOnly);
             // One S line and one S2 line, so the import meets both kinds of entry. The file is
             // closed before the import so that the text is on disk when it is read.
             tuning.write("S 12345000 H 27500000 3/4\nS2 12346000 V 22000000 2/3 AUTO 8PSK\n");
             tuning.close();
             // The path is captured by value because the answer stays in the fixture after this
             // action has returned and its local variables are gone.
             f.answers.AskScanTableFileName = [file](const QString&) { return file; };
             // The dialog is not run in an event loop, which would wait for a user. Its import
             // button is clicked directly and the result that leaves is handed back.
             f.answers.RunScanImportDialog = [](ScanImportDialog& dialog) {
                 user::click(dialog.ImportButton);
                 return dialog.result();
             };
             f.w().Satellites->ImportTransponders->trigger();
         }},
        {"Add List", [](Window& f) { f.w().Favourites->AddList1->trigger(); }},
        {"Rename List",
         [](Window& f) {
             f.w().ShowPage(3);
             user::typeIntoCell(f.w().Favourites->FavListGrid, 1, 2, "Sport");
         }},
    };
    return all;
}

// "Move Channel (Move to)" is the step "Move Channel".
QString stepText(const QString& action) { return action.section(" (", 0, 0); }

}  // namespace

// Most tests here take the bytes the database would save, act through the window, undo, and
// compare the bytes again. Comparing the whole image also catches a side effect in a table the
// step had no business with.
class UndoTest : public QObject {
    Q_OBJECT

  private slots:
    void eachStepUndoesExactlyAndRedoes_data() {
        QTest::addColumn<QString>("action");
        for (const auto& [name, act] : actions()) QTest::newRow(name.toUtf8().constData()) << name;
    }
    void eachStepUndoesExactlyAndRedoes() {
        QFETCH(QString, action);
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(richImage()));
        const auto opened = savedBytes(*f.db);
        // The document keeps its own copy of the current channel's record beside the database. The
        // saved bytes say nothing about that copy, so it is compared separately.
        const QByteArray current = bytesOf(f.w().Doc->CurrentChannelRec);

        actions().at(action)(f);
        const auto edited = savedBytes(*f.db);
        const QByteArray currentEdited = bytesOf(f.w().Doc->CurrentChannelRec);
        // Without this check an action that did nothing would pass the comparisons of the undo
        // below.
        QVERIFY(edited != opened);
        QCOMPARE(f.w().Edit->UndoAction->text(), "Undo " + stepText(action));
        QVERIFY(!f.w().Edit->RedoAction->isEnabled());

        f.undo();
        QVERIFY(savedBytes(*f.db) == opened);
        QCOMPARE(bytesOf(f.w().Doc->CurrentChannelRec), current);
        QVERIFY(!f.w().IsModified());
        // A single undo must use up the history, so an action that recorded two steps fails here.
        QVERIFY(!f.w().Edit->UndoAction->isEnabled());
        QCOMPARE(f.w().Edit->RedoAction->text(), "Redo " + stepText(action));

        f.redo();
        QVERIFY(savedBytes(*f.db) == edited);
        // Redo has to bring the document's copy of the current channel along as well, not only the
        // tables.
        QCOMPARE(bytesOf(f.w().Doc->CurrentChannelRec), currentEdited);
        QVERIFY(f.w().IsModified());
    }

    // The grid shows the database again after the undo, on the page and in the view the step acted in.
    void undoShowsThePageViewAndRowOfTheStep() {
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(richImage()));
        TEditorForm& w = f.w();
        // The step is made in the radio view; then both the view and the page are changed, so the
        // undo has to find its way back by itself.
        user::click(w.Channels->RadioButton2);
        user::typeIntoCell(w.Channels->ChannelGrid, Name, 2, "Jazz");
        QCOMPARE(w.Channels->ChannelGrid->GetCellEx(Name, 2), QString("Jazz"));
        user::click(w.Channels->RadioButton1);
        f.satellite(1);

        f.undo();
        QCOMPARE(w.AdvOfficePager1->currentIndex(), 0);
        QVERIFY(w.Channels->RadioButton2->isChecked());
        // The value 2 stands for the radio view, the same as the checked button says.
        QCOMPARE(int(w.Channels->ViewKind), 2);
        QCOMPARE(w.Channels->ChannelGrid->Row(), 2);
        QCOMPARE(w.Channels->ChannelGrid->GetCellEx(Name, 2), QString("Radio 010"));

        // Leaves the page and the view once more, so that redo is tested on its own and does not
        // profit from where the undo ended.
        f.satellite(2);
        user::click(w.Channels->RadioButton1);
        f.redo();
        QVERIFY(w.Channels->RadioButton2->isChecked());
        QCOMPARE(w.Channels->ChannelGrid->GetCellEx(Name, 2), QString("Jazz"));
    }

    void deleteUndoneShowsTheChannelAgainInItsRow() {
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(richImage()));
        TEditorForm& w = f.w();
        user::clickCell(w.Channels->ChannelGrid, Name, 5);
        w.Channels->DeleteChannel1->trigger();
        // RowCount includes the title row: eight TV channels make 9 rows, and 8 are left after the
        // delete. TV 006 moves up into row 5.
        QCOMPARE(w.Channels->ChannelGrid->RowCount(), 8);
        QCOMPARE(w.Channels->ChannelGrid->GetCellEx(Name, 5), QString("TV 006"));
        f.undo();
        QCOMPARE(w.Channels->ChannelGrid->RowCount(), 9);
        QCOMPARE(w.Channels->ChannelGrid->GetCellEx(Name, 5), QString("TV 005"));
        // The grid's current row returns to the restored channel too, so the user sees what the
        // undo brought back.
        QCOMPARE(w.Channels->ChannelGrid->Row(), 5);
    }

    // The window deletes one channel a step; the same step takes several, as a later selection will.
    void deletingSeveralChannelsFollowsTheCurrentOneAndUndoes_data() {
        // The channels are record indices from 0: 0 to 7 are TV and 8 to 11 radio. currentRow
        // counts from 1, so row 8 is TV 008 in record 7. currentAfter is the name that must be
        // current after the delete.
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<QString>("currentAfter");
        QTest::newRow("holes filled from the end") << QList<int>{0, 2} << 8 << "TV 008";
        // The radio channels go first; then the current channel, the last record, fills channel 0's hole.
        QTest::newRow("the current one fills a hole") << QList<int>{8, 9, 10, 11, 0} << 8 << "TV 008";
        // Row 2 is TV 002, record 1, which is deleted itself; TV 001 becomes the current channel.
        QTest::newRow("the current one among them") << QList<int>{1, 3} << 2 << "TV 001";
        // With no TV channel left there is no current one, so the name is empty and the test skips
        // the look at the grid.
        QTest::newRow("every TV channel") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 3 << "";
    }
    void deletingSeveralChannelsFollowsTheCurrentOneAndUndoes() {
        QFETCH(QList<int>, channels);
        QFETCH(int, currentRow);
        QFETCH(QString, currentAfter);
        auto image = richImage();
        // The current channel is written into the image before it is opened, as a 32-bit number 4
        // bytes into the settings section. The database thus starts with it and no step is needed
        // to choose it.
        dbfile::writeLe(image, dbfile::sectionOffset(image, dbfile::Section::Settings) + 4,
                        static_cast<uint32_t>(currentRow));
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(image));
        TEditorForm& w = f.w();
        const auto opened = savedBytes(*f.db);
        const QByteArray current = bytesOf(w.Doc->CurrentChannelRec);
        std::vector<uint16_t> doomed(channels.begin(), channels.end());
        // The command is pushed directly, as the window's own delete takes one channel at a time.
        // The indices were converted to 16 bits above, the type the command takes.
        w.Doc->Push(new DeleteChannelCommand(*w.Doc, w.Channels->ShownView(), doomed, 1));
        QCOMPARE(f.db->ChannelCount(), 12u - channels.size());
        QCOMPARE(QString::fromLatin1(w.Doc->CurrentChannelRec.Name), currentAfter);
        // The number of the current channel is also its row in the grid. Both have to follow when
        // records move into the holes, so the cell in that row must show the same name.
        if (!currentAfter.isEmpty())
            QCOMPARE(w.Channels->ChannelGrid->GetCellEx(Name, int(f.db->CurrentChannel())), currentAfter);
        // The step's text is in the plural here, whereas deleting one channel reads "Delete
        // Channel".
        QCOMPARE(w.Edit->UndoAction->text(), QString("Undo Delete Channels"));
        f.undo();
        QVERIFY(savedBytes(*f.db) == opened);
        QCOMPARE(bytesOf(w.Doc->CurrentChannelRec), current);
    }

    // A step whose operation the model refuses changes nothing and is not kept.
    void aRefusedOperationLeavesNoStep() {
        Window f;
        QVERIFY(f.open(richImage()));
        TEditorForm& w = f.w();
        const auto opened = savedBytes(*f.db);
        // Indices start at 0, so the count itself is the first one that names no satellite.
        // MaxFavLists in the next push is one past the last possible list in the same way.
        w.Doc->Push(new AddScanTpCommand(*w.Doc, f.db->SatelliteCount()));  // names no satellite
        w.Doc->Push(new RenameFavListCommand(*w.Doc, MaxFavLists, "None"));
        QVERIFY(savedBytes(*f.db) == opened);
        // Neither command may stay on the stack: a step that did nothing would give the user an
        // undo without effect.
        QCOMPARE(w.Doc->Stack->count(), 0);
        QVERIFY(!w.Edit->UndoAction->isEnabled());
    }

    // Undo and redo repaint what the step touched: the cells of one row or of a few columns, or the whole
    // grid after a structural change.
    void stepsAnnounceOnlyWhatTheyTouched_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("satellitePage");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QRect>("cells");  // columns x..right, model rows y..bottom of the one dataChanged
        // The rectangles use the model's indices, which start at 0 and leave out the titles. The
        // edit in grid row 2 is therefore model row 1, over all columns from 0 to 14.
        QTest::newRow("a channel field")
            << "Edit Video PID" << false << false << QRect(QPoint(0, 1), QPoint(14, 1));
        // Several channels can share one transponder, so its three columns, 4 to 6, are announced
        // for all eight TV rows and not just for the edited one.
        QTest::newRow("a transponder field")
            << "Edit Frequency" << false << false << QRect(QPoint(4, 0), QPoint(6, 7));
        QTest::newRow("a tick") << "Add to Favorite" << false << false << QRect(QPoint(1, 0), QPoint(1, 7));
        QTest::newRow("a delete") << "Delete Channel" << false << true << QRect();
        QTest::newRow("a move") << "Move Channel" << false << true << QRect();
        // 500 MHz becomes the page's lowest, 925: the entry moves up a row, and both rows repaint.
        QTest::newRow("a scan transponder field that moves its row")
            << "Edit Frequency (satellite)" << true << false << QRect(QPoint(0, 0), QPoint(7, 1));
        // The action edits grid row 3, which is model row 2; the frequency stays the same, so the
        // entry keeps its place and one row is enough.
        QTest::newRow("a scan transponder field")
            << "Edit FEC" << true << false << QRect(QPoint(0, 2), QPoint(7, 2));
        QTest::newRow("a new scan transponder") << "Add Transponder" << true << true << QRect();
    }
    void stepsAnnounceOnlyWhatTheyTouched() {
        QFETCH(QString, action);
        QFETCH(bool, satellitePage);
        QFETCH(bool, reset);
        QFETCH(QRect, cells);
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(richImage()));
        // The satellite page is shown before the step is made; the action may then pick another
        // satellite, but the grid's model is the same object.
        if (satellitePage) f.satellite(1);
        const QAbstractItemModel* model =
            satellitePage ? f.w().Satellites->TransponderGrid->model() : f.w().Channels->ChannelGrid->model();
        actions().at(action)(f);
        // The spies are attached after the action, so they see the signals of undo and redo and
        // not those of the edit itself.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        // Exactly one signal of one kind must have come. A reset along with dataChanged fails, as
        // do two smaller dataChanged signals in place of one. The first two arguments of
        // dataChanged are the top left and bottom right index.
        const auto announced = [&] {
            if (reset) return resets.count() == 1 && changed.isEmpty();
            if (changed.count() != 1 || !resets.isEmpty()) return false;
            const auto from = changed[0][0].value<QModelIndex>(), to = changed[0][1].value<QModelIndex>();
            return QRect(QPoint(from.column(), from.row()), QPoint(to.column(), to.row())) == cells;
        };
        f.undo();
        QVERIFY(announced());
        // Both records are emptied so that the redo is counted from zero.
        changed.clear();
        resets.clear();
        f.redo();
        QVERIFY(announced());
    }

    void repeatedEditsOfOneCellAreOneStep_data() {
        QTest::addColumn<QStringList>("typed");  // into the one cell, one edit each
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("modified");
        QTest::newRow("two names") << QStringList{"A", "B"} << 1 << true;
        QTest::newRow("three names") << QStringList{"A", "B", "C"} << 1 << true;
        // Typing the old name again cancels the merged step out. It is removed from the stack, and
        // the file no longer counts as modified.
        QTest::newRow("back to the stored name") << QStringList{"A", "TV 002"} << 0 << false;
    }
    void repeatedEditsOfOneCellAreOneStep() {
        QFETCH(QStringList, typed);
        QFETCH(int, steps);
        QFETCH(bool, modified);
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(richImage()));
        const auto opened = savedBytes(*f.db);
        for (const QString& t : typed) QVERIFY(user::typeIntoCell(f.w().Channels->ChannelGrid, Name, 2, t));
        QCOMPARE(f.w().Doc->Stack->count(), steps);
        QCOMPARE(f.w().IsModified(), modified);
        // With no step left there is nothing to undo; the two checks above have covered the case.
        if (steps == 0) return;
        f.undo();
        // One undo goes back to the stored name, not to the name typed just before the last one.
        QVERIFY(savedBytes(*f.db) == opened);
    }

    void editsOfDifferentCellsOrAcrossASaveAreSteps_data() {
        QTest::addColumn<int>("secondCol");
        QTest::addColumn<int>("secondRow");
        QTest::addColumn<bool>("saveBetween");
        QTest::newRow("another row") << int(Name) << 3 << false;
        QTest::newRow("another column") << int(VideoPid) << 2 << false;
        // The save has to end the merging. If the second edit joined the first, undo would jump
        // over the saved state and could no longer return to it.
        QTest::newRow("the same cell after a save") << int(Name) << 2 << true;
    }
    void editsOfDifferentCellsOrAcrossASaveAreSteps() {
        QFETCH(int, secondCol);
        QFETCH(int, secondRow);
        QFETCH(bool, saveBetween);
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(richImage()));
        QVERIFY(user::typeIntoCell(f.w().Channels->ChannelGrid, Name, 2, "First"));
        const auto between = savedBytes(*f.db);
        if (saveBetween) QVERIFY(f.w().Files->SavePath(f.folder.filePath("saved.bin")));
        // "123" is both a possible name and a possible PID, so the same text serves either column.
        QVERIFY(user::typeIntoCell(f.w().Channels->ChannelGrid, secondCol, secondRow, "123"));
        QCOMPARE(f.w().Doc->Stack->count(), 2);
        f.undo();
        QVERIFY(savedBytes(*f.db) == between);
        // After the undo the bytes are those from between the two edits. If they were saved then,
        // nothing is unsaved now; if not, the first edit still is.
        QCOMPARE(f.w().IsModified(), !saveBetween);
    }

    void mergedEditsOfOtherPagesAreOneStep_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("channel transponder") << "transponder";
        QTest::newRow("scan transponder") << "scan";
        QTest::newRow("list name") << "list";
    }
    void mergedEditsOfOtherPagesAreOneStep() {
        QFETCH(QString, page);
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(richImage()));
        const auto opened = savedBytes(*f.db);
        int scanRow = 1;  // the entry's row: a new frequency takes it to its sorted place
        // Both values are accepted as a frequency and as a list name, so one loop serves all three
        // pages.
        for (const char* value : {"11111", "12222"}) {
            if (page == "transponder") {
                user::typeIntoCell(f.w().Channels->ChannelGrid, Frequency, 1, value);
            } else if (page == "scan") {
                // The satellite is picked again before each edit. Choosing the same entry once
                // more must not keep the second edit from merging with the first.
                f.satellite(0);
                user::typeIntoCell(f.w().Satellites->TransponderGrid, 1, scanRow, value);
                // After the edit the grid's current row is where the entry has been sorted to, and
                // the second edit must go there to hit the same entry.
                scanRow = f.w().Satellites->TransponderGrid->Row();
            } else {
                f.w().ShowPage(3);
                user::typeIntoCell(f.w().Favourites->FavListGrid, 1, 1, value);
            }
        }
        QCOMPARE(f.w().Doc->Stack->count(), 1);
        f.undo();
        QVERIFY(savedBytes(*f.db) == opened);
    }

    void editMenuStandsBetweenFilesAndTheRestAndStartsDisabled() {
        Window f;
        const QList<QAction*> menus = f.w().menuBar()->actions();
        QVERIFY(menus.size() >= 2);
        QCOMPARE(menus[0]->text(), QString("&Files"));
        QCOMPARE(menus[1]->text(), QString("&Edit"));
        const EditMenu& edit = *f.w().Edit;
        // The entries are compared as pointers and in order, so an entry of another page, such as
        // NewChannelPop, must be the very same action and not a copy with the same text.
        // Separators are left out, which allows them to be regrouped freely.
        QList<QAction*> entries = edit.Edit1->actions();
        entries.removeIf([](const QAction* a) { return a->isSeparator(); });
        QCOMPARE(entries, (QList<QAction*>{edit.UndoAction, edit.RedoAction, edit.FindAction,
                                           f.w().Channels->NewChannelPop, edit.DeleteAction,
                                           edit.SelectAllAction, edit.MoveToAction, edit.SettingsAction}));
        // Settings concern the program, not the file: only they are there before a file is open.
        entries.removeLast();
        for (const QAction* entry : entries) QVERIFY2(!entry->isEnabled(), qPrintable(entry->text()));
        QCOMPARE(f.w().Edit->UndoAction->shortcut(), QKeySequence(QKeySequence::Undo));
        // The shortcuts are tested as contained in the list, so the platform may add others of its
        // own.
        QVERIFY(f.w().Edit->RedoAction->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
        QVERIFY(f.w().Edit->RedoAction->shortcuts().contains(QKeySequence("Ctrl+Y")));
    }

    void shortcutsUndoAndRedo_data() {
        // The keys are stored as int, which Qt Test can hold in a column without a further
        // declaration, and are turned back into Qt types when pressed.
        QTest::addColumn<int>("redoKey");
        QTest::addColumn<int>("redoModifiers");
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier);
    }
    void shortcutsUndoAndRedo() {
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        Window f;
        // Shortcuts work only in the active window. Being exposed is not enough, so this test
        // waits for activation instead of checking f.exposed.
        f.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QVERIFY(f.open(richImage()));
        const auto opened = savedBytes(*f.db);
        user::typeIntoCell(f.w().Channels->ChannelGrid, Name, 1, "Keys");
        const auto edited = savedBytes(*f.db);
        QTest::keyClick(f.w().Channels->ChannelGrid, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(savedBytes(*f.db) == opened);
        QTest::keyClick(f.w().Channels->ChannelGrid, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QVERIFY(savedBytes(*f.db) == edited);
    }

    // The caption's mark and the question before closing follow the bytes, not the history.
    void undoingBackToTheSavedStateCountsAsUnchanged() {
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(richImage()));
        TEditorForm& w = f.w();
        user::typeIntoCell(w.Channels->ChannelGrid, Name, 1, "Marked");
        // The caption's mark may be updated only once the event loop runs, so waiting events are
        // handled before it is read.
        QCoreApplication::processEvents();
        QVERIFY(w.isWindowModified());
        f.undo();
        QCoreApplication::processEvents();
        QVERIFY(!w.isWindowModified());
        // The bytes equal the opened file again, so closing must not ask, although a step that
        // could be redone is still in the history.
        w.close();
        QCOMPARE(f.saveQuestions, 0);

        f.redo();
        // Now the edited state is the one on disk, so the meaning turns round: undo makes the
        // window modified, and redo makes it unmodified.
        QVERIFY(w.Files->SavePath(f.folder.filePath("saved.bin")));
        f.undo();
        QCoreApplication::processEvents();
        QVERIFY(w.isWindowModified());
        f.redo();
        QCoreApplication::processEvents();
        QVERIFY(!w.isWindowModified());
    }

    void openingAFileClearsTheHistory() {
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(richImage(), "first.bin"));
        user::typeIntoCell(f.w().Channels->ChannelGrid, Name, 1, "Gone");
        QVERIFY(f.w().Edit->UndoAction->isEnabled());
        // The edit is unsaved, so opening the second file asks about saving first. Discard lets
        // the opening go on.
        f.answerToSaveQuestion = QMessageBox::Discard;
        QVERIFY(f.open(richImage(), "second.bin"));
        QCOMPARE(f.w().Doc->Stack->count(), 0);
        QVERIFY(!f.w().Edit->UndoAction->isEnabled());
        // With the history empty, the entry loses the step's name and reads just "Undo".
        QCOMPARE(f.w().Edit->UndoAction->text(), QString("Undo"));
    }

    // Edits of every page in a random order, through the real editors, buttons and boxes.
    void randomEditsUndoToTheFileAndRedoToTheEdits_data() {
        // Each row has its own seed, and with it its own sequence of edits. The file version
        // decides the layout of the image the edits start from.
        QTest::addColumn<uint>("seed");
        QTest::addColumn<uint>("version");
        for (uint seed : {1u, 2u, 3u, 4u}) QTest::addRow("seed %u", seed) << seed << 3u;
        QTest::newRow("version 2, seed 5") << 5u << 2u;
        QTest::newRow("version-1 import, seed 6") << 6u << 1u;
        QTest::newRow("version-1 import, seed 7") << 7u << 1u;
    }
    void randomEditsUndoToTheFileAndRedoToTheEdits() {
        QFETCH(uint, seed);
        QFETCH(uint, version);
        Window f;
        const auto image = richImage(version);
        QVERIFY(f.open(image));
        // The starting point is what the database would save right after opening, not the image
        // itself: a version-1 file is converted on import, so the two may differ. For the other
        // versions they must be equal, which the next line checks.
        const auto opened = savedBytes(*f.db);
        if (version != 1) QVERIFY(opened == image);
        // The seed is fixed, so the same edits are made in each run and a failure can be repeated
        // from the name of its row.
        QRandomGenerator random(seed);
        // Fifty rounds do not mean fifty steps: some only change the view, some are refused and
        // some merge. That is why the loops below run until the menu action is disabled and do not
        // count.
        for (int i = 0; i < 50; ++i) randomEdit(f, random);
        const auto edited = savedBytes(*f.db);
        QVERIFY(edited != opened);

        while (f.w().Edit->UndoAction->isEnabled()) f.undo();
        QVERIFY(savedBytes(*f.db) == opened);
        QVERIFY(!f.w().IsModified());
        while (f.w().Edit->RedoAction->isEnabled()) f.redo();
        // This shows more than the single-step tests do: each step must find the exact state it
        // was recorded in, as left by all the steps around it.
        QVERIFY(savedBytes(*f.db) == edited);
    }

  private:
    // Gives a number from 0 to count - 1. The count must be above 0, so callers with a list that
    // may be empty check that first.
    static int pick(QRandomGenerator& r, int count) { return static_cast<int>(r.bounded(count)); }

    // Makes 1 to 24 lower-case letters, so the name is never empty and the longest one is included
    // in the trials.
    static QString randomName(QRandomGenerator& r) {
        QString name;
        const int length = 1 + pick(r, 24);
        for (int i = 0; i < length; ++i) name += QChar(u'a' + pick(r, 26));
        return name;
    }

    // One user's edit somewhere in the window; switching a view or satellite on the way is part of it.
    static void randomEdit(Window& f, QRandomGenerator& r) {
        TEditorForm& w = f.w();
        // RowCount includes the title row, so the channel rows run from 1 to RowCount() - 1. The
        // row is drawn here, before the switch, for the view that is shown at this moment.
        const int rows = w.Channels->ChannelGrid->RowCount() - 1;
        const int row = 1 + pick(r, rows);
        // The number of cases must agree with the argument of pick: 14 gives 0 to 13. Adding a
        // case without raising it would leave that case unused. A change to the draws also changes
        // what each seed does.
        switch (pick(r, 14)) {
            case 0:
                w.ShowPage(0);
                user::click(pick(r, 2) ? w.Channels->RadioButton1 : w.Channels->RadioButton2);
                break;
            case 1:
                w.ShowPage(0);
                user::typeIntoCell(w.Channels->ChannelGrid, Name, row, randomName(r));
                break;
            case 2: {
                w.ShowPage(0);
                const int spin[] = {Frequency, SymbolRate, Ca, VideoPid, AudioPid, PcrPid, ServiceId};
                // The values go up to 49999, well past the 8191 that a 13-bit PID can hold, so the
                // editors also meet numbers that do not fit their field.
                user::typeIntoCell(w.Channels->ChannelGrid, spin[pick(r, 7)], row,
                                   QString::number(pick(r, 50000)));
                break;
            }
            case 3:
                w.ShowPage(0);
                user::chooseInCell(w.Channels->ChannelGrid, Polarisation, row, pick(r, 2) ? "H" : "V");
                break;
            case 4:
                w.ShowPage(0);
                // The chosen entry is the list that the tick below changes. Without any list, pick
                // would be called with 0, hence the check.
                if (w.Channels->FavComboBox->count() > 0)
                    w.Channels->FavComboBox->setCurrentIndex(pick(r, w.Channels->FavComboBox->count()));
                // The tick is left out in the favourite view, and so is the move to a typed number
                // in case 7.
                if (w.Channels->ViewKind != ViewFavourite)
                    user::clickCheckBox(w.Channels->ChannelGrid, Favorite, row);
                break;
            case 5:
                w.ShowPage(0);
                if (pick(r, 3) == 0) user::click(w.Channels->FavRadioBtn);
                // The target is drawn from the row count of the view shown now, since the click
                // before may have changed to a list of another length.
                w.Channels->ChannelGrid->DragRow(row, 1 + pick(r, w.Channels->ChannelGrid->RowCount() - 1));
                break;
            case 6:
                w.ShowPage(0);
                // Stops deleting at four channels, so that the later rounds still have something
                // to edit.
                if (f.db->ChannelCount() > 4) {
                    user::clickCell(w.Channels->ChannelGrid, Name, row);
                    QTest::keyClick(w.Channels->ChannelGrid, Qt::Key_Delete);
                }
                break;
            case 7:
                w.ShowPage(0);
                if (w.Channels->ViewKind != ViewFavourite) f.moveTo(row, QString::number(1 + pick(r, rows)));
                break;
            case 8: {
                f.satellite(pick(r, w.Satellites->SatComboBox2->count()));
                const int tps = w.Satellites->TransponderGrid->RowCount() - 1;
                // Columns 1 and 2 take typed numbers. The others, 3 to 7, are first opened to find
                // out whether they offer a choice.
                const int col = 1 + pick(r, 7);
                const int at = 1 + pick(r, tps);
                if (col <= 2) {
                    user::typeIntoCell(w.Satellites->TransponderGrid, col, at,
                                       QString::number(pick(r, 50000)));
                } else if (QWidget* editor = user::openEditor(w.Satellites->TransponderGrid, col, at)) {
                    // The editor was opened only to fill the list of choices. Escape closes it
                    // without a change, so the real choice below begins with a closed cell.
                    QTest::keyClick(editor, Qt::Key_Escape);
                    const QStringList items = w.Satellites->TransponderGrid->ComboStrings();
                    // Cells without choices are left alone, which also keeps pick from being
                    // called with 0.
                    if (!items.isEmpty())
                        user::chooseInCell(w.Satellites->TransponderGrid, col, at,
                                           items[pick(r, items.size())]);
                }
                break;
            }
            case 9:
                f.satellite(pick(r, w.Satellites->SatComboBox2->count()));
                if (pick(r, 2)) {
                    w.Satellites->AddSatTransponder->trigger();
                } else {
                    // The delete command works on the grid's current row, so a cell in a random
                    // row is clicked first.
                    user::clickCell(w.Satellites->TransponderGrid, 1,
                                    1 + pick(r, w.Satellites->TransponderGrid->RowCount() - 1));
                    w.Satellites->DeleteSatelliteTransponders1->trigger();
                }
                break;
            case 10:
                f.satellite(pick(r, w.Satellites->SatComboBox2->count()));
                // The same new name serves both buttons: one adds a satellite, the other renames
                // the chosen one. Either can change the sorted order and thus the references of
                // other records.
                user::typeInto(w.Satellites->SatNameEdit, randomName(r).toUpper());
                user::click(pick(r, 2) ? w.Satellites->AddSatBtn : w.Satellites->RenSatBtn);
                break;
            case 11:
                f.satellite(pick(r, w.Satellites->SatComboBox2->count()));
                // Gives 0.0 to 179.9 with one decimal: a draw of 282 becomes "28.2".
                user::typeInto(w.Satellites->DegreeEdit, QString::number(pick(r, 1800) / 10.0, 'f', 1));
                w.Satellites->SatDegreeComboBox->setCurrentIndex(pick(r, 2));
                user::click(w.Satellites->DegreeBtn);
                break;
            case 12: w.Favourites->AddList1->trigger(); break;
            case 13:
                w.ShowPage(3);
                // A count of 1 is the title row alone, with no list to rename.
                if (w.Favourites->FavListGrid->RowCount() > 1)
                    user::typeIntoCell(w.Favourites->FavListGrid, 1,
                                       1 + pick(r, w.Favourites->FavListGrid->RowCount() - 1), randomName(r));
                break;
        }
    }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
