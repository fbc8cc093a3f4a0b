// The transponder grid's column table: every choice a column offers is what its edit stores and its cell
// then shows, and the export writes the columns the grid shows, in the grid's order.
#include <QtTest>

#include "listings/Listings.h"
#include "model/ChannelDb.h"
#include "tests/support/DbSetup.h"
#include "ui/satellites/TransponderColumns.h"

// Exercises TransponderColumns without a window: a fresh scan transponder record takes a value
// through a column's apply, and the same column's text must read it back. QTest runs a _data slot
// first and then its partner once per row, so rows carry a column index and plain values. The last
// test compares the table's export names with the columns of the listing.
class TransponderColumnsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyChoiceIsStoredAndShown_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<unsigned>("system");
        QTest::addColumn<QString>("choice");
        for (const TransponderColumn& column : TransponderColumns) {
            if (!column.choices) continue;
            // The list is asked for per system, so a choice offered under all three gives three
            // rows.
            for (const unsigned system : {SystemDvbS, SystemDvbS2Qpsk, SystemDvbS28psk})
                for (const QString& choice : column.choices(system))
                    QTest::addRow("%s, system %u: %s", column.title, system, qPrintable(choice))
                        << column.col << system << choice;
        }
    }
    void everyChoiceIsStoredAndShown() {
        QFETCH(int, col);
        QFETCH(unsigned, system);
        QFETCH(QString, choice);
        // The index came from column.col, so this finds the right column only while each one
        // stands in the table at the position its col gives.
        const TransponderColumn& column = TransponderColumns[col];
        TScanTpRec entry = dbsetup::makeTunedScanTp(1, 11000, 27500, 0, system, 0, 0);
        // An entry that already shows the choice shows it still; any other takes it.
        column.apply(entry, 0, ruleBytes(choice));
        QCOMPARE(column.text(entry), choice);
    }

    void numbersAreClampedToTheirLimits_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("shown");
        // The expected text comes from the limits themselves: 10 must come back as
        // FrequencyLimitsMhz.min, while 11727 must stay as typed.
        QTest::newRow("frequency below")
            << int{tpcol::Frequency} << 10 << QString::number(FrequencyLimitsMhz.min);
        QTest::newRow("frequency above")
            << int{tpcol::Frequency} << 99999 << QString::number(FrequencyLimitsMhz.max);
        QTest::newRow("frequency within") << int{tpcol::Frequency} << 11727 << QString("11727");
        QTest::newRow("symbol rate below")
            << int{tpcol::SymbolRate} << 1 << QString::number(SymbolRateLimits.min);
        QTest::newRow("symbol rate above")
            << int{tpcol::SymbolRate} << 60000 << QString::number(SymbolRateLimits.max);
    }
    void numbersAreClampedToTheirLimits() {
        QFETCH(int, col);
        QFETCH(int, typed);
        QFETCH(QString, shown);
        const TransponderColumn& column = TransponderColumns[col];
        TScanTpRec entry = dbsetup::makeTunedScanTp(1, 11000, 27500, 0, SystemDvbS, 0, 0);
        // A number goes in the second argument with empty text; the choice test passes 0 and the
        // text instead.
        column.apply(entry, typed, {});
        QCOMPARE(column.text(entry), shown);
    }

    void theExportHasTheGridsColumnsInItsOrder() {
        const TChannelDb db;
        const orbitax::Table table = orbitax::transponderTable(db, 1);
        QStringList exported, grid;
        for (const orbitax::Column& column : table.columns)
            exported << QString::fromStdString(column.csvName);
        for (const TransponderColumn& column : TransponderColumns) grid << column.exportName;
        // Comparing whole lists fails on a missing, extra or swapped column alike.
        QCOMPARE(grid, exported);
    }
};

QTEST_MAIN(TransponderColumnsTest)
#include "TransponderColumnsTest.moc"
