// The "Satellite Transponders" page: pick a satellite, name it, place it, and edit its transponder list
// under the DVB-S/DVB-S2 rules for modulation and FEC.
#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/grid/Latin1.h"
#include "ui/grid/NameEditing.h"
#include "ui/grid/RuleTexts.h"
#include "ui/window/VELOX9_Editor.h"

namespace {

bool isS2(unsigned system) { return system == SystemDvbS2Qpsk || system == SystemDvbS28psk; }

// The entry that grid row `row` shows, or a zeroed one.
TScanTpRec shownEntry(const TChannelDb& db, unsigned satellite, int row) {
    TScanTpRec entry{};
    if (row >= 1) db.GetScanTp(satellite, static_cast<unsigned>(row) - 1, &entry);
    return entry;
}

// "ASTRA 1  (19.2 E)": the name goes in as text, never as a format.
QString satelliteText(std::string_view name, int16_t position) {
    const std::string text = SatelliteListText(name, position);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A decimal number of degrees with "." or "," before the fraction and an optional sign.
bool parseDegrees(const QString& text, double& degrees) {
    static const QRegularExpression number("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$");
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch()) return false;
    bool ok = false;
    degrees = QString(trimmed).replace(',', '.').toDouble(&ok);
    return ok && std::isfinite(degrees);
}

}  // namespace

void TEditorForm::ConnectSatellitePage() {
    TransponderGrid->OnGetAlignment = [this](int r, int c, Qt::Alignment& a) {
        TransponderGridGetAlignment(r, c, a);
    };
    TransponderGrid->OnCanEditCell = [this](int r, int c, bool& can) {
        TransponderGridCanEditCell(r, c, can);
    };
    TransponderGrid->OnHasComboBox = [this](int c, int r, bool& has) {
        TransponderGridHasComboBox(c, r, has);
    };
    TransponderGrid->OnGetEditorType = [this](int c, int r, StringGrid::EditorType& e) {
        TransponderGridGetEditorType(c, r, e);
    };
    TransponderGrid->OnEditingDone = [this] { TransponderGridEditingDone(); };
    // Only a choice from the list selects; the box takes no typing.
    connect(SatComboBox2, &QComboBox::activated, this, [this](int entry) { SatComboBox2Select(entry); });
    connect(AddSatBtn, &QPushButton::clicked, this, [this] { AddSatBtnClick(); });
    connect(RenSatBtn, &QPushButton::clicked, this, [this] { RenSatBtnClick(); });
    connect(DegreeBtn, &QPushButton::clicked, this, [this] { DegreeBtnClick(); });
    connect(DeleteSatelliteTransponders1, &QAction::triggered, this,
            [this] { DeleteSatelliteTransponders1Click(); });
    connect(AddSatTransponder, &QAction::triggered, this, [this] { AddSatTransponderClick(); });
    ConnectScanImport();
    connect(AdvPopupMenu2, &QMenu::aboutToShow, this, [this] { UpdateTransponderCommands(); });
    connect(TransponderGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateTransponderCommands(); });
    connect(TransponderModel, &QAbstractItemModel::modelReset, this, [this] { UpdateTransponderCommands(); });
    UpdateTransponderCommands();
}

// Without a file or a satellite beyond the placeholder there is nothing to add to; a full list, or a
// satellite whose Id the entries cannot name, takes no entry; only a row that shows an entry is deleted.
void TEditorForm::UpdateTransponderCommands() {
    const unsigned s = SelectedSatellite();
    const bool onSatellite = Doc->FileLoaded && s >= 1 && s < Db.SatelliteCount();
    const int row = TransponderGrid->Row();
    DeleteSatelliteTransponders1->setEnabled(onSatellite && row >= 1 &&
                                             static_cast<unsigned>(row) <= Db.ScanTpCount(s));
    AddSatTransponder->setEnabled(onSatellite && Db.Satellites[s].Id <= 0x1FF &&
                                  Db.ScanTpCount(s) < TChannelDb::MaxScanTpsPerSatellite);
}

void TEditorForm::FillSatelliteCombos() {
    QStringList texts;
    for (unsigned i = 1; i < Db.SatelliteCount(); ++i) {
        TSatPosition position{};
        Db.GetSatellitePosition(i, &position);
        texts << satelliteText(Db.SatelliteName(i), position.Position);
    }
    // All items in one insertion each: a full table is 255 of them.
    SatComboBox2->clear();
    SatComboBox2->addItems(texts);
}

// The grid reads the satellite's entries when it paints them.
void TEditorForm::FillTransponderGrid(unsigned satellite) { TransponderModel->setSatellite(satellite); }

void TEditorForm::ClampScanTp(TScanTpRec& entry) { ::ClampScanTp(entry); }

void TEditorForm::SatComboBox2Select(int entry) {
    if (!Doc->FileLoaded || entry < 0 || static_cast<unsigned>(entry) + 1 >= Db.SatelliteCount()) return;
    FillTransponderGrid(static_cast<unsigned>(entry) + 1);
    ShowSatelliteFields(static_cast<unsigned>(entry) + 1);
}

void TEditorForm::TransponderGridGetAlignment(int, int, Qt::Alignment& align) {
    align = Qt::AlignHCenter | Qt::AlignBottom;
}

void TEditorForm::TransponderGridCanEditCell(int ARow, int ACol, bool& canEdit) {
    const unsigned s = SelectedSatellite();
    canEdit = Doc->FileLoaded && s >= 1 && s < Db.SatelliteCount() && ARow >= 1 &&
              static_cast<unsigned>(ARow) <= Db.ScanTpCount(s) && ACol >= 1;
}

void TEditorForm::TransponderGridHasComboBox(int ACol, int, bool& hasCombo) {
    hasCombo = ACol >= 4 && ACol <= 7;
}

void TEditorForm::TransponderGridGetEditorType(int ACol, int ARow, StringGrid::EditorType& editor) {
    StringGrid& grid = *TransponderGrid;
    const unsigned system = systemCode(shownEntry(Db, SelectedSatellite(), ARow));
    switch (ACol) {
        case 1:
        case 2:
            editor = StringGrid::edSpinEdit;
            grid.MinValue = static_cast<int>(ACol == 1 ? FrequencyLimitsMhz.min : SymbolRateLimits.min);
            grid.MaxValue = static_cast<int>(ACol == 1 ? FrequencyLimitsMhz.max : SymbolRateLimits.max);
            grid.SpinMaxLength = 5;
            return;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7: break;
        default: return;
    }
    editor = StringGrid::edComboList;
    grid.ClearComboString();
    switch (ACol) {
        case 3:
            grid.AddComboString(ruleText(PolarisationText(0)));
            grid.AddComboString(ruleText(PolarisationText(1)));
            break;
        case 4:
            grid.AddComboString(ruleText(StandardText(SystemDvbS)));
            grid.AddComboString(ruleText(StandardText(SystemDvbS2Qpsk)));
            break;
        case 5:
            grid.AddComboString(ruleText(ModulationText(SystemDvbS2Qpsk)));
            if (isS2(system)) grid.AddComboString(ruleText(ModulationText(SystemDvbS28psk)));
            break;
        case 6:
            for (const QString& text : allowedFecTexts(system)) grid.AddComboString(text);
            break;
        case 7:
            grid.AddComboString(ruleText(PilotText(0)));
            grid.AddComboString(ruleText(PilotText(1)));
            break;
    }
}

void TEditorForm::TransponderGridEditingDone() {
    StringGrid& grid = *TransponderGrid;
    const int row = grid.GetRealRow();
    const int col = grid.GetRealCol();
    const unsigned s = SelectedSatellite();
    if (!Doc->FileLoaded || s < 1 || s >= Db.SatelliteCount() || row < 1 ||
        static_cast<unsigned>(row) > Db.ScanTpCount(s))
        return;
    const unsigned entryIndex = static_cast<unsigned>(row) - 1;
    TScanTpRec before{};
    Db.GetScanTp(s, entryIndex, &before);
    TScanTpRec entry = before;

    const QString text = grid.EditorText();
    const std::string chosen = ruleBytes(text);
    const unsigned system = systemCode(entry);
    switch (col) {
        case 1: entry.FrequencyMhz = static_cast<uint16_t>(FrequencyLimitsMhz.clamp(grid.GetValue())); break;
        case 2: entry.SymbolRate = static_cast<uint16_t>(SymbolRateLimits.clamp(grid.GetValue())); break;
        case 3:
            if (chosen == PolarisationText(0)) setPolarisation(entry, 0);
            if (chosen == PolarisationText(1)) setPolarisation(entry, 1);
            break;
        case 4:
            // DVB-S has QPSK only; DVB-S2 keeps the modulation the row shows, and a row that shows none
            // keeps its code.
            if (chosen == StandardText(SystemDvbS))
                setSystemCode(entry, SystemDvbS);
            else if (const auto code = SystemOfTexts(chosen, ModulationText(system)))
                setSystemCode(entry, *code);
            break;
        case 5:
            // DVB-S has QPSK only, whatever was chosen.
            if (system == SystemDvbS) break;
            if (const auto code = SystemOfTexts(StandardText(SystemDvbS2Qpsk), chosen))
                setSystemCode(entry, *code);
            break;
        case 6:
            if (const auto code = FecOfText(chosen)) setFec(entry, *code);
            break;
        case 7:
            if (chosen == PilotText(0)) setPilot(entry, 0);
            if (chosen == PilotText(1)) setPilot(entry, 1);
            break;
        default: break;
    }
    ClampScanTp(entry);
    if (std::memcmp(&entry, &before, sizeof entry) != 0)
        Doc->Push(new EditScanTpCommand(*Doc, col, s, entryIndex, before, entry));
}

// Only the current row counts, even when a range of rows is selected.
void TEditorForm::DeleteSatelliteTransponders1Click() {
    const unsigned s = SelectedSatellite();
    if (!Doc->FileLoaded || s < 1 || s >= Db.SatelliteCount()) return;
    const int row = TransponderGrid->Row();
    if (row < 1 || static_cast<unsigned>(row) > Db.ScanTpCount(s)) return;
    Doc->Push(new DeleteScanTpCommand(*Doc, s, static_cast<unsigned>(row) - 1));
}

void TEditorForm::AddSatTransponderClick() {
    const unsigned s = SelectedSatellite();
    if (!Doc->FileLoaded || s < 1 || s >= Db.SatelliteCount()) return;
    // A new entry names its satellite by the low 9 bits of the Id; a wider Id would hand the entry to
    // another satellite's list, or to none.
    if (Db.Satellites[s].Id > 0x1FF) return;
    if (Db.ScanTpCount(s) >= TChannelDb::MaxScanTpsPerSatellite) return;  // the list is full
    const std::vector<TScanTpRec> before = ScanTpList(s);
    Doc->Push(new AddScanTpCommand(*Doc, s));
    SelectNewTransponder(before, s);
}

void TEditorForm::AddSatBtnClick() {
    if (!Doc->FileLoaded || SatNameEdit->text().isEmpty() || holdsOnlyRefusedTyping(SatNameEdit)) return;
    const QByteArray name = textToName(SatNameEdit->text(), SatelliteNameLength);
    if (name.isEmpty()) return;
    // A full table, or no Id left to give: the name stays for another try.
    if (Db.Satellites.empty() || Db.SatelliteCount() >= MaxSatellites || Db.NewSatelliteId() < 0) {
        const QString why =
            Db.SatelliteCount() >= MaxSatellites
                ? QString("the channel list already holds %1 satellites, as many as the receiver keeps")
                      .arg(MaxSatellites - 1)
                : QString("the channel list has no free satellite number left");
        Prompt->ShowMessage("Add  Satellite",
                            QString("\"%1\" cannot be added: %2. Rename a satellite you do not use "
                                    "instead.")
                                .arg(SatNameEdit->text(), why));
        return;
    }
    const unsigned shown = SelectedSatellite();
    Doc->Push(new AddSatelliteCommand(*Doc, name, shown < Db.SatelliteCount() ? Db.Satellites[shown].Id : 0));
    SatNameEdit->clear();
}

void TEditorForm::RenSatBtnClick() {
    const unsigned s = SelectedSatellite();
    if (!Doc->FileLoaded || s < 1 || s >= Db.SatelliteCount() || SatNameEdit->text().isEmpty() ||
        holdsOnlyRefusedTyping(SatNameEdit))
        return;
    const QByteArray name = textToName(SatNameEdit->text(), SatelliteNameLength);
    if (name.isEmpty()) return;
    Doc->Push(new RenameSatelliteCommand(*Doc, s, name));
    SatNameEdit->clear();
}

// The position is refused, with the satellite unchanged, when it is no number or lies beyond 180.0
// degrees: the 16-bit field would otherwise wrap a far east position into a west one.
void TEditorForm::DegreeBtnClick() {
    const unsigned s = SelectedSatellite();
    if (!Doc->FileLoaded || s < 1 || s >= Db.SatelliteCount()) return;
    const QString typed = DegreeEdit->text();
    double degrees = 0;
    if (!parseDegrees(typed, degrees)) {
        Prompt->ShowMessage(
            "Change",
            "\"" + typed +
                "\" is not a number of degrees.\n\nType the orbital position as a number such as 19.2 "
                "(with \".\" or \",\" before the tenths) and choose E or W beside it. The satellite is "
                "unchanged.");
        return;
    }
    const double tenths = std::fabs(degrees * 10.0);
    if (tenths > MaxPositionTenths) {
        Prompt->ShowMessage(
            "Change", "\"" + typed +
                          "\" degrees is beyond the largest orbital position, 180.0 east or west.\n\nThe "
                          "satellite is unchanged.");
        return;
    }
    const int magnitude = static_cast<int>(std::trunc(tenths));
    const TSatPosition position{
        static_cast<int16_t>(SatDegreeComboBox->currentIndex() == 0 ? magnitude : -magnitude), 0};
    Doc->Push(new SetPositionCommand(*Doc, s, position));
}
