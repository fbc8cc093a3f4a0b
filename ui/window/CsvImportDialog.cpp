/*
 * Lists what an import would change by comparing the database before and after it. The constructor
 * puts the counts in a summary, then fillChanges turns the differences into a line per changed
 * field or list member. The Apply button takes its state from that list, so the list must be
 * filled first. Both databases are read during construction and not kept.
 */
#include "ui/window/CsvImportDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "model/DbDiff.h"
#include "model/Names.h"
#include "ui/grid/Latin1.h"

namespace {

QString channelLabel(const TChannelDb& db, uint16_t c) {
    return CsvImportDialog::tr("No. %1 \"%2\"")
        .arg(db.Channels[c].Number)
        .arg(nameToText(nameText(db.Channels[c].Name)));
}

// The label comes from the database before the import, so a changed channel is listed under its
// old number and name: No. 5 "Arte": number 5 → 7.
QString change(const TChannelDb& a, uint16_t c, const QString& what, const QString& from, const QString& to) {
    return CsvImportDialog::tr("%1: %2 %3 \u2192 %4").arg(channelLabel(a, c), what, from, to);
}

}  // namespace

CsvImportDialog::CsvImportDialog(const TChannelDb& before, const TChannelDb& after,
                                 const orbitax::ChannelCsvCounts& counts, const QString& fileName,
                                 QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Import Channel List"));
    auto* layout = new QVBoxLayout(this);
    SummaryLabel = new QLabel(this);
    SummaryLabel->setWordWrap(true);
    const QString rows = tr("%n row(s)", nullptr, static_cast<int>(counts.rows));
    SummaryLabel->setText(
        tr("<b>%1</b> (%2): %3 renumbered, %4 renamed, %5 with new PIDs, %6 with new favourite lists.")
            .arg(fileName.toHtmlEscaped(), rows)
            .arg(counts.renumbered)
            .arg(counts.renamed)
            .arg(counts.newPids)
            .arg(counts.newFavourites));
    layout->addWidget(SummaryLabel);
    ChangesList = new QListWidget(this);
    layout->addWidget(ChangesList, 1);
    fillChanges(before, after);

    auto* buttons = new QDialogButtonBox(this);
    ApplyBtn = buttons->addButton(tr("Apply"), QDialogButtonBox::AcceptRole);
    CancelBtn = buttons->addButton(QDialogButtonBox::Cancel);
    ApplyBtn->setDefault(true);
    // The line that stands for no changes has no flags, so it disables Apply; real entries are
    // enabled by default. The count is tested first because item(0) is null in an empty list.
    ApplyBtn->setEnabled(ChangesList->count() > 0 && ChangesList->item(0)->flags() & Qt::ItemIsEnabled);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 360);
}

void CsvImportDialog::fillChanges(const TChannelDb& a, const TChannelDb& b) {
    const DbDifferences d = DiffDatabases(a, b);
    // ch.a and ch.b are the channel's index in the one and the other database and must not be
    // mixed. A channel adds a line for each bit tested here that is set in `fields`, at most nine:
    // name, number and the seven values of the table.
    for (const ChannelChange& ch : d.channelsChanged) {
        const TChannelRec& x = a.Channels[ch.a];
        const TChannelRec& y = b.Channels[ch.b];
        if (ch.fields & FieldName)
            ChangesList->addItem(change(a, ch.a, tr("name"),
                                        QString("\"%1\"").arg(nameToText(nameText(x.Name))),
                                        QString("\"%1\"").arg(nameToText(nameText(y.Name)))));
        if (ch.fields & FieldNumber)
            ChangesList->addItem(
                change(a, ch.a, tr("number"), QString::number(x.Number), QString::number(y.Number)));
        const std::tuple<uint32_t, QString, uint16_t, uint16_t> values[] = {
            {FieldVideoPid, tr("video PID"), x.VideoPid, y.VideoPid},
            {FieldAudioPid, tr("audio PID"), x.AudioPid, y.AudioPid},
            {FieldAc3Pid, tr("AC3 PID"), x.Ac3Pid, y.Ac3Pid},
            {FieldPcrPid, tr("PCR PID"), x.PcrPid, y.PcrPid},
            {FieldTtxPid, tr("teletext PID"), x.TtxPid, y.TtxPid},
            {FieldPmtPid, tr("PMT PID"), x.PmtPid, y.PmtPid},
            {FieldCa, tr("CA"), x.Ca, y.Ca}};
        for (const auto& [bit, what, va, vb] : values)
            if (ch.fields & bit)
                ChangesList->addItem(change(a, ch.a, what, QString::number(va), QString::number(vb)));
    }
    // Added members are indexes into the database after the import and removed ones into the one
    // before, so each label is read from the matching database. The list's name and number are the
    // new ones.
    for (const FavListChange& list : d.favListsChanged) {
        const QString name = nameToText(b.FavListName(static_cast<uint8_t>(list.b)));
        for (uint16_t c : list.membersAdded)
            ChangesList->addItem(
                tr("Favourite list %1 \"%2\": %3 added").arg(list.b + 1).arg(name, channelLabel(b, c)));
        for (uint16_t c : list.membersRemoved)
            ChangesList->addItem(
                tr("Favourite list %1 \"%2\": %3 taken away").arg(list.b + 1).arg(name, channelLabel(a, c)));
    }
    if (ChangesList->count() == 0) {
        // Without this line a comparison with nothing to list would show a blank box. Clearing its
        // flags keeps it from being selected and is what the constructor tests for Apply.
        ChangesList->addItem(tr("The sheet changes nothing."));
        ChangesList->item(0)->setFlags(Qt::NoItemFlags);
    }
}
