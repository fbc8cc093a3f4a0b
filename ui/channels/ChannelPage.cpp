// The "Channels" page: one view of the channels (TV, radio or one favourite list) with the tuning data of
// each channel's transponder, edited in place, ticked into favourite lists, deleted and moved.
#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "ui/channels/VELOX9_MoveTo.h"
#include "ui/grid/Latin1.h"
#include "ui/grid/RuleTexts.h"
#include "ui/window/VELOX9_Editor.h"

namespace {

using namespace channelcol;

// A mode the receiver does not define still gets working buttons: the first TV and radio kinds.
uint8_t tvKind(uint8_t mode) { return TvViewOfMode(mode).value_or(ViewTv); }
uint8_t radioKind(uint8_t mode) { return RadioViewOfMode(mode).value_or(ViewRadio); }

struct SpinRange {
    int min, max;
};

bool isSpinColumn(int col) {
    return col == Frequency || col == SymbolRate || (col >= Ca && col <= ServiceId);
}

SpinRange spinRange(int col) {
    switch (col) {
        case Frequency: return {int(FrequencyLimitsMhz.min), int(FrequencyLimitsMhz.max)};
        case SymbolRate: return {int(SymbolRateLimits.min), int(SymbolRateLimits.max)};
        default: return {0, 65535};  // a 16-bit field
    }
}

const char* columnTitle(int col) {
    switch (col) {
        case Frequency: return "Frequency";
        case SymbolRate: return "Symbol Rate";
        case Ca: return "CA";
        case VideoPid: return "Video PID";
        case AudioPid: return "Audio PID";
        case Ac3Pid: return "AC-3 PID";
        case TtxPid: return "TTX PID";
        case PcrPid: return "PCR PID";
        case PmtPid: return "PMT PID";
        default: return "Service ID";
    }
}

// Rebuilds the view that ViewKind and the favourite box name. No list selected gives an empty favourite
// view: list MaxFavLists never exists.
void selectShownView(TChannelDb& db, uint8_t kind, int favList) {
    if (kind == ViewFavourite)
        db.SelectView(ViewFavourite, static_cast<uint8_t>(favList >= 0 ? favList : MaxFavLists));
    else
        db.SelectView(kind, 0);
}

}  // namespace

void TEditorForm::ConnectChannelPage() {
    ChannelGrid->OnGetAlignment = [this](int r, int c, Qt::Alignment& a) {
        ChannelGridGetAlignment(r, c, a);
    };
    ChannelGrid->OnCanEditCell = [this](int r, int c, bool& can) { ChannelGridCanEditCell(r, c, can); };
    ChannelGrid->OnGetEditorType = [this](int c, int r, StringGrid::EditorType& e) {
        ChannelGridGetEditorType(c, r, e);
    };
    ChannelGrid->OnHasComboBox = [this](int c, int r, bool& has) { ChannelGridHasComboBox(c, r, has); };
    ChannelGrid->OnEditingDone = [this] { ChannelGridEditingDone(); };
    ChannelGrid->OnCheckBoxClick = [this](int c, int r, bool state) {
        ChannelGridCheckBoxClick(c, r, state);
    };
    ChannelGrid->OnRowMoved = [this](int from, int to) { ChannelGridRowDragged(from, to); };
    ChannelGrid->OnRowsMoved = [this](const QList<int>& rows, int before) {
        ChannelGridRowsMoved(rows, before);
    };
    // The grid's own row deletion goes through the model like "Delete Channel", so no row is lost unseen.
    ChannelGrid->OnDeleteKey = [this] { DeleteChannel1Click(); };
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(FavRadioBtn, &QRadioButton::clicked, this, [this] { FavRadioBtnClick(); });
    connect(FavComboBox, &QComboBox::currentIndexChanged, this, [this] { FavComboBoxChange(); });
    connect(DeleteChannel1, &QAction::triggered, this, [this] { DeleteChannel1Click(); });
    connect(MoveChannelPop, &QAction::triggered, this, [this] { MoveChannelPopClick(); });
    ConnectChannelRows();
}

// The grid reads its rows from the view when it paints them; a refill is a new view and boxes of the
// selected list.
void TEditorForm::FillChannelGrid() {
    // Another view shows in its own order: a sort was of the rows that were shown.
    if (ChannelModel->setView(ViewKind, ViewKind == ViewFavourite ? SelectedFavList() : -1))
        ChannelGrid->ClearSort();
    selectShownView(Db, ViewKind, SelectedFavList());
    if (ViewKind == ViewFavourite)
        ChannelGrid->HideColumn(Favorite);
    else
        ChannelGrid->UnHideColumn(Favorite);
    ChannelModel->setFavList(SelectedFavList());
    ChannelModel->viewChanged();
}

void TEditorForm::RadioButton1Click() {
    if (!Doc->FileLoaded || IsTvView(ViewKind)) return;
    ViewKind = tvKind(Db.ListMode());
    RadioButton1->setChecked(true);
    FillChannelGrid();
}

void TEditorForm::RadioButton2Click() {
    if (!Doc->FileLoaded || IsRadioView(ViewKind)) return;
    ViewKind = radioKind(Db.ListMode());
    RadioButton2->setChecked(true);
    FillChannelGrid();
}

void TEditorForm::FavRadioBtnClick() {
    if (!Doc->FileLoaded || ViewKind == ViewFavourite) return;
    ViewKind = ViewFavourite;
    FavRadioBtn->setChecked(true);
    FillChannelGrid();
}

// The check boxes of every view follow the selected list; the favourite view also shows it.
void TEditorForm::FavComboBoxChange() {
    if (!Doc->FileLoaded) return;
    if (ViewKind == ViewFavourite)
        FillChannelGrid();
    else
        ChannelModel->setFavList(SelectedFavList());
}

void TEditorForm::ChannelGridGetAlignment(int, int, Qt::Alignment& align) {
    align = Qt::AlignHCenter | Qt::AlignBottom;
}

void TEditorForm::ChannelGridCanEditCell(int ARow, int ACol, bool& canEdit) {
    canEdit = false;
    if (!Doc->FileLoaded || ARow < 1 || ACol <= Ch || ACol == Tp || ACol >= Count) return;
    const int channel = ChannelModel->channelAt(ARow);
    if (channel < 0) return;
    if (ACol >= Frequency && ACol <= Polarisation)
        canEdit = Db.ChannelTransponder(static_cast<uint16_t>(channel)) < Db.TransponderCount();
    else
        canEdit = true;
}

void TEditorForm::ChannelGridGetEditorType(int ACol, int, StringGrid::EditorType& editor) {
    ChannelGrid->MaxEditLength = 0;
    if (ACol == Name) {
        ChannelGrid->MaxEditLength = ChannelNameLength;
        editor = StringGrid::edNormal;
    } else if (isSpinColumn(ACol)) {
        const SpinRange range = spinRange(ACol);
        ChannelGrid->MinValue = range.min;
        ChannelGrid->MaxValue = range.max;
        ChannelGrid->SpinMaxLength = 5;
        editor = StringGrid::edSpinEdit;
    } else if (ACol == Polarisation) {
        ChannelGrid->ClearComboString();
        ChannelGrid->AddComboString(ruleText(PolarisationText(0)));
        ChannelGrid->AddComboString(ruleText(PolarisationText(1)));
        editor = StringGrid::edComboList;
    }
}

void TEditorForm::ChannelGridHasComboBox(int ACol, int ARow, bool& hasCombo) {
    // The arrow shows only where the list can open: rows of a loaded view.
    hasCombo = ACol == Polarisation && Doc->FileLoaded && ChannelModel->channelAt(ARow) >= 0;
}

// The edit becomes a step on the document's history; the grid repaints what the step touched.
void TEditorForm::ChannelGridEditingDone() {
    if (!Doc->FileLoaded) return;
    const int col = ChannelGrid->GetRealCol();
    const int channel = ChannelModel->channelAt(ChannelGrid->GetRealRow());
    if (channel < 0) return;
    TChannelRec rec{};
    Db.GetChannel(channel, &rec);
    const unsigned tp = tpIndex(rec);
    const bool onTransponder = tp < Db.TransponderCount();
    const QString text = ChannelGrid->EditorText();

    // Typed text goes into messages in one substitution, so a "%1" in it is never taken as a placeholder.
    int value = 0;
    if (isSpinColumn(col)) {
        bool ok = false;
        value = text.trimmed().toInt(&ok, 10);
        if (!ok) {
            const SpinRange range = spinRange(col);
            Prompt->ShowMessage(
                "Channels",
                QString("\"%1\" is not a number. %2 takes a whole number from %3 to %4; the "
                        "channel is unchanged.")
                    .arg(text, columnTitle(col), QString::number(range.min), QString::number(range.max)));
            return;
        }
        value = std::clamp(value, spinRange(col).min, spinRange(col).max);
    }

    const auto c = static_cast<uint16_t>(channel);
    if (col >= Frequency && col <= Polarisation) {
        if (!onTransponder) return;
        TTransponderRec before{};
        Db.GetTransponder(static_cast<int>(tp), &before);
        TTransponderRec after = before;
        if (col == Frequency)
            after.FrequencyKhz = static_cast<uint32_t>(value) * 1000u;
        else if (col == SymbolRate)
            after.SymbolRate = static_cast<uint16_t>(value);
        else
            setVertical(after, ruleBytes(text) != PolarisationText(0));
        if (std::memcmp(&before, &after, sizeof before) != 0)
            Doc->Push(new EditTransponderCommand(*Doc, ShownView(), col, c, static_cast<uint16_t>(tp), before,
                                                 after));
        return;
    }
    TChannelRec after = rec;
    if (col == Name) {
        const QByteArray name = textToName(text, ChannelNameLength);
        std::memset(after.Name, 0, sizeof after.Name);
        std::memcpy(after.Name, name.constData(), static_cast<std::size_t>(name.size()));
    } else if (col >= Ca && col <= ServiceId) {
        setChannelField(after, col, static_cast<uint16_t>(value));
    } else {
        return;
    }
    if (std::memcmp(&rec, &after, sizeof rec) == 0) return;
    // The document's current-channel copy stays true when the receiver's current channel is the one edited.
    const bool current = Doc->CurrentChannel() == channel;
    Doc->Push(new EditChannelCommand(*Doc, ShownView(), col, c, rec, after, current));
}

// The box shows what the list holds afterwards: a full list or no selected list leaves it clear. The box
// of one of several highlighted rows acts on all of them.
void TEditorForm::ChannelGridCheckBoxClick(int ACol, int ARow, bool State) {
    if (!Doc->FileLoaded || ACol != Favorite || ARow < 1) return;
    const int channel = ChannelModel->channelAt(ARow);
    if (channel < 0) return;
    const int list = SelectedFavList();
    if (list < 0) return;
    const auto l = static_cast<uint8_t>(list);
    const QList<int> rows = ChannelGrid->SelectedRows();
    if (rows.size() > 1 && rows.contains(ARow)) {
        TickChannelRows(l, rows, State);
        return;
    }
    const auto c = static_cast<uint16_t>(channel);
    if (State == (Db.IsInFav(l, c) != 0)) return;
    if (State && Db.FavCount(l) >= MaxFavSlots) {
        Prompt->ShowMessage("Favorite",
                            QString("\"%1\" already holds %2 channels, as many as a list can. Remove one "
                                    "from it before you add another.")
                                .arg(FavComboBox->itemText(list), QString::number(MaxFavSlots)));
        return;
    }
    Doc->Push(new ToggleFavouriteCommand(*Doc, ShownView(), l, c, State));
}

void TEditorForm::ChannelGridRowMoved(int FromIndex, int ToIndex) {
    if (!Doc->FileLoaded) return;
    const int count = static_cast<int>(Db.ViewCount());
    if (count < 2 || FromIndex < 1 || ToIndex < 1 || FromIndex > count || ToIndex > count) return;
    if (FromIndex == ToIndex) {
        ChannelGrid->SetRow(ChannelModel->rowNear(static_cast<unsigned>(ToIndex)));  // the row stays current
        return;
    }
    Doc->Push(new MoveChannelCommand(*Doc, ShownView(), static_cast<uint32_t>(FromIndex),
                                     static_cast<uint32_t>(ToIndex)));
}

// Every highlighted channel goes in one step; the first row of the view they stood in is shown after.
void TEditorForm::DeleteChannel1Click() {
    if (!Doc->FileLoaded || Db.ViewCount() == 0) return;
    std::vector<uint16_t> channels;
    unsigned firstViewRow = 0;
    for (int row : PickedChannelRows()) {
        channels.push_back(static_cast<uint16_t>(ChannelModel->channelAt(row)));
        const unsigned viewRow = ChannelModel->viewRowAt(row);
        if (firstViewRow == 0 || viewRow < firstViewRow) firstViewRow = viewRow;
    }
    if (channels.empty()) return;
    Doc->Push(new DeleteChannelCommand(*Doc, ShownView(), std::move(channels), firstViewRow));
}

void TEditorForm::MoveChannelPopClick() {
    if (!Doc->FileLoaded || Db.ViewCount() == 0) return;
    MoveToForm->show();
    MoveToForm->raise();
    MoveToForm->activateWindow();
}
