// The "Move to" dialog: opened from the channel grid's menu, it moves the channel of the grid's current
// row to the row the user types.
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "tests/ui/support/EditorFixture.h"
#include "ui/channels/VELOX9_MoveTo.h"
#include "ui/window/MessageParent.h"

using dbfile::DbFileBuilder;

namespace {

// Row 0 holds the titles, so reading starts at row 1: index 0 of the list is grid row 1, and the
// order is the one the user sees.
QStringList names(const StringGrid* grid) {
    QStringList texts;
    for (int row = 1; row < grid->RowCount(); ++row) texts << grid->GetCellEx(channelcol::Name, row);
    return texts;
}

// Copies the raw channel table, so a "before" value stays as it was while the database changes.
// Comparing bytes also catches a change in a field that the names would not show.
QByteArray channelBytes(const TChannelDb& db) {
    return QByteArray(reinterpret_cast<const char*>(db.Channels.data()), db.Channels.bytes());
}

const QStringList FiveChannels{"TV 001", "TV 002", "TV 003", "TV 004", "TV 005"};

}  // namespace

class MoveToTest : public QObject {
    Q_OBJECT

    // A window over five TV channels with the dialog opened from the grid's menu.
    static void openDialog(EditorFixture& f) {
        QVERIFY(f.open(DbFileBuilder().channels(5).transponders(1).build()));
        f.form->Channels->MoveChannelPop->trigger();
        // Lets events that are already waiting run, so the dialog counts as open even if showing
        // it takes a turn of the event loop.
        QCoreApplication::processEvents();
        QVERIFY(f.form->MoveToForm->isVisible());
    }

  private slots:
    // Runs the same round twice: the first tests a fresh dialog, the second one that was cancelled
    // with text in it.
    void eachShowStartsWithAnEmptyFieldAndMoveDisabled() {
        EditorFixture f;
        openDialog(f);
        TMoveToForm& d = *f.form->MoveToForm;
        for (int show = 0; show < 2; ++show) {
            QVERIFY(d.MoveChEdit->text().isEmpty());
            QVERIFY(!d.MoveBtn->isEnabled());
            QTest::keyClicks(d.MoveChEdit, "3");
            QVERIFY(d.MoveBtn->isEnabled());
            QTest::keyClick(d.MoveChEdit, Qt::Key_Backspace);
            QVERIFY(!d.MoveBtn->isEnabled());
            // Leaves "4" in the field on purpose. The next round expects an empty field and a
            // disabled button, so showing the dialog has to reset both.
            QTest::keyClicks(d.MoveChEdit, "4");
            d.CancelBtn->click();
            QVERIFY(!d.isVisible());
            f.form->Channels->MoveChannelPop->trigger();
            QCoreApplication::processEvents();
        }
        QCOMPARE(names(f.form->Channels->ChannelGrid), FiveChannels);
    }

    // The fifth key is dropped and the first four stay: "12345" becomes "1234".
    void theFieldTakesFourCharacters() {
        EditorFixture f;
        openDialog(f);
        QTest::keyClicks(f.form->MoveToForm->MoveChEdit, "12345");
        QCOMPARE(f.form->MoveToForm->MoveChEdit->text(), QString("1234"));
    }

    void moveTakesTheRowThatIsCurrentWhenItIsPressed() {
        EditorFixture f;
        f.form->Channels->ChannelGrid->SetRow(1);
        openDialog(f);
        TMoveToForm& d = *f.form->MoveToForm;
        f.form->Channels->ChannelGrid->SetRow(2);  // the main window stays usable while the dialog is open
        QTest::keyClicks(d.MoveChEdit, "4");
        d.MoveBtn->click();
        QVERIFY(!d.isVisible());
        // The typed number is the row the channel ends on, not the row it is put in front of. TV
        // 002 leaves row 2, TV 003 and TV 004 go up by one, and TV 002 lands on row 4. Had the row
        // been taken when the dialog opened, TV 001 would have moved instead.
        QCOMPARE(names(f.form->Channels->ChannelGrid),
                 (QStringList{"TV 001", "TV 003", "TV 004", "TV 002", "TV 005"}));
        // The current row goes with the moved channel, from 2 to 4.
        QCOMPARE(f.form->Channels->ChannelGrid->Row(), 4);
        QVERIFY(f.messages.empty());
    }

    // Two kinds of input leave the order alone. Text that is no number gets a message and keeps
    // the dialog open; a number with nowhere to go closes it silently. With five rows in the view,
    // 0, -3 and 6 lie outside it, and 3 is the row the test makes current.
    void typedRowsThatMoveNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("message");  // text that is no number is answered, the dialog stays open
        QTest::newRow("letters") << "ab" << true;
        QTest::newRow("lone minus") << "-" << true;
        QTest::newRow("blank") << " " << true;
        QTest::newRow("row 0") << "0" << false;
        QTest::newRow("negative") << "-3" << false;
        QTest::newRow("past the view") << "6" << false;
        QTest::newRow("own row") << "3" << false;
    }
    void typedRowsThatMoveNothing() {
        QFETCH(QString, typed);
        QFETCH(bool, message);
        EditorFixture f;
        openDialog(f);
        TMoveToForm& d = *f.form->MoveToForm;
        f.form->Channels->ChannelGrid->SetRow(3);
        const QByteArray before = channelBytes(*f.db);
        QTest::keyClicks(d.MoveChEdit, typed);
        d.MoveBtn->click();
        QCOMPARE(channelBytes(*f.db), before);
        QCOMPARE(names(f.form->Channels->ChannelGrid), FiveChannels);
        QCOMPARE(d.isVisible(), message);
        // The flag also serves as the expected count: true becomes one message, false none.
        QCOMPARE(f.messages.size(), std::size_t{message});
        if (message) {
            QCOMPARE(f.messages[0].caption, QString("Move to"));
            QVERIFY(f.messages[0].text.contains(typed));
        }
    }

    // The answer to "abc" goes above the dialog it is about, which stays on top of the editor: parented
    // to it and kept on top too. Without a dialog in use, messages go over the editor.
    void aMessageAboutTheDialogGoesAboveIt() {
        EditorFixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        // The box has a parent that would delete it as a child, and a unique_ptr owns it as well.
        // That works because it is declared after the fixture: it is destroyed first and takes
        // itself off its parent.
        std::unique_ptr<QMessageBox> overEditor(NewWarningBox(f.form.get(), "Move to", "text"));
        QCOMPARE(overEditor->parentWidget(), f.form.get());
        openDialog(f);
        TMoveToForm& d = *f.form->MoveToForm;
        d.activateWindow();
        // The window system activates a window in its own time. Without this wait the next box
        // could be made while the editor still counts as the window in use, and get the wrong
        // parent.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        std::unique_ptr<QMessageBox> box(NewWarningBox(f.form.get(), "Move to", "text"));
        QCOMPARE(box->parentWidget(), static_cast<QWidget*>(&d));
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // Qt reports the main Return key and the keypad's Enter as two different keys, so both are
    // tried. With an empty field Move is disabled, so Return must leave the dialog open and the
    // order as it was.
    void enterInTheFieldPressesMove_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("moves");
        QTest::newRow("Return") << "4" << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << "4" << int(Qt::Key_Enter) << true;
        QTest::newRow("empty field") << "" << int(Qt::Key_Return) << false;
    }
    void enterInTheFieldPressesMove() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(bool, moves);
        EditorFixture f;
        // Chosen before the file is opened; the expected order needs row 2 to be still current
        // when the key is pressed.
        f.form->Channels->ChannelGrid->SetRow(2);
        openDialog(f);
        TMoveToForm& d = *f.form->MoveToForm;
        QTest::keyClicks(d.MoveChEdit, typed);
        QTest::keyClick(d.MoveChEdit, Qt::Key(key));
        QCOMPARE(d.isVisible(), !moves);
        QCOMPARE(names(f.form->Channels->ChannelGrid),
                 moves ? (QStringList{"TV 001", "TV 003", "TV 004", "TV 002", "TV 005"}) : FiveChannels);
        QVERIFY(f.messages.empty());
    }

    // Row 1 to row 5 would be a real move, so unchanged bytes and names show that Cancel dropped
    // it.
    void cancelMovesNothing() {
        EditorFixture f;
        openDialog(f);
        TMoveToForm& d = *f.form->MoveToForm;
        f.form->Channels->ChannelGrid->SetRow(1);
        const QByteArray before = channelBytes(*f.db);
        QTest::keyClicks(d.MoveChEdit, "5");
        d.CancelBtn->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(channelBytes(*f.db), before);
        QCOMPARE(names(f.form->Channels->ChannelGrid), FiveChannels);
    }

    // The view can be without channels in two ways: no file is open, or the file holds two radio
    // channels and no TV channel while the TV view shows. In both the command must not open the
    // dialog.
    void moveChannelNeedsChannelsToMove_data() {
        QTest::addColumn<bool>("load");
        QTest::newRow("no file") << false;
        QTest::newRow("empty view") << true;
    }
    void moveChannelNeedsChannelsToMove() {
        QFETCH(bool, load);
        EditorFixture f;
        if (load) QVERIFY(f.open(DbFileBuilder().channels(0, 2).transponders(1).build()));  // radio only
        f.form->Channels->MoveChannelPop->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!f.form->MoveToForm->isVisible());
    }
};

// The test class is declared in this source file, so the moc output included below has to be
// compiled with it to supply its meta-object.
QTEST_MAIN(MoveToTest)
#include "MoveToTest.moc"
