/*
 * Shows an order plan as figures and sentences and hands it back with or without its favourite
 * lists. The constructor stores the full plan, fills the counts from it and lets favouritesText
 * word which of the reference's lists are taken and which are left. Plan() reads the tick box at
 * the moment it is called, so the caller asks for it after the dialog has been accepted.
 */
#include "ui/window/ApplyOrderDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/grid/CountTexts.h"
#include "ui/grid/Latin1.h"

namespace {

QLabel* count(unsigned n, QWidget* parent) {
    auto* label = new QLabel(QString::number(n), parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// List n "Name", list m "Other": the reference's lists as the user sees them, numbered from 1.
QString listNames(const TChannelDb& reference, const std::vector<uint8_t>& lists) {
    // The lists count from 0 inside and from 1 on screen: indexes 0 and 2, named News and Sport,
    // come out as 1 "News", 3 "Sport". The sum list + 1 is an int, so index 255 would read 256 and
    // not wrap to 0.
    QStringList names;
    for (uint8_t list : lists)
        names << QCoreApplication::translate("ApplyOrderDialog", "%1 \"%2\"")
                     .arg(list + 1)
                     .arg(nameToText(reference.FavListName(list)));
    return names.join(", ");
}

// What the box would do: the lists it takes over, and those it leaves because a member has no partner.
QString favouritesText(const OrderPlan& plan, const TChannelDb& reference) {
    std::vector<uint8_t> taken;
    for (const FavTakeOver& take : plan.favourites) taken.push_back(take.referenceList);
    // Nothing taken and nothing left means there was no list to judge. Nothing taken but some left
    // is the next case: lists exist, but none could be matched in full.
    if (taken.empty() && plan.favouritesLeft.empty())
        return QCoreApplication::translate("ApplyOrderDialog", "The reference has no favourite lists.");
    if (taken.empty())
        return QCoreApplication::translate("ApplyOrderDialog",
                                           "No list of the reference has partners for all its members.");
    const int takenCount = static_cast<int>(taken.size()),
              leftCount = static_cast<int>(plan.favouritesLeft.size());
    QString text =
        QCoreApplication::translate(
            "ApplyOrderDialog",
            "Taken over: list(s) %1; each replaces the open list of its number, or is added after the last.",
            nullptr, takenCount)
            .arg(listNames(reference, taken));
    if (!plan.favouritesLeft.empty())
        text += QCoreApplication::translate("ApplyOrderDialog",
                                            "\nLeft out, as a member has no partner here: list(s) %1.",
                                            nullptr, leftCount)
                    .arg(listNames(reference, plan.favouritesLeft));
    return text;
}

}  // namespace

// The reference is read while the dialog is being built and is not kept. The caller frees it
// before the dialog runs, so a later method must not need it.
ApplyOrderDialog::ApplyOrderDialog(OrderPlan plan, const QString& referenceName, unsigned openChannels,
                                   const TChannelDb& reference, QWidget* parent)
    : QDialog(parent), WithLists(std::move(plan)) {
    setWindowTitle(tr("Apply Order"));
    auto* layout = new QVBoxLayout(this);

    // The three values go into one arg call, which fills the places in a single pass, so a file
    // name that contains %2 stays as it is. The name is escaped because the text is shown as rich
    // text.
    auto* intro = new QLabel(tr("The channels take the order they have in <b>%1</b> (%2); the open list "
                                "has %3. Each view keeps the numbers it holds.")
                                 .arg(referenceName.toHtmlEscaped(), channelsText(reference.ChannelCount()),
                                      channelsText(openChannels)),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    MatchedLabel = count(WithLists.matched, this);
    NewLabel = count(WithLists.newChannels, this);
    GoneLabel = count(WithLists.goneChannels, this);
    form->addRow(tr("Matched, take the reference's order:"), MatchedLabel);
    form->addRow(tr("New, follow in their current order:"), NewLabel);
    form->addRow(tr("Gone, only in the reference:"), GoneLabel);
    layout->addLayout(form);

    FavouritesBox = new QCheckBox(tr("Take over the favourite lists whose members all match"), this);
    // The box starts unticked, so the favourite lists are left out unless asked for. With no list
    // to take over it is disabled, and Plan() drops them.
    FavouritesBox->setEnabled(!WithLists.favourites.empty());
    layout->addWidget(FavouritesBox);
    FavouritesLabel = new QLabel(favouritesText(WithLists, reference), this);
    FavouritesLabel->setWordWrap(true);
    FavouritesLabel->setContentsMargins(20, 0, 0, 0);
    layout->addWidget(FavouritesLabel);

    auto* buttons = new QDialogButtonBox(this);
    ApplyBtn = buttons->addButton(tr("Apply"), QDialogButtonBox::AcceptRole);
    CancelBtn = buttons->addButton(QDialogButtonBox::Cancel);
    ApplyBtn->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // A longer language's words widen the box and its wrapped lines take the height they need.
    setMinimumWidth(std::max(440, FavouritesBox->sizeHint().width() + layout->contentsMargins().left() +
                                      layout->contentsMargins().right()));
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

// Works on a copy, so WithLists keeps its lists and a later tick can bring them back. The rest of
// the plan passes through unchanged.
OrderPlan ApplyOrderDialog::Plan() const {
    OrderPlan plan = WithLists;
    if (!FavouritesBox->isChecked()) {
        plan.favourites.clear();
        plan.favouritesLeft.clear();
    }
    return plan;
}
