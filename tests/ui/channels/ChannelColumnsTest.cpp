// The channel grid's column table against what the grid shows and what the channel export lists: each
// column shows the field its row names, the same value the export writes under the column's export name.
#include <QSet>
#include <QtTest>
#include <map>
#include <string>
#include <vector>

#include "listings/Listings.h"
#include "tests/ui/support/EditorFixture.h"
#include "ui/channels/ChannelColumns.h"

using dbfile::DbFileBuilder;

namespace {

// The first channel of the view, with a value of its own in every 16-bit field, so that a column that
// reads another field shows another number.
void giveFieldsValuesOfTheirOwn(TChannelDb& db) {
    TChannelRec rec{};
    db.GetChannel(db.ViewChannel(1), &rec);
    rec.Ca = 11;
    rec.VideoPid = 222;
    rec.AudioPid = 333;
    rec.Ac3Pid = 444;
    rec.TtxPid = 555;
    rec.PcrPid = 666;
    rec.PmtPid = 777;
    rec.ServiceId = 888;
    db.PutChannel(&rec, static_cast<uint16_t>(db.ViewChannel(1)));
}

// The export's first row, by its columns' names.
std::map<std::string, std::string> exportedFirstRow(const TChannelDb& db) {
    const orbitax::Table table = orbitax::channelTable(db);
    std::map<std::string, std::string> row;
    bool first = true;
    table.rows([&](const std::vector<std::string>& cells) {
        if (!first) return;
        first = false;
        for (std::size_t c = 0; c < cells.size(); ++c) row[table.columns[c].csvName] = cells[c];
    });
    return row;
}

}  // namespace

class ChannelColumnsTest : public QObject {
    Q_OBJECT

  private slots:
    void showsWhatTheExportListsUnderItsName_data() {
        QTest::addColumn<int>("col");
        for (const ChannelColumn& c : channelcolumns::Table)
            if (*c.exportName) QTest::newRow(c.title) << c.column;
    }

    void showsWhatTheExportListsUnderItsName() {
        QFETCH(int, col);
        EditorFixture f;
        QVERIFY(f.open(DbFileBuilder().channels(3).transponders(2).build()));
        giveFieldsValuesOfTheirOwn(*f.db);
        f.form->Channels->FillChannelGrid();
        const std::map<std::string, std::string> exported = exportedFirstRow(*f.db);
        const std::string name = channelcolumns::column(col).exportName;
        QVERIFY2(exported.count(name), name.c_str());
        QCOMPARE(f.form->Channels->ChannelGrid->GetCellEx(col, 1), QString::fromStdString(exported.at(name)));
    }

    // Titles and tips are the grid's: every column has both, and no two columns share either.
    void everyColumnHasATitleAndATipOfItsOwn() {
        EditorFixture f;
        QSet<QString> titles, tips;
        for (int col = 0; col < channelcol::Count; ++col) {
            titles << f.form->Channels->ChannelGrid->GetCellEx(col, 0);
            tips << channelcolumns::tip(col);
            QVERIFY(!channelcolumns::tip(col).contains("%1"));
        }
        QCOMPARE(titles.size(), int(channelcol::Count));
        QCOMPARE(tips.size(), int(channelcol::Count));
    }
};

QTEST_MAIN(ChannelColumnsTest)
#include "ChannelColumnsTest.moc"
