// "New Channel...": the real dialog typed into key by key, and the command of the channel page and the
// Edit menu, whose step is undone to the very bytes the file had.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/GridDriver.h"
#include "tests/ui/support/UserActions.h"
#include "ui/channels/ChannelFindBar.h"
#include "ui/channels/NewChannelDialog.h"
#include "ui/window/DialogPrompts.h"
#include "ui/window/EditMenu.h"

using dbfile::DbFileBuilder;
using namespace channelcol;

namespace {

// Six TV channels and two radio channels on three transponders of two satellites.
std::vector<uint8_t> smallFile() {
    return DbFileBuilder().channels(6, 2).transponders(3).satellites(3).build();
}

// Gives a database without an editor window. The dialogs are given a reference to it, so a test
// keeps the pointer in a variable declared before the dialog.
std::unique_ptr<TChannelDb> loaded(const std::vector<uint8_t>& image) {
    auto db = std::make_unique<TChannelDb>();
    db->LoadFromBytes(image.data(), image.size());
    return db;
}

// Replaces what a spin shows by typing, as a user selects its text and types over it.
void typeIntoSpin(QSpinBox* spin, const QString& text) {
    // The keys go to the line edit inside the spin box. Without the select-all and Backspace the
    // new digits would join those already shown.
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    spin->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Home goes to the first entry whatever was chosen before, so the index counts from 0: for 2, Home
// and two Downs reach the third entry.
void chooseWithKeys(QComboBox* box, int index) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
}

QString rowName(const StringGrid* grid, int row) { return grid->GetCellEx(Name, row); }

// An editor window over an opened file. The bytes are saved before the window shows, so "opened"
// is the state undo has to bring back. The constructor cannot end a test, so it keeps the result
// of showing the window in "exposed", which the tests check first.
struct Shown {
    explicit Shown(const std::vector<uint8_t>& image) {
        f.open(image);
        opened = savedBytes(*f.db);
        exposed = f.show();
    }
    TEditorForm& w() { return *f.form; }
    StringGrid* g() { return f.form->Channels->ChannelGrid; }
    // Leaves out the title row, so the result is both the number of channel rows and the row
    // number of the last one.
    int rows() { return g()->RowCount() - 1; }
    EditorFixture f;
    std::vector<uint8_t> opened;
    bool exposed = false;
};

// A starting request with only the transponder set; the other fields keep their defaults, so the
// dialog opens without a video PID.
NewChannelRequest onTransponder(int transponder) {
    NewChannelRequest q;
    q.transponder = transponder;
    return q;
}

// A complete request that can be added as it is. The radio form has video PID 0 and relies on its
// audio PID for sound.
NewChannelRequest skyNews(bool radio = false) {
    NewChannelRequest q;
    q.name = "Sky News";
    q.radio = radio;
    q.serviceId = 4711;
    q.videoPid = radio ? 0 : 0x200;
    q.audioPid = 0x201;
    q.transponder = 2;
    return q;
}

}  // namespace

class NewChannelTest : public QObject {
    Q_OBJECT

  private slots:
    // --- The dialog, typed into ------------------------------------------------------------------------

    void typedFieldsMakeTheRequestOnANewTransponder() {
        const auto db = loaded(smallFile());
        NewChannelRequest start;
        start.transponder = 1;
        NewChannelDialog d(*db, start);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(!d.OkBtn->isEnabled());  // a TV channel without a video PID yet
        QCOMPARE(d.ProblemLabel->text(), QString("A TV channel needs a video PID."));
        user::typeInto(d.NameEdit, "Sky News");
        typeIntoSpin(d.ServiceIdSpin, "4711");
        typeIntoSpin(d.VideoPidSpin, "512");
        typeIntoSpin(d.AudioPidSpin, "513");
        typeIntoSpin(d.PmtPidSpin, "100");
        typeIntoSpin(d.CaSpin, "2816");
        user::click(d.NewTpButton);
        // The box counts from 0 and satellites from 1, so entry 1 is satellite 2, as the request
        // shows below.
        chooseWithKeys(d.SatelliteBox, 1);
        typeIntoSpin(d.FrequencySpin, "12188");
        typeIntoSpin(d.SymbolRateSpin, "27500");
        chooseWithKeys(d.PolarisationBox, 1);
        QVERIFY(d.OkBtn->isEnabled());
        QTest::mouseClick(d.OkBtn, Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const NewChannelRequest q = d.Request();
        QCOMPARE(QString::fromStdString(q.name), QString("Sky News"));
        QVERIFY(!q.radio);
        QCOMPARE(QList<int>({q.serviceId, q.videoPid, q.audioPid, q.pmtPid, q.ca}),
                 QList<int>({4711, 512, 513, 100, 2816}));
        // -1 means that no transponder of the file was chosen; the tuning fields then describe the
        // new one.
        QCOMPARE(q.transponder, -1);
        QCOMPARE(q.tuning.satellite, 2u);
        QCOMPARE(q.tuning.frequencyMhz, 12188u);
        QCOMPARE(q.tuning.symbolRate, uint16_t{27500});
        QVERIFY(q.tuning.vertical);
    }

    // A radio channel has no video PID and needs sound; the transponder box gives the file's one.
    void radioNeedsSoundAndTakesTheChosenTransponder() {
        const auto db = loaded(smallFile());
        NewChannelDialog d(*db, onTransponder(0));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Typed while the channel is still TV. Switching to radio disables the field, and the
        // request must give 0 although 512 was entered.
        typeIntoSpin(d.VideoPidSpin, "512");
        user::click(d.RadioButton);
        QVERIFY(!d.VideoPidSpin->isEnabled());
        QVERIFY(!d.OkBtn->isEnabled());
        QCOMPARE(d.ProblemLabel->text(), QString("A radio channel needs an audio or AC-3 PID."));
        typeIntoSpin(d.Ac3PidSpin, "600");
        QVERIFY(d.OkBtn->isEnabled());
        QCOMPARE(d.ProblemLabel->text(), QString());
        // The entries follow the file's order, so entry 2 gives transponder 2, in place of the 0
        // the dialog started with.
        chooseWithKeys(d.TransponderBox, 2);
        QTest::mouseClick(d.OkBtn, Qt::LeftButton);
        const NewChannelRequest q = d.Request();
        QVERIFY(q.radio);
        QCOMPARE(q.videoPid, uint16_t{0});
        QCOMPARE(q.ac3Pid, uint16_t{600});
        QCOMPARE(q.transponder, 2);
    }

    // The name takes Latin-1 characters only, at most 23 of them; the spins the columns' limits.
    void fieldsTakeWhatTheGridsTake() {
        const auto db = loaded(smallFile());
        NewChannelDialog d(*db, onTransponder(0));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.NameEdit->setFocus();
        // U+00E9 is within Latin-1 and stays; the euro sign, U+20AC, is not and is dropped, while
        // the "1" after it still arrives. The hint label tells the user why a key had no effect.
        griddriver::typeText(d.NameEdit, QString::fromUtf8("Caf\u00e9 \u20ac1"));  // keys beyond ASCII
        QCOMPARE(d.NameEdit->text(), QString::fromUtf8("Caf\u00e9 1"));
        QVERIFY(d.NameHintLabel->isVisible());
        QVERIFY(d.NameHintLabel->text().contains("Latin-1"));
        // 30 characters go in and 23 stay.
        user::typeInto(d.NameEdit, QString(30, 'x'));
        QCOMPARE(d.NameEdit->text(), QString(23, 'x'));
        user::click(d.NewTpButton);
        typeIntoSpin(d.FrequencySpin, "20000");
        // Only the upper bound is checked, because a spin box refuses keys that would take it past
        // its maximum, and what is left of "20000" depends on where that happens.
        QVERIFY(d.FrequencySpin->value() <= int(FrequencyLimitsMhz.max));
        QCOMPARE(d.FrequencySpin->minimum(), int(FrequencyLimitsMhz.min));
        QCOMPARE(d.SymbolRateSpin->maximum(), int(SymbolRateLimits.max));
        QCOMPARE(d.ServiceIdSpin->maximum(), 65535);
    }

    // 10702 MHz H on satellite 1 is transponder 2: the channel goes on it rather than on a copy.
    void aTuningTheFileHasSaysSo() {
        // Satellite and polarisation are not touched here: they have to match transponder 2 as the
        // dialog fills them in, so only frequency and symbol rate are typed.
        const auto db = loaded(smallFile());
        NewChannelDialog d(*db, onTransponder(0));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        typeIntoSpin(d.VideoPidSpin, "512");
        user::click(d.NewTpButton);
        typeIntoSpin(d.FrequencySpin, "10702");
        typeIntoSpin(d.SymbolRateSpin, "22002");
        QCOMPARE(d.ProblemLabel->text(),
                 QString("The file has this transponder already (number 2): the channel goes on it."));
        // The label carries a note here, not an error, so OK stays enabled.
        QVERIFY(d.OkBtn->isEnabled());
    }

    // A file without transponders offers only a new one, on its first satellite.
    void aFileWithoutTranspondersOffersANewOne() {
        const auto db = loaded(DbFileBuilder().channels(0).transponders(0).satellites(3).build());
        NewChannelRequest start;
        // With no transponder in the file to start from, the request brings a tuning, and the new
        // transponder's fields are filled from it: the frequency spin shows 10700.
        start.tuning = {1, 10700, 27500, false};
        NewChannelDialog d(*db, start);
        QVERIFY(!d.FileTpButton->isEnabled());
        QVERIFY(d.FileTpButton->toolTip().contains("no transponders"));
        QVERIFY(d.NewTpButton->isChecked());
        // The builder's count of 3 gives two satellites to choose from, as in smallFile().
        QCOMPARE(d.SatelliteBox->count(), 2);
        QCOMPARE(d.FrequencySpin->value(), 10700);
    }

    // 600 transponders fill the table, so a new one cannot be offered. The button's tip has to
    // give the reason, and the choice stays on the file's own transponders.
    void aFullTransponderTableLeavesOnlyTheFilesOnes() {
        const auto db = loaded(DbFileBuilder().channels(2).transponders(600).satellites(2).build());
        NewChannelDialog d(*db, onTransponder(0));
        QVERIFY(!d.NewTpButton->isEnabled());
        QVERIFY(d.NewTpButton->toolTip().contains("full (600 transponders)"));
        QVERIFY(d.FileTpButton->isChecked());
    }

    // The window's prompt runs the real dialog: what is typed there comes back, a cancel gives nothing.
    void thePromptShowsTheDialogAndReturnsWhatWasTyped_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Add Channel") << true;
        QTest::newRow("Cancel") << false;
    }
    void thePromptShowsTheDialogAndReturnsWhatWasTyped() {
        QFETCH(bool, ok);
        const auto db = loaded(smallFile());
        DialogPrompts prompts(nullptr);
        bool answered = false;
        // AskNewChannel() returns only when its dialog closes, so the typing is queued before the
        // call and runs in the dialog's own event loop. The dialog is created inside the prompt,
        // so it has to be looked up among the top-level windows.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<NewChannelDialog*>(w); d && d->isVisible()) {
                    QVERIFY(QTest::qWaitForWindowExposed(d));
                    user::typeInto(d->NameEdit, "Arte");
                    typeIntoSpin(d->VideoPidSpin, "401");
                    if (ok)
                        QTest::mouseClick(d->OkBtn, Qt::LeftButton);
                    else
                        QTest::keyClick(d->NameEdit, Qt::Key_Escape);
                    // Set only after the dialog was found and answered; the test checks it, so it
                    // cannot pass without the real dialog having been used.
                    answered = true;
                }
        });
        const std::optional<NewChannelRequest> q = prompts.AskNewChannel(*db, onTransponder(1));
        QVERIFY(answered);
        QCOMPARE(q.has_value(), ok);
        // After a cancel there is no request to read, so the field checks are for the accepted
        // case only.
        if (!ok) return;
        QCOMPARE(QString::fromStdString(q->name), QString("Arte"));
        QCOMPARE(q->videoPid, uint16_t{401});
        // Nobody touched the transponder, so the one from the starting request comes back.
        QCOMPARE(q->transponder, 1);
    }

    // --- The command ----------------------------------------------------------------------------------

    // Ctrl+N asks, starting from the current row's transponder; the channel stands last in its view,
    // selected, and undo gives the file's bytes back.
    void ctrlNAddsTheChannelLastInItsViewAsOneStep_data() {
        QTest::addColumn<bool>("radio");
        QTest::newRow("TV in the TV view") << false;
        QTest::newRow("radio from the TV view") << true;
    }
    void ctrlNAddsTheChannelLastInItsViewAsOneStep() {
        QFETCH(bool, radio);
        Shown s(smallFile());
        QVERIFY(s.exposed);
        griddriver::clickCell(s.g(), Name, 2);  // TV 002, on transponder 1
        std::optional<NewChannelRequest> asked;
        // Stands in for the dialog: it keeps the request the command starts from and answers with
        // a finished channel.
        s.f.answers.AskNewChannel = [&](const TChannelDb&, const NewChannelRequest& start) {
            asked = start;
            return std::optional<NewChannelRequest>(skyNews(radio));
        };
        QTest::keyClick(s.g(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(asked.has_value());
        // The start is taken from the current row: TV 002 is on transponder 1, and the TV view
        // makes it a TV channel. The answer goes on transponder 2, so the two cannot be mixed up.
        QCOMPARE(asked->transponder, 1);
        QVERIFY(!asked->radio);
        // Six TV and two radio channels make 8, so the new one is the ninth: index 8, number 9.
        QCOMPARE(s.f.db->ChannelCount(), 9u);
        QCOMPARE(s.f.db->ChannelNumber(8), uint16_t{9});
        // A radio channel added from the TV view switches the page to the radio view, where its
        // row can be seen. That view goes from 2 rows to 3; the TV view would go from 6 to 7.
        QCOMPARE(s.w().Channels->RadioButton2->isChecked(), radio);
        QCOMPARE(s.rows(), radio ? 3 : 7);
        QCOMPARE(rowName(s.g(), s.rows()), QString("Sky News"));
        QCOMPARE(s.g()->Row(), s.rows());
        QCOMPARE(s.g()->SelectedRows(), QList<int>{s.rows()});
        QCOMPARE(s.w().Edit->UndoAction->text(), QString("Undo New Channel"));
        const std::vector<uint8_t> added = savedBytes(*s.f.db);
        s.w().Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*s.f.db) == s.opened);
        // Undo takes the channel away but does not switch the view back: after a radio channel the
        // page still shows the two radio rows.
        QCOMPARE(s.rows(), radio ? 2 : 6);
        s.w().Edit->RedoAction->trigger();
        // Redo has to rebuild the same bytes as the first run, not just a channel with the same
        // name.
        QVERIFY(savedBytes(*s.f.db) == added);
    }

    // A find that would hide the new channel closes, so its row shows.
    void aFindThatHidesTheNewChannelCloses() {
        Shown s(smallFile());
        QVERIFY(s.exposed);
        QTest::keyClick(s.g(), Qt::Key_F, Qt::ControlModifier);
        // All six TV channels contain "TV 00" and "Sky News" does not, so the find would hide just
        // the new row.
        griddriver::typeText(s.w().Channels->FindBar->FindEdit, "TV 00");
        s.f.answers.AskNewChannel = [&](const TChannelDb&, const NewChannelRequest&) {
            return std::optional<NewChannelRequest>(skyNews());
        };
        s.w().Channels->NewChannelPop->trigger();
        QVERIFY(!s.w().Channels->FindBar->isVisible());
        // Six old rows and the new one: the find no longer filters anything.
        QCOMPARE(s.rows(), 7);
        QCOMPARE(rowName(s.g(), s.g()->Row()), QString("Sky News"));
    }

    // The page's menu holds it too; cancelling the dialog changes nothing.
    void theMenuEntryAsksAndACancelChangesNothing() {
        Shown s(smallFile());
        QVERIFY(s.exposed);
        int asked = 0;
        s.f.answers.AskNewChannel = [&](const TChannelDb&, const NewChannelRequest&) {
            ++asked;
            return std::optional<NewChannelRequest>();
        };
        // Both menus hold the same action, so its enabled state and tip are the same in either
        // place.
        QVERIFY(s.w().Channels->AdvPopupMenu1->actions().contains(s.w().Channels->NewChannelPop));
        QVERIFY(s.w().Edit->Edit1->actions().contains(s.w().Channels->NewChannelPop));
        s.w().Channels->NewChannelPop->trigger();
        QCOMPARE(asked, 1);
        // A cancelled dialog must not leave an empty step on the undo stack.
        QCOMPARE(s.w().Doc->Stack->count(), 0);
        QVERIFY(savedBytes(*s.f.db) == s.opened);
    }

    // A full table disables the command, whose tip says why; Ctrl+N asks nothing.
    void aFullChannelTableDisablesTheCommand() {
        Shown s(DbFileBuilder().channels(4000).transponders(2).satellites(2).build());
        QVERIFY(s.exposed);
        QAction* command = s.w().Channels->NewChannelPop;
        // Called directly so that the action's state is up to date for the checks below.
        s.w().Channels->UpdateRowCommands();
        QVERIFY(!command->isEnabled());
        // Puts the tip's real text into the failure message.
        QVERIFY2(command->toolTip().contains("holds 4000 channels"), qPrintable(command->toolTip()));
        QTest::keyClick(s.g(), Qt::Key_N, Qt::ControlModifier);  // TestPrompts fails on an unexpected prompt
        QCOMPARE(s.f.db->ChannelCount(), 4000u);
    }
};

QTEST_MAIN(NewChannelTest)
#include "NewChannelTest.moc"
