// "Add Channels From...", driven as a user drives it: the Files menu item, the source file chosen, the
// dialog's view switch, find field and check boxes used, its preview read and OK clicked; what the channel
// page shows afterwards, and undo back to the same bytes.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/UserActions.h"
#include "ui/window/AddChannelsDialog.h"

using dbfile::DbFileBuilder;
using namespace channelcol;

namespace {

QStringList column(const StringGrid& grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid.RowCount(); ++row) texts << grid.GetCellEx(col, row);
    return texts;
}

// TV 001-008 and radio 009-012 on five transponders, three favourite lists of three members.
DbFileBuilder builder(uint32_t version = 3) {
    return DbFileBuilder().version(version).channels(8, 4).transponders(5).satellites(4).favLists(3, 3);
}

template <class Change>
std::vector<uint8_t> changed(const std::vector<uint8_t>& image, Change change) {
    TChannelDb db;
    db.LoadFromBytes(image.data(), image.size());
    change(db);
    return savedBytes(db);
}

void deleteChannels(TChannelDb& db, std::vector<uint16_t> channels) {
    db.DeleteChannels(channels.data(), static_cast<uint16_t>(channels.size()));
}

// Clicks the check box of a shown row, where the item view draws it.
void clickCheck(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
}

QStringList shown(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text().trimmed();
    return texts;
}

struct Preview {
    int shown = 0;
    QString toAdd, present, refused, transponders, satellites;
};

struct Window : EditorFixture {
    Window() {
        answers.AskSourceFileName = [this] { return sourcePath; };
        answers.RunAddChannelsDialog = [this](AddChannelsDialog& d) {
            d.show();
            if (!QTest::qWaitForWindowExposed(&d)) return -1;
            ++preview.shown;
            if (drive) drive(d);
            preview.toAdd = d.AddLabel->text();
            preview.present = d.PresentLabel->text();
            preview.refused = d.RefusedLabel->text();
            preview.transponders = d.TranspondersLabel->text();
            preview.satellites = d.SatellitesLabel->text();
            if (!shotPath.isEmpty()) d.grab().save(shotPath);
            QTest::mouseClick(add ? d.AddBtn : d.CancelBtn, Qt::LeftButton);
            return d.result();
        };
        exposed = show();
    }
    void addChannelsFrom(const std::vector<uint8_t>& source) {
        sourcePath = writeFile("source.bin", source);
        w().Files->AddChannelsFrom->trigger();
    }
    bool exposed = false;
    QString sourcePath, shotPath;
    bool add = true;
    std::function<void(AddChannelsDialog&)> drive;
    Preview preview;
};

}  // namespace

class AddChannelsTest : public QObject {
    Q_OBJECT

  private slots:
    // Deleted channels come back at the end of their views; undo puts back every byte, redo the copy.
    void theMenuCopiesTheTickedChannels_data() {
        QTest::addColumn<uint32_t>("sourceVersion");
        QTest::newRow("version 3") << 3u;
        QTest::newRow("version 2") << 2u;
    }
    void theMenuCopiesTheTickedChannels() {
        QFETCH(uint32_t, sourceVersion);
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(changed(builder().build(), [](TChannelDb& db) { deleteChannels(db, {1, 2}); })));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        f.drive = [](AddChannelsDialog& d) {
            // The TV view shows first; ticking every row shown chooses all eight.
            QCOMPARE(d.ChannelList->count(), 8);
            user::click(d.TickShownBtn);
        };
        f.addChannelsFrom(builder(sourceVersion).build());
        QCOMPARE(f.preview.shown, 1);
        QCOMPARE(f.preview.toAdd, QString("2"));
        QCOMPARE(f.preview.present, QString("6"));
        QCOMPARE(f.preview.refused, QString("0"));
        QCOMPARE(f.db->ChannelCount(), 12u);
        const QStringList names = column(*f.w().Channels->ChannelGrid, Name);
        QCOMPARE(names.mid(names.size() - 2), (QStringList{"TV 002", "TV 003"}));
        QCOMPARE(f.w().Edit->UndoAction->text(), QString("Undo Add Channels"));
        const std::vector<uint8_t> added = savedBytes(*f.db);
        f.w().Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == before);
        QCOMPARE(f.db->ChannelCount(), 10u);
        f.w().Edit->RedoAction->trigger();
        QVERIFY(savedBytes(*f.db) == added);
    }

    // The dialog itself: the radio view, the find field narrowing it, a check box clicked, the preview
    // following each click, OK.
    void theDialogFindsTicksAndPreviews() {
        Window f;
        QVERIFY(f.exposed);
        QVERIFY(f.open(changed(builder().build(), [](TChannelDb& db) { deleteChannels(db, {9, 10}); })));
        QStringList seen;
        f.shotPath = "/tmp/copychan-shots/add-channels-from.png";
        f.drive = [&seen](AddChannelsDialog& d) {
            d.ViewBox->setFocus();
            QTest::keyClick(d.ViewBox, Qt::Key_Down);  // TV -> Radio
            QCOMPARE(d.ViewBox->currentText(), QString("Radio"));
            QCOMPARE(d.ChannelList->count(), 4);
            user::typeInto(d.FindEdit, "dio 010");
            seen = shown(*d.ChannelList);
            clickCheck(d.ChannelList, 0);
            QCOMPARE(d.AddLabel->text(), QString("1"));
            QTest::keyClick(d.FindEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(d.FindEdit, Qt::Key_Backspace);
            QCOMPARE(d.ChannelList->count(), 4);
            clickCheck(d.ChannelList, 0);  // radio 009 is still there: present
            QCOMPARE(d.PresentLabel->text(), QString("1"));
            clickCheck(d.ChannelList, 2);
            // A number finds by service id, as the channel page's find bar does; the ticks stay.
            const QString last = d.ChannelList->item(3)->text().trimmed();
            const auto sid =
                d.Source()->ChannelServiceId(d.ChannelList->item(3)->data(Qt::UserRole).toUInt());
            user::typeInto(d.FindEdit, QString::number(sid));
            QVERIFY(shown(*d.ChannelList).contains(last));
            QTest::keyClick(d.FindEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(d.FindEdit, Qt::Key_Backspace);
            user::click(d.FavouritesBox);
        };
        f.addChannelsFrom(builder().build());
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen[0].endsWith("Radio 010"));
        QCOMPARE(f.preview.toAdd, QString("2"));
        QCOMPARE(f.preview.present, QString("1"));
        QCOMPARE(f.preview.transponders, QString("0"));
        QCOMPARE(f.db->ChannelCount(), 12u);
    }

    // The source's satellites stand 0.1 degrees further east: every channel on one is new, and its
    // satellite comes along with its scan transponders; undo takes them all back, byte for byte.
    void newSatellitesComeAlongAndUndoRestoresEveryByte() {
        Window f;
        QVERIFY(f.open(builder().scanTps(3).build()));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        const unsigned satellites = f.db->SatelliteCount();
        const unsigned scanTps = f.db->ScanTpHeader.Count;
        f.drive = [](AddChannelsDialog& d) {
            d.ViewBox->setCurrentIndex(d.ViewBox->findText("All"));
            user::click(d.TickShownBtn);
        };
        f.addChannelsFrom(changed(builder().scanTps(3).build(), [](TChannelDb& db) {
            for (unsigned s = 1; s < db.SatelliteCount(); ++s) {
                TSatPosition p{};
                db.GetSatellitePosition(s, &p);
                p.Position = static_cast<int16_t>(p.Position + 1);
                db.SetSatellitePosition(s, &p);
            }
        }));
        const unsigned added = f.preview.satellites.toUInt();
        QVERIFY(added > 0);
        QCOMPARE(f.db->SatelliteCount(), satellites + added);
        // Each with its three scan transponders.
        QCOMPARE(f.db->ScanTpHeader.Count, scanTps + 3 * added);
        // Both satellite boxes list the satellites as they are now, after the step and after its undo.
        const auto boxesShowTheSatellites = [&f] {
            return f.w().Channels->SatComboBox->count() == int(f.db->SatelliteCount() - 1) &&
                   f.w().Satellites->SatComboBox2->count() == int(f.db->SatelliteCount() - 1);
        };
        QVERIFY(boxesShowTheSatellites());
        const std::vector<uint8_t> copied = savedBytes(*f.db);
        f.w().Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == before);
        QVERIFY(boxesShowTheSatellites());
        f.w().Edit->RedoAction->trigger();
        QVERIFY(savedBytes(*f.db) == copied);
    }

    // A version-1 file is read through its import, with the satellites it names built in.
    void aVersionOneSourceIsRead() {
        Window f;
        QVERIFY(f.open(builder().build()));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        f.drive = [](AddChannelsDialog& d) {
            d.ViewBox->setCurrentIndex(d.ViewBox->findText("All"));
            QCOMPARE(d.ChannelList->count(), 12);
            user::click(d.TickShownBtn);
        };
        f.addChannelsFrom(DbFileBuilder().version(1).satellites(40).channels(8, 4).transponders(5).build());
        QCOMPARE(f.preview.shown, 1);
        QVERIFY(f.preview.toAdd.toUInt() > 0);
        QCOMPARE(f.db->ChannelCount(), 12 + f.preview.toAdd.toUInt());
        f.w().Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*f.db) == before);
    }

    void cancelChangesNothing() {
        Window f;
        QVERIFY(f.open(changed(builder().build(), [](TChannelDb& db) { deleteChannels(db, {1}); })));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        f.add = false;
        f.drive = [](AddChannelsDialog& d) { user::click(d.TickShownBtn); };
        f.addChannelsFrom(builder().build());
        QCOMPARE(f.preview.shown, 1);
        QVERIFY(savedBytes(*f.db) == before);
        QVERIFY(!f.w().Edit->UndoAction->isEnabled());
    }

    // A source that cannot be read is named with the reason; no dialog, nothing changes.
    void aRefusedSourceIsNamedWithItsReason() {
        Window f;
        QVERIFY(f.open(builder().build()));
        const std::vector<uint8_t> before = savedBytes(*f.db);
        const std::string text = "hello, receiver";
        f.addChannelsFrom({text.begin(), text.end()});
        QCOMPARE(f.preview.shown, 0);
        QCOMPARE(f.messages.size(), std::size_t(1));
        TChannelDb reader;
        reader.LoadFromFile(QFile::encodeName(f.sourcePath).constData());
        QVERIFY(f.messages[0].text.contains(f.sourcePath));
        QVERIFY(f.messages[0].text.contains(QString::fromStdString(reader.LastError())));
        QVERIFY(savedBytes(*f.db) == before);
        QVERIFY(!f.w().Edit->UndoAction->isEnabled());
    }

    void addChannelsFromNeedsAnOpenFile() {
        Window f;
        QVERIFY(f.w().Files->Files1->actions().contains(f.w().Files->AddChannelsFrom));
        QVERIFY(!f.w().Files->AddChannelsFrom->isEnabled());
        QVERIFY(f.open(builder().build()));
        QVERIFY(f.w().Files->AddChannelsFrom->isEnabled());
    }
};

QTEST_MAIN(AddChannelsTest)
#include "AddChannelsTest.moc"
