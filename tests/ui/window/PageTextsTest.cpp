// The satellite page shows and offers every code as the one table of the receiver's texts writes it, the
// same table that pins the model's rules and the command line's listing.
#include <QtTest>
#include <string_view>

#include "tests/support/DbSetup.h"
#include "tests/support/ReceiverTexts.h"
#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/UserActions.h"

using dbfile::DbFileBuilder;
namespace rt = receivertexts;

namespace {

QString text(std::string_view t) { return QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size())); }

// One satellite whose entry n holds code n in every field that is shown (over the field's width).
std::vector<uint8_t> everyCodeImage() {
    TChannelDb db;
    const auto base = DbFileBuilder().channels(1).build();
    db.LoadFromBytes(base.data(), base.size());
    dbsetup::setSatellites(db, {{128, "CODES"}});
    std::vector<TScanTpRec> entries;
    for (unsigned code = 0; code < 16; ++code)
        entries.push_back(dbsetup::makeTunedScanTp(128, static_cast<uint16_t>(10000 + code), 27500, code % 4,
                                                   code, code, code % 2));
    dbsetup::setScanTps(db, entries);
    std::vector<uint8_t> out;
    db.SaveToBytes(out);
    return out;
}

}  // namespace

class PageTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void satelliteRowsShowTheTableTexts() {
        EditorFixture f;
        QVERIFY(f.open(everyCodeImage()));
        const StringGrid* grid = f.form->TransponderGrid;
        for (int code = 0; code < 16; ++code) {
            const int row = code + 1;  // the entries are sorted by frequency, which follows the code
            QCOMPARE(grid->GetCellEx(3, row), text(rt::Polarisation[code % 4]));
            QCOMPARE(grid->GetCellEx(4, row), text(rt::Standard[code]));
            QCOMPARE(grid->GetCellEx(5, row), text(rt::Modulation[code]));
            QCOMPARE(grid->GetCellEx(6, row), text(rt::Fec[code]));
            QCOMPARE(grid->GetCellEx(7, row), text(rt::Pilot[code % 2]));
        }
    }

    void editorsOfferTheTableTextsOfTheRowsSystem() {
        EditorFixture f;
        QVERIFY(f.show());
        QVERIFY(f.open(everyCodeImage()));
        f.form->ShowPage(1);
        StringGrid* grid = f.form->TransponderGrid;
        for (int code = 0; code < 16; ++code) {
            QStringList fecs;
            if (code < int(rt::AllowedFecs.size()))
                for (unsigned fec : rt::AllowedFecs[code]) fecs << text(rt::Fec[fec]);
            QStringList modulations{text(rt::Modulation[0])};
            if (rt::Standard[code] == "DVB-S2") modulations << text(rt::Modulation[1]);
            for (const auto& [col, items] : {std::pair{6, fecs}, std::pair{5, modulations}}) {
                QWidget* editor = user::openEditor(grid, col, code + 1);
                QVERIFY(editor);
                QCOMPARE(grid->ComboStrings(), items);
                QTest::keyClick(editor, Qt::Key_Escape);
            }
        }
    }
};

QTEST_MAIN(PageTextsTest)
#include "PageTextsTest.moc"
