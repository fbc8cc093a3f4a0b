// The find bar's "Duplicates" switch: clicked, it shows the channels with a twin next to each other; the
// rows picked there are deleted as a find's are, and undo gives the file's bytes back. The save checks
// name the twins too.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/GridDriver.h"
#include "ui/channels/ChannelFindBar.h"

using dbfile::DbFileBuilder;
using dbfile::Section;
using namespace channelcol;

namespace {

// Eight TV channels on transponders 0 (10700 MHz H), 1 (10701 MHz V) and 2 (10702 MHz H) in turn, all
// of satellite 1. TV 003 and TV 004 get the service id of TV 001 (TV 004 on its transponder, TV 003 on
// one 2 MHz off, which is the same), TV 005 that of TV 002 on its transponder: two groups.
std::vector<uint8_t> twinsFile() {
    DbFileBuilder b;
    b.channels(8).transponders(3).satellites(2);
    std::vector<uint8_t> channels = b.sectionBytes(Section::Channels);
    const auto setServiceId = [&](unsigned channel, uint16_t sid) {
        dbfile::writeLe(channels, 72 * channel + 2, sid, 2);
    };
    setServiceId(2, 1000);
    setServiceId(3, 1000);
    setServiceId(4, 1001);
    return b.section(Section::Channels, channels).build();
}

QStringList shownNames(const StringGrid* grid) {
    QStringList names;
    for (int row = 1; row < grid->RowCount(); ++row) names << grid->GetCellEx(Name, row);
    return names;
}

// Qt hands a drop only to the target of a drag in progress, so the test gives it to the grid as Qt would.
struct DropInto : StringGrid {
    static void drop(StringGrid* grid, QDropEvent* event) { (grid->*(&DropInto::dropEvent))(event); }
};

struct Shown {
    explicit Shown(const std::vector<uint8_t>& image) {
        f.open(image);
        opened = savedBytes(*f.db);
        exposed = f.show();
    }
    TEditorForm& w() { return *f.form; }
    StringGrid* g() { return f.form->Channels->ChannelGrid; }
    ChannelFindBar* bar() { return f.form->Channels->FindBar; }
    void switchDuplicates() {
        QTest::keyClick(g(), Qt::Key_F, Qt::ControlModifier);
        QTest::mouseClick(bar()->DuplicatesBtn, Qt::LeftButton);
    }
    void pick(const QList<int>& rows) {
        for (int i = 0; i < rows.size(); ++i)
            griddriver::clickCell(g(), Ch, rows[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }
    EditorFixture f;
    std::vector<uint8_t> opened;
    bool exposed = false;
};

const QStringList AllEight{"TV 001", "TV 002", "TV 003", "TV 004", "TV 005", "TV 006", "TV 007", "TV 008"};

}  // namespace

class DuplicatesViewTest : public QObject {
    Q_OBJECT

  private slots:
    // The groups by their lowest number; in a group by frequency, then number.
    void theSwitchShowsTwinsNextToEachOther() {
        Shown s(twinsFile());
        QVERIFY(s.exposed);
        s.switchDuplicates();
        QVERIFY(s.bar()->DuplicatesBtn->isChecked());
        QCOMPARE(shownNames(s.g()), (QStringList{"TV 001", "TV 004", "TV 003", "TV 002", "TV 005"}));
        QCOMPARE(s.bar()->CountLabel->text(), QString("5 of 8"));
        QTest::mouseClick(s.bar()->DuplicatesBtn, Qt::LeftButton);
        QCOMPARE(shownNames(s.g()), AllEight);
    }

    // The switch and the text find together; Esc closes the bar and every channel shows again.
    void theTextFindsAmongTheTwinsAndEscShowsAll() {
        Shown s(twinsFile());
        QVERIFY(s.exposed);
        s.switchDuplicates();
        griddriver::typeText(s.bar()->FindEdit, "00");
        QCOMPARE(shownNames(s.g()).size(), 5);
        griddriver::typeText(s.bar()->FindEdit, "4");
        QCOMPARE(shownNames(s.g()), QStringList{"TV 004"});
        QTest::keyClick(s.bar()->FindEdit, Qt::Key_Escape);
        QVERIFY(!s.bar()->DuplicatesBtn->isChecked());
        QCOMPARE(shownNames(s.g()), AllEight);
    }

    // Picked twins go in one step; a group left with one member is no group, so nothing shows.
    void pickedTwinsAreDeletedAndUndoGivesTheBytesBack() {
        Shown s(twinsFile());
        QVERIFY(s.exposed);
        s.switchDuplicates();
        s.pick({2, 3, 5});  // TV 004, TV 003, TV 005
        QTest::keyClick(s.g(), Qt::Key_Delete);
        QCOMPARE(s.f.db->ChannelCount(), 5u);
        QCOMPARE(shownNames(s.g()), QStringList{QString()});  // an empty view shows one blank row
        QCOMPARE(s.bar()->CountLabel->text(), QString("0 of 5"));
        s.w().Edit->UndoAction->trigger();
        QVERIFY(savedBytes(*s.f.db) == s.opened);
        QCOMPARE(shownNames(s.g()), (QStringList{"TV 001", "TV 004", "TV 003", "TV 002", "TV 005"}));
    }

    // The twins stand out of the view's order: a drop among them is refused and changes nothing.
    void rowsAreNotDraggedAmongTheTwins() {
        Shown s(twinsFile());
        QVERIFY(s.exposed);
        s.switchDuplicates();
        s.pick({2, 3});
        QModelIndexList picked;
        for (int row : s.g()->SelectedRows()) picked << s.g()->model()->index(row - 1, 0);
        std::unique_ptr<QMimeData> data(s.g()->model()->mimeData(picked));
        const QRect r = s.g()->visualRect(griddriver::cell(s.g(), Name, 5));
        QDropEvent drop(QPoint(r.center().x(), r.top() + 1), Qt::MoveAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
        DropInto::drop(s.g(), &drop);
        QVERIFY(savedBytes(*s.f.db) == s.opened);
        QCOMPARE(s.w().Doc->Stack->count(), 0);
        QVERIFY(s.w().statusBar()->currentMessage().contains("only the duplicates are shown"));
    }

    // A click on the "Ch" title puts the twins back in the view's order.
    void aSortedTitleOrdersTheTwins() {
        Shown s(twinsFile());
        QVERIFY(s.exposed);
        s.switchDuplicates();
        QHeaderView* titles = s.g()->horizontalHeader();
        QTest::mouseClick(
            titles->viewport(), Qt::LeftButton, {},
            QPoint(titles->sectionViewportPosition(Ch) + titles->sectionSize(Ch) / 2, titles->height() / 2));
        QCOMPARE(shownNames(s.g()), (QStringList{"TV 001", "TV 002", "TV 003", "TV 004", "TV 005"}));
    }

    void theSaveChecksNameEachTwin() {
        EditorFixture f;
        QVERIFY(f.open(twinsFile()));
        f.saveDespiteFindings = false;
        f.form->Files->SaveCurrentFile->trigger();
        QCOMPARE(f.findings.size(), std::size_t{1});
        QStringList twins = f.findings[0].filter("is also channel");
        QCOMPARE(twins.size(), 3);
        QCOMPARE(twins[0],
                 QString("channel 3 \"TV 003\": service id 1000 on 10702 MHz H, 22002 kS/s, 178.7 W is "
                         "also channel 4 \"TV 004\""));
    }
};

QTEST_MAIN(DuplicatesViewTest)
#include "DuplicatesViewTest.moc"
