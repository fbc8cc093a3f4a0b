/*
 * Lets the user tick channels of a source database and shows at once what copying them into the
 * open one would bring. The ticks live in Chosen, one flag per source channel, and not in the
 * list, which FillList() builds anew for each filter; a channel filtered out therefore stays
 * chosen. Each change of tick, filter or favourites option ends in UpdatePreview(), which plans
 * the copy again into Current and writes the labels from it. While Filling is set, Ticked()
 * ignores the changes the code itself makes to the items.
 */
#include "ui/window/AddChannelsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <utility>

#include "model/ChannelFind.h"
#include "model/ReceiverRules.h"
#include "ui/grid/Latin1.h"

namespace {

// A bold label without text; UpdatePreview() writes the number.
QLabel* count(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The count, and why when there is any: the tables that are full, a channel without a transponder.
QString refusedText(const std::vector<CopyRefused>& refused) {
    if (refused.empty()) return "0";
    QStringList why;
    // Adds a reason once, at its first refusal, so the order of the reasons is that of the calls
    // below. Five refusals, three for a full channel table and two for want of a transponder, give
    // "5 (4000 channels, no transponder in its file)".
    const auto note = [&](CopyRefusal reason, const QString& text) {
        for (const CopyRefused& r : refused)
            if (r.reason == reason) return void(why << text);
    };
    note(CopyRefusal::ChannelTableFull, AddChannelsDialog::tr("4000 channels"));
    note(CopyRefusal::TransponderTableFull, AddChannelsDialog::tr("600 transponders"));
    note(CopyRefusal::SatelliteTableFull, AddChannelsDialog::tr("256 satellites"));
    note(CopyRefusal::NumbersUsedUp, AddChannelsDialog::tr("no number left"));
    note(CopyRefusal::NoTransponder, AddChannelsDialog::tr("no transponder in its file"));
    return AddChannelsDialog::tr("%1 (%2)").arg(refused.size()).arg(why.join(", "));
}

// What the channel page's find bar finds: a part of the name, or a service id or PID.
ChannelFind findOf(const QString& text) {
    // Names are compared as Latin-1, and toLatin1() cannot carry a character above 0xFF. A
    // substitute in its place could find the wrong channels, so such a text finds nothing.
    for (QChar c : text)
        if (c.unicode() > 0xFF) return ChannelFind::Nothing();
    const QByteArray bytes = text.toLatin1();
    return ChannelFind(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

// Chosen is sized through Src because `source` has been moved from by then; Src must stay declared
// before Chosen, as members are initialised in the order of their declaration.
AddChannelsDialog::AddChannelsDialog(const TChannelDb& db, std::shared_ptr<const TChannelDb> source,
                                     const QString& sourceName, QWidget* parent)
    : QDialog(parent), Db(db), Src(std::move(source)), Chosen(Src->ChannelCount()) {
    setWindowTitle(tr("Add Channels"));
    auto* layout = new QVBoxLayout(this);
    // The text is rich text for the sake of the bold name, so the name itself is escaped.
    auto* intro = new QLabel(tr("Tick the channels of <b>%1</b> to add at the end of their views, with the "
                                "next free numbers. Their transponders and satellites come along unless the "
                                "open list has them.")
                                 .arg(sourceName.toHtmlEscaped()),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* filters = new QHBoxLayout;
    ViewBox = new QComboBox(this);
    // Each item carries its view's code as data, which FillList() reads; the order and the wording
    // of the items are free.
    ViewBox->addItem(tr("TV"), int{ViewTv});
    ViewBox->addItem(tr("Radio"), int{ViewRadio});
    ViewBox->addItem(tr("All"), int{ViewAll});
    FindEdit = new QLineEdit(this);
    FindEdit->setPlaceholderText(tr("Find a name, service id or PID"));
    FindEdit->setClearButtonEnabled(true);
    filters->addWidget(ViewBox);
    filters->addWidget(FindEdit, 1);
    layout->addLayout(filters);

    ChannelList = new QListWidget(this);
    // The selection is apart from the ticks: it only narrows what the two buttons below act on.
    ChannelList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(ChannelList, 1);

    auto* ticks = new QHBoxLayout;
    TickShownBtn = new QPushButton(tr("Tick Shown"), this);
    TickShownBtn->setToolTip(tr("Tick the selected channels, or every channel shown when none is selected"));
    ClearBtn = new QPushButton(tr("Clear Shown"), this);
    FavouritesBox = new QCheckBox(tr("Favourite memberships too, into lists of the same name"), this);
    ticks->addWidget(TickShownBtn);
    ticks->addWidget(ClearBtn);
    ticks->addStretch(1);
    layout->addLayout(ticks);
    layout->addWidget(FavouritesBox);

    auto* form = new QFormLayout;
    AddLabel = count(this);
    PresentLabel = count(this);
    RefusedLabel = count(this);
    TranspondersLabel = count(this);
    SatellitesLabel = count(this);
    ListsLabel = count(this);
    form->addRow(tr("Channels to add:"), AddLabel);
    form->addRow(tr("Already present:"), PresentLabel);
    form->addRow(tr("Cannot add:"), RefusedLabel);
    form->addRow(tr("Transponders to add:"), TranspondersLabel);
    form->addRow(tr("Satellites to add:"), SatellitesLabel);
    form->addRow(tr("Favourite lists to make:"), ListsLabel);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    AddBtn = buttons->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
    CancelBtn = buttons->addButton(QDialogButtonBox::Cancel);
    AddBtn->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Connected only now, since a combo box reports a change of index when it gets its first item,
    // and FillList() needs the list, the labels and the Add button in place.
    connect(ViewBox, &QComboBox::currentIndexChanged, this, [this] { FillList(); });
    connect(FindEdit, &QLineEdit::textChanged, this, [this] { FillList(); });
    connect(ChannelList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { Ticked(item); });
    connect(TickShownBtn, &QPushButton::clicked, this, [this] { TickShown(true); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { TickShown(false); });
    connect(FavouritesBox, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    resize(520, 600);
    // The first fill also writes the labels, through UpdatePreview().
    FillList();
}

void AddChannelsDialog::FillList() {
    // The items belong to the list from their creation, so setting their data and flags already
    // reports a change. Without this flag Ticked() would see an item not yet ticked and clear its
    // flag in Chosen before the tick is restored from it.
    Filling = true;
    ChannelList->clear();
    const auto kind = static_cast<uint8_t>(ViewBox->currentData().toInt());
    const ChannelFind find = findOf(FindEdit->text());
    for (const uint16_t c : SourceChannels(*Src, kind)) {
        const QString name = nameToText(Src->Channels[c].Name);
        if (!find.Matches(Src->Channels[c])) continue;
        // The number is padded to four places: 7 gets three spaces before it.
        auto* item =
            new QListWidgetItem(QString("%1  %2").arg(Src->ChannelNumber(c), 4).arg(name), ChannelList);
        // The channel's index in the source, not its row, ties the item to its flag in Chosen, as
        // rows shift with the filter.
        item->setData(Qt::UserRole, int{c});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Chosen[c] ? Qt::Checked : Qt::Unchecked);
    }
    Filling = false;
    UpdatePreview();
}

void AddChannelsDialog::Ticked(QListWidgetItem* item) {
    if (Filling) return;
    // Takes over the item's present state instead of flipping the flag, so a change of something
    // else in the item does no harm.
    Chosen[item->data(Qt::UserRole).toUInt()] = item->checkState() == Qt::Checked;
    UpdatePreview();
}

// Several at once: the selected rows, or every row shown when none is selected.
void AddChannelsDialog::TickShown(bool tick) {
    const QList<QListWidgetItem*> selected = ChannelList->selectedItems();
    // Ticked() is held off so that the copy is planned once at the end and not for each row; that
    // is why Chosen is written by hand in the loop.
    Filling = true;
    // The list holds only what passed the filter, so channels not shown keep their flags.
    for (int row = 0; row < ChannelList->count(); ++row) {
        QListWidgetItem* item = ChannelList->item(row);
        if (!selected.isEmpty() && !item->isSelected()) continue;
        item->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
        Chosen[item->data(Qt::UserRole).toUInt()] = tick;
    }
    Filling = false;
    UpdatePreview();
}

void AddChannelsDialog::UpdatePreview() {
    // Gathered by rising index in the source, so the plan does not depend on the order in which
    // the channels were ticked.
    std::vector<uint16_t> chosen;
    for (unsigned c = 0; c < Chosen.size(); ++c)
        if (Chosen[c]) chosen.push_back(static_cast<uint16_t>(c));
    // Planned afresh from all chosen channels, shown or not; the labels and the Add button below
    // all follow this one plan.
    Current = PlanCopy(Db, *Src, chosen, FavouritesBox->isChecked());
    AddLabel->setText(QString::number(Current.added.size()));
    PresentLabel->setText(QString::number(Current.present.size()));
    RefusedLabel->setText(refusedText(Current.refused));
    TranspondersLabel->setText(QString::number(Current.transponders.size()));
    SatellitesLabel->setText(QString::number(Current.satellites.size()));
    // tr() fills %n with the memberships left over and arg() then fills %1 with the lists: 2 lists
    // and 3 memberships give "2 (3 membership(s) find no room)" where no translation is loaded.
    ListsLabel->setText(Current.membershipsLeft == 0 ? QString::number(Current.listsMade)
                                                     : tr("%1 (%n membership(s) find no room)", nullptr,
                                                          static_cast<int>(Current.membershipsLeft))
                                                           .arg(Current.listsMade));
    // Only channels to add count: when all the chosen ones are present or refused, Add stays
    // disabled.
    AddBtn->setEnabled(!Current.added.empty());
}
