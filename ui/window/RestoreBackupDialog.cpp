/*
 * Lays out already formatted backup rows in a table and gives the user's pick back as an index.
 * Summary compares two databases and words the result for a row's last column; being static, it
 * can run before a dialog exists. The caller passes the rows, waits for the dialog to be accepted
 * and then asks ChosenRow. That index fits the caller's vector because the table is filled in its
 * order and sorting is not switched on here.
 */
#include "ui/window/RestoreBackupDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/DbDiff.h"

RestoreBackupDialog::RestoreBackupDialog(const std::vector<Row>& rows, const QString& fileName,
                                         QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Restore Backup"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("Backups of %1, newest first. The one you restore becomes the open list; Undo takes it back, "
           "and saving writes it to the file.")
            .arg(fileName),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    Table = new QTableWidget(static_cast<int>(rows.size()), 3, this);
    Table->setObjectName("BackupTable");
    Table->setHorizontalHeaderLabels({tr("Kept"), tr("Size"), tr("What restoring changes")});
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Row& row = rows[static_cast<size_t>(r)];
        Table->setItem(r, 0, new QTableWidgetItem(row.when));
        auto* size = new QTableWidgetItem(row.size);
        size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Table->setItem(r, 1, size);
        Table->setItem(r, 2, new QTableWidgetItem(row.summary));
        Table->item(r, 2)->setToolTip(row.summary);
    }
    Table->resizeColumnsToContents();
    Table->horizontalHeader()->setStretchLastSection(true);
    // Selected before itemSelectionChanged is connected below: that handler uses RestoreBtn, which
    // is still null here. The button's first state is therefore set by hand from rows.empty().
    if (!rows.empty()) Table->selectRow(0);
    layout->addWidget(Table);

    auto* buttons = new QDialogButtonBox(this);
    RestoreBtn = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    CancelBtn = buttons->addButton(QDialogButtonBox::Cancel);
    RestoreBtn->setEnabled(!rows.empty());
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Table, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    // Keeps Restore off while no row is selected, so the button cannot accept a choice of -1.
    connect(Table, &QTableWidget::itemSelectionChanged, this,
            [this] { RestoreBtn->setEnabled(ChosenRow() >= 0); });
    resize(720, 360);
}

int RestoreBackupDialog::ChosenRow() const {
    // Whole rows are selected, so one choice yields several items, all with the same row number;
    // the first is enough.
    const QList<QTableWidgetItem*> chosen = Table->selectedItems();
    return chosen.isEmpty() ? -1 : chosen.front()->row();
}

QString RestoreBackupDialog::Summary(const TChannelDb& open, const TChannelDb& backup) {
    // The order of the arguments matters: what is added is in the backup but not in the open list,
    // so it comes "back", and what is removed is "gone".
    const DbDifferences diff = DiffDatabases(open, backup);
    if (diff.Equal()) return tr("Nothing: the same as the open list");
    QStringList parts;
    const auto count = [](size_t n) { return static_cast<int>(n); };
    if (!diff.channelsAdded.empty())
        parts << tr("%n channel(s) back", nullptr, count(diff.channelsAdded.size()));
    if (!diff.channelsRemoved.empty())
        parts << tr("%n channel(s) gone", nullptr, count(diff.channelsRemoved.size()));
    if (!diff.channelsChanged.empty())
        parts << tr("%n channel(s) changed", nullptr, count(diff.channelsChanged.size()));
    // Satellites get one figure for all three kinds of difference: 1 added, 2 removed and 1
    // changed read as 4 that differ. Favourite lists are summed the same way.
    const size_t satellites =
        diff.satellitesAdded.size() + diff.satellitesRemoved.size() + diff.satellitesChanged.size();
    if (satellites > 0) parts << tr("%n satellite(s) differ", nullptr, count(satellites));
    const size_t lists =
        diff.favListsAdded.size() + diff.favListsRemoved.size() + diff.favListsChanged.size();
    if (lists > 0) parts << tr("%n favourite list(s) differ", nullptr, count(lists));
    // Only kinds with a count above zero are joined: 2 channels added and 1 list changed give "2
    // channel(s) back, 1 favourite list(s) differ" when untranslated.
    return parts.join(tr(", "));
}
