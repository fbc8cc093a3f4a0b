/*
 * Lays a finished import plan before the user and lets them accept or reject it. The constructor
 * turns the plan into a block of counts and then into tabs, each made by addPart() with titles
 * from columnTitles() and cells from rowTexts(). Those two must agree in the number and order of
 * their columns, since a cell meets its title by position alone. The plan is read during
 * construction and no reference to it is kept, so the dialog's result is the whole answer.
 */
#include "ui/satellites/ScanImportDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The length goes along because a string_view need not end in a zero.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The columns of the satellite page, with the file's line before them and the reason after.
QStringList columnTitles(bool withReason) {
    // Eight titles, or nine with the reason. The literals are only marked for the translation
    // tools here; tr() looks them up on each call, so they follow the language in use.
    QStringList titles;
    for (const char* title :
         {QT_TRANSLATE_NOOP("ScanImportDialog", "Line"), QT_TRANSLATE_NOOP("ScanImportDialog", "Frequency"),
          QT_TRANSLATE_NOOP("ScanImportDialog", "Symbol Rate"), QT_TRANSLATE_NOOP("ScanImportDialog", "Pol"),
          QT_TRANSLATE_NOOP("ScanImportDialog", "Standard"),
          QT_TRANSLATE_NOOP("ScanImportDialog", "Modulation"), QT_TRANSLATE_NOOP("ScanImportDialog", "FEC"),
          QT_TRANSLATE_NOOP("ScanImportDialog", "Pilot")})
        titles << ScanImportDialog::tr(title);
    if (withReason) titles << ScanImportDialog::tr("Reason");
    return titles;
}

// What the row shows: the file's frequency and symbol rate (to the whole MHz and kS/s, as the list keeps
// them), and the codes the list would hold; none where the receiver has no system for the entry.
QStringList rowTexts(const PlannedScanTp& p) {
    const ScanTableEntry& s = p.source;
    const unsigned system = systemCode(p.entry);
    // These four cells come from the file's own entry, so a row that the list cannot hold can
    // still be recognised.
    QStringList row{QString::number(s.line), QString::number(s.frequencyMhz()),
                    QString::number(s.symbolRateKs()), text(PolarisationText(s.polarisation))};
    // The empty cells keep the row at eight, so that the reason addPart() appends lands in the
    // ninth column, under its title.
    if (s.held())
        row << text(StandardText(system)) << text(ModulationText(system)) << text(FecText(fec(p.entry)))
            << text(PilotText(pilot(p.entry)));
    else
        row << QString() << QString() << QString() << QString();
    return row;
}

// `what` must be a literal marked for translation in the ScanImportDialog context, as it is
// translated here: "To add" with 12 gives "To add: 12".
QString countLine(const char* what, std::size_t n) {
    return ScanImportDialog::tr("%1: %2").arg(ScanImportDialog::tr(what)).arg(n);
}

}  // namespace

ScanImportDialog::ScanImportDialog(const QString& fileName, const QString& satellite,
                                   const ScanImportPlan& plan, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Import Transponders"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("From %1 into %2").arg(fileName, satellite), this);
    heading->setTextFormat(Qt::PlainText);  // names are not markup
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    // These three lines are there even at zero; the fourth appears under the same condition as its
    // tab below.
    QStringList counts{
        countLine(QT_TRANSLATE_NOOP("ScanImportDialog", "To add"), plan.toAdd.size()),
        countLine(QT_TRANSLATE_NOOP("ScanImportDialog", "Already present"), plan.present.size()),
        countLine(QT_TRANSLATE_NOOP("ScanImportDialog", "Cannot hold"), plan.cannotHold.size())};
    if (!plan.noRoom.empty())
        counts << tr("Did not fit: %1 (a list holds at most %2 entries)")
                      .arg(plan.noRoom.size())
                      .arg(TChannelDb::MaxScanTpsPerSatellite);
    Summary = new QLabel(counts.join('\n'), this);
    Summary->setTextFormat(Qt::PlainText);
    layout->addWidget(Summary);

    // The tab widget must exist before the first addPart(), which parents its table to it; the
    // order of the calls is the order of the tabs.
    Parts = new QTabWidget(this);
    layout->addWidget(Parts, 1);
    ToAdd = addPart(tr("To add"), plan.toAdd, false);
    Present = addPart(tr("Already present"), plan.present, true);
    CannotHold = addPart(tr("Cannot hold"), plan.cannotHold, true);
    // NoRoom stays null when everything fitted, so test it before use.
    if (!plan.noRoom.empty()) NoRoom = addPart(tr("Did not fit"), plan.noRoom, true);

    auto* buttons = new QDialogButtonBox(this);
    ImportButton = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    CancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    // With nothing to add there is nothing to import.
    ImportButton->setEnabled(!plan.toAdd.empty());
    // One of the two buttons is the default in either case: Enter imports when there is something
    // to add and cancels otherwise.
    ImportButton->setDefault(!plan.toAdd.empty());
    CancelButton->setDefault(plan.toAdd.empty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(900, 560);
}

// Fills one tab once and for all and returns its table, which the tab widget owns. The tab's title
// carries the number of rows, as in "To add (12)".
QTableWidget* ScanImportDialog::addPart(const QString& title, const std::vector<PlannedScanTp>& part,
                                        bool withReason) {
    const QStringList titles = columnTitles(withReason);
    auto* table = new QTableWidget(static_cast<int>(part.size()), static_cast<int>(titles.size()), Parts);
    table->setHorizontalHeaderLabels(titles);
    table->verticalHeader()->setVisible(false);
    // As dense as the page's grid: a list of hundreds of rows should be read, not scrolled through.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    // No painting while the cells are set. It is switched on again at the end, so a return added
    // in between would leave the table unpainted.
    table->setUpdatesEnabled(false);
    for (int r = 0; r < static_cast<int>(part.size()); ++r) {
        const PlannedScanTp& p = part[static_cast<std::size_t>(r)];
        QStringList row = rowTexts(p);
        if (withReason) row << text(p.reason);
        for (int c = 0; c < row.size(); ++c) {
            auto* item = new QTableWidgetItem(row[c]);
            if (withReason && c == row.size() - 1) item->setToolTip(row[c]);  // a long reason may be cut
            // With a reason the row has nine cells and columns 0 to 7 are centred, leaving the
            // reason at the left; without one all eight are centred.
            if (c < row.size() - (withReason ? 1 : 0)) item->setTextAlignment(Qt::AlignCenter);
            table->setItem(r, c, item);
        }
    }
    // Only after the cells are set, as the widths are measured from them.
    table->resizeColumnsToContents();
    // The reason takes the width left over; without it the last column is the pilot, which needs
    // no more than its text.
    table->horizontalHeader()->setStretchLastSection(withReason);
    table->setUpdatesEnabled(true);
    Parts->addTab(table, QString("%1 (%2)").arg(title).arg(part.size()));
    return table;
}
