// The "Satellite Transponders" page: pick a satellite, name it, place it, and edit its transponder list
// under the DVB-S/DVB-S2 rules for modulation and FEC.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "Latin1.h"
#include "VELOX9_Editor.h"

namespace {

// The limits serve the spin editor, the commit handler and ClampScanTp() alike. The frequency and
// symbol rate limits have to stay within 65535, since clamped values are cast to the entry's
// uint16_t fields.
constexpr int MinFrequencyMhz = 925;
constexpr int MaxFrequencyMhz = 13875;
constexpr int MinSymbolRate = 1000;
constexpr int MaxSymbolRate = 45000;
// Tenths of a degree, so 180.0 degrees is 1800; either sign of it fits the int16_t position.
constexpr int MaxTenthsOfDegree = 1800;

// System codes of a scan transponder.
constexpr unsigned SysS2Qpsk = 0;
constexpr unsigned SysS28psk = 1;
constexpr unsigned SysS = 2;

constexpr unsigned FecThreeQuarters = 2;
constexpr unsigned FecAuto = 10;

// FEC code n has the text FecTexts[n].
const QStringList& fecTexts() {
    // The position in the list is the stored code, and the commit handler turns a text back into
    // its code with indexOf(), so the order must not change and each text must be unique.
    static const QStringList texts{"1/2", "2/3", "3/4", "3/5",  "4/5", "5/6",
                                   "6/7", "7/8", "8/9", "9/10", "Auto"};
    return texts;
}

// The FEC codes each system allows, in the order the editor offers them.
const std::vector<unsigned>& allowedFecs(unsigned system) {
    // Each list must hold the code ClampScanTp() falls back on: FecThreeQuarters (2) for the two
    // S2 lists and FecAuto (10) for the DVB-S list. Otherwise the correction itself would store a
    // code that is not allowed.
    static const std::vector<unsigned> s2Qpsk{0, 1, 2, 3, 4, 5, 8, 9};
    static const std::vector<unsigned> s28psk{1, 2, 3, 5, 8, 9};
    static const std::vector<unsigned> s{0, 1, 2, 5, 7, 10};
    static const std::vector<unsigned> none;
    switch (system) {
        case SysS2Qpsk: return s2Qpsk;
        case SysS28psk: return s28psk;
        case SysS: return s;
        default: return none;
    }
}

QString standardText(unsigned system) {
    switch (system) {
        case SysS2Qpsk:
        case SysS28psk: return "DVB-S2";
        case SysS: return "DVB-S";
        default: return {};
    }
}

QString modulationText(unsigned system) {
    switch (system) {
        case SysS2Qpsk:
        case SysS: return "QPSK";
        case SysS28psk: return "8PSK";
        default: return {};
    }
}

// The system code that the Standard and Modulation texts of a row name, or -1.
int systemOfTexts(const QString& standard, const QString& modulation) {
    // DVB-S is settled before the modulation is looked at, so an empty or other modulation text
    // beside it still gives SysS.
    if (standard == "DVB-S") return SysS;
    if (standard != "DVB-S2") return -1;
    if (modulation == "QPSK") return SysS2Qpsk;
    if (modulation == "8PSK") return SysS28psk;
    return -1;
}

// "ASTRA 1  (19.2 E)": the name goes in as text, never as a format.
QString satelliteText(std::string_view name, int16_t position) {
    const int p = position;  // on 32 bits, so -32768 has a positive magnitude too
    const int magnitude = p < 0 ? -p : p;
    // The digits come from integer division, with no rounding: -75 gives "7.5 W". The sign is
    // taken from p, so -5 still shows as "0.5 W" although its whole part is 0.
    return nameToText(name) + "  (" + QString::number(magnitude / 10) + "." +
           QString::number(magnitude % 10) + (p < 0 ? " W)" : " E)");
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

// The grid's callbacks do not agree on argument order: alignment and edit permission pass row
// before column, while the combo hint and editor type pass column before row. Both are ints, so a
// swap would compile unnoticed.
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
}

void TEditorForm::FillSatelliteCombos() {
    SatComboBox->clear();
    SatComboBox2->clear();
    // Index 0 is the placeholder and is skipped, so box entry n stands for satellite n + 1. Both
    // boxes were emptied first, which loses the current entry; callers that want it kept must save
    // and restore it.
    for (unsigned i = 1; i < Db.SatelliteCount(); ++i) {
        TSatPosition position{};
        Db.GetSatellitePosition(i, &position);
        const QString text = satelliteText(Db.SatelliteName(i), position.Position);
        SatComboBox->addItem(text);
        SatComboBox2->addItem(text);
    }
}

void TEditorForm::FillTransponderGrid(unsigned satellite) {
    // The placeholder is never listed, so its entries are never shown either.
    const unsigned n = satellite >= 1 ? Db.ScanTpCount(satellite) : 0;
    TransponderGrid->BeginUpdate();
    if (n == 0) {
        // An empty list still shows one blank row under the titles. ClearNormalCells() starts at
        // column 1, so a row number left in column 0 has to be removed separately.
        TransponderGrid->SetRowCount(2);
        TransponderGrid->ClearNormalCells();
        TransponderGrid->SetCellEx(0, 1, QString());
    } else {
        TransponderGrid->SetRowCount(static_cast<int>(n) + 1);
        TransponderGrid->ClearNormalCells();
        for (unsigned e = 0; e < n; ++e) {
            TScanTpRec entry{};
            Db.GetScanTp(satellite, e, &entry);
            const int row = static_cast<int>(e) + 1;
            TransponderGrid->SetCellEx(0, row, QString::number(row));
            ShowTransponderRow(row, entry);
        }
    }
    TransponderGrid->EndUpdate();
}

// A code without a text shows an empty cell, also when the row is redrawn after an edit, so the row
// never keeps a text that the entry does not hold.
void TEditorForm::ShowTransponderRow(int row, const TScanTpRec& entry) {
    const unsigned system = systemCode(entry);
    const unsigned fecCode = fec(entry);
    TransponderGrid->SetCellEx(1, row, QString::number(entry.FrequencyMhz));
    TransponderGrid->SetCellEx(2, row, QString::number(entry.SymbolRate));
    TransponderGrid->SetCellEx(3, row, polarisation(entry) == 0 ? "H" : "V");
    TransponderGrid->SetCellEx(4, row, standardText(system));
    TransponderGrid->SetCellEx(5, row, modulationText(system));
    TransponderGrid->SetCellEx(6, row, fecCode < fecTexts().size() ? fecTexts()[fecCode] : QString());
    TransponderGrid->SetCellEx(7, row, pilot(entry) ? "On" : "Off");
}

// Brings an entry within the limits and gives it a FEC its system allows. 8PSK with FEC code 0
// (1/2) is changed to 3/4, and DVB-S with code 8 (8/9) to Auto. Auto on a DVB-S2 entry becomes
// 3/4, as neither S2 list holds it.
void TEditorForm::ClampScanTp(TScanTpRec& entry) {
    entry.FrequencyMhz =
        static_cast<uint16_t>(std::clamp<int>(entry.FrequencyMhz, MinFrequencyMhz, MaxFrequencyMhz));
    entry.SymbolRate = static_cast<uint16_t>(std::clamp<int>(entry.SymbolRate, MinSymbolRate, MaxSymbolRate));
    const unsigned system = systemCode(entry);
    const unsigned fecCode = fec(entry);
    const auto& allowed = allowedFecs(system);
    // Codes without a text, and systems without a list, are left as they are.
    if (allowed.empty() || fecCode > FecAuto) return;
    if (std::find(allowed.begin(), allowed.end(), fecCode) == allowed.end())
        setFec(entry, system == SysS ? FecAuto : FecThreeQuarters);
}

void TEditorForm::SatComboBox2Select(int entry) {
    if (!FileLoaded || entry < 0 || static_cast<unsigned>(entry) + 1 >= Db.SatelliteCount()) return;
    FillTransponderGrid(static_cast<unsigned>(entry) + 1);
    ShowSatelliteFields(static_cast<unsigned>(entry) + 1);
}

void TEditorForm::TransponderGridGetAlignment(int, int, Qt::Alignment& align) {
    align = Qt::AlignHCenter | Qt::AlignBottom;
}

// The row test uses the stored entry count, not the grid's rows, so the blank row of an empty list
// cannot be edited. Column 0 is refused because it only shows the row number.
void TEditorForm::TransponderGridCanEditCell(int ARow, int ACol, bool& canEdit) {
    const unsigned s = SelectedSatellite();
    canEdit = FileLoaded && s >= 1 && s < Db.SatelliteCount() && ARow >= 1 &&
              static_cast<unsigned>(ARow) <= Db.ScanTpCount(s) && ACol >= 1;
}

void TEditorForm::TransponderGridHasComboBox(int ACol, int, bool& hasCombo) {
    hasCombo = ACol >= 4 && ACol <= 7;
}

// Runs when an editor is about to open. Besides the type it leaves the limits or the list on the
// grid, which copies them as soon as this returns, so they must be set here for the cell being
// opened.
void TEditorForm::TransponderGridGetEditorType(int ACol, int ARow, StringGrid::EditorType& editor) {
    StringGrid& grid = *TransponderGrid;
    switch (ACol) {
        case 1:
        case 2:
            editor = StringGrid::edSpinEdit;
            grid.MinValue = ACol == 1 ? MinFrequencyMhz : MinSymbolRate;
            grid.MaxValue = ACol == 1 ? MaxFrequencyMhz : MaxSymbolRate;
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
    // The grid keeps its list between editors, so without this the choices of the previous cell
    // would remain.
    grid.ClearComboString();
    switch (ACol) {
        case 3:
            grid.AddComboString("H");
            grid.AddComboString("V");
            break;
        case 4:
            grid.AddComboString("DVB-S");
            grid.AddComboString("DVB-S2");
            break;
        case 5:
            grid.AddComboString("QPSK");
            if (grid.GetCellEx(4, ARow) == "DVB-S2") grid.AddComboString("8PSK");
            break;
        case 6: {
            // The texts shown in the row decide which codes are offered. A row whose texts name no
            // system gets an empty list.
            const int system = systemOfTexts(grid.GetCellEx(4, ARow), grid.GetCellEx(5, ARow));
            if (system >= 0)
                for (unsigned code : allowedFecs(static_cast<unsigned>(system)))
                    grid.AddComboString(fecTexts()[code]);
            break;
        }
        case 7:
            grid.AddComboString("Off");
            grid.AddComboString("On");
            break;
    }
}

// Takes over one committed edit: reads the stored entry, changes the field of the edited column,
// corrects the whole entry, writes it back and redraws the row from it. The grid makes the edited
// cell current before calling, so the current row and column identify it.
void TEditorForm::TransponderGridEditingDone() {
    StringGrid& grid = *TransponderGrid;
    const int row = grid.GetRealRow();
    const int col = grid.GetRealCol();
    const unsigned s = SelectedSatellite();
    if (!FileLoaded || s < 1 || s >= Db.SatelliteCount() || row < 1 ||
        static_cast<unsigned>(row) > Db.ScanTpCount(s))
        return;
    const unsigned entryIndex = static_cast<unsigned>(row) - 1;
    TScanTpRec entry{};
    Db.GetScanTp(s, entryIndex, &entry);

    const QString text = grid.EditorText();
    switch (col) {
        case 1:
            entry.FrequencyMhz =
                static_cast<uint16_t>(std::clamp(grid.GetValue(), MinFrequencyMhz, MaxFrequencyMhz));
            break;
        case 2:
            entry.SymbolRate =
                static_cast<uint16_t>(std::clamp(grid.GetValue(), MinSymbolRate, MaxSymbolRate));
            break;
        case 3:
            if (text == "H") setPolarisation(entry, 0);
            if (text == "V") setPolarisation(entry, 1);
            break;
        case 4:
            if (text == "DVB-S") {
                // This also fixes the modulation, as SysS shows QPSK. Going back to DVB-S2
                // therefore finds QPSK in the row and picks SysS2Qpsk, even if the row was 8PSK
                // earlier.
                setSystemCode(entry, SysS);
            } else if (text == "DVB-S2") {
                // DVB-S2 keeps the modulation the row shows; a row without one keeps its code.
                const int system = systemOfTexts(text, grid.GetCellEx(5, row));
                if (system >= 0) setSystemCode(entry, static_cast<unsigned>(system));
            }
            break;
        case 5:
            // DVB-S has QPSK only, whatever was chosen.
            if (grid.GetCellEx(4, row) == "DVB-S")
                setSystemCode(entry, SysS);
            else if (text == "QPSK")
                setSystemCode(entry, SysS2Qpsk);
            else if (text == "8PSK")
                setSystemCode(entry, SysS28psk);
            break;
        case 6: {
            const qsizetype code = fecTexts().indexOf(text);
            if (code >= 0) setFec(entry, static_cast<unsigned>(code));
            break;
        }
        case 7:
            if (text == "Off") setPilot(entry, 0);
            if (text == "On") setPilot(entry, 1);
            break;
        default: break;
    }
    // Correcting comes after the switch, since a new system can rule out the old FEC: an 8PSK
    // entry with 9/10 switched to DVB-S ends with Auto. Redrawing the whole row then shows the
    // changes in the other columns too.
    ClampScanTp(entry);
    Db.PutScanTp(s, entryIndex, &entry);
    ShowTransponderRow(row, entry);
}

// Only the current row counts, even when a range of rows is selected.
void TEditorForm::DeleteSatelliteTransponders1Click() {
    const unsigned s = SelectedSatellite();
    if (!FileLoaded || s < 1 || s >= Db.SatelliteCount()) return;
    const int row = TransponderGrid->Row();
    if (row < 1 || static_cast<unsigned>(row) > Db.ScanTpCount(s)) return;
    Db.DeleteScanTp(s, static_cast<unsigned>(row) - 1);
    FillTransponderGrid(s);
    // The entry after the deleted one moves into its row, so the same row is made current again.
    // With three entries, deleting row 3 leaves RowCount() at 3 and goes to row 2; deleting the
    // only entry goes to the blank row 1.
    TransponderGrid->SetRow(std::min(row, TransponderGrid->RowCount() - 1));
}

void TEditorForm::AddSatTransponderClick() {
    const unsigned s = SelectedSatellite();
    if (!FileLoaded || s < 1 || s >= Db.SatelliteCount()) return;
    // A new entry names its satellite by the low 9 bits of the Id; a wider Id would hand the entry to
    // another satellite's list, or to none.
    if (Db.Satellites[s].Id > 0x1FF) return;
    // Taken before the entry is added, so that SelectNewTransponder() gets the list without it.
    const std::vector<TScanTpRec> before = ScanTpList(s);
    if (Db.AddScanTp(s) != 0) return;  // the list is full
    FillTransponderGrid(s);
    SelectNewTransponder(before, s);
}

void TEditorForm::AddSatBtnClick() {
    if (!FileLoaded || SatNameEdit->text().isEmpty()) return;
    const QByteArray name = textToName(SatNameEdit->text(), 24);
    if (name.isEmpty()) return;
    const int added = Db.AddSatellite(name.constData());
    if (added < 0) {  // the table is full; the name stays for another try
        const QString why =
            Db.SatelliteCount() >= MaxSatellites
                ? QString("the channel list already holds %1 satellites, as many as the receiver keeps")
                      .arg(MaxSatellites - 1)
                : QString("the channel list has no free satellite number left");
        // Passing both texts to one arg() call fills the places in a single pass, so a typed name
        // containing "%2" is shown as it is.
        ShowMessage("Add  Satellite", QString("\"%1\" cannot be added: %2. Rename a satellite you do not use "
                                              "instead.")
                                          .arg(SatNameEdit->text(), why));
        return;
    }
    FillSatelliteCombos();
    // setCurrentIndex() does not emit activated(), so the grid and the fields are filled by hand.
    // The satellite at index added is box entry added - 1; a result of 0 falls back to the first
    // satellite.
    SatComboBox2->setCurrentIndex(added >= 1 ? added - 1 : 0);
    FillTransponderGrid(added >= 1 ? static_cast<unsigned>(added) : 1);
    ShowSatelliteFields(added >= 1 ? static_cast<unsigned>(added) : 1);
    SatNameEdit->clear();
}

void TEditorForm::RenSatBtnClick() {
    const unsigned s = SelectedSatellite();
    if (!FileLoaded || s < 1 || s >= Db.SatelliteCount() || SatNameEdit->text().isEmpty()) return;
    const QByteArray name = textToName(SatNameEdit->text(), 24);
    if (name.isEmpty()) return;
    // The refill empties the box, so the entry is noted before it and set again after it.
    const int entry = SatComboBox2->currentIndex();
    Db.RenameSatellite(s, name.constData());
    FillSatelliteCombos();
    SatComboBox2->setCurrentIndex(entry);
    SatNameEdit->clear();
}

// The position is refused, with the satellite unchanged, when it is no number or lies beyond 180.0
// degrees: the 16-bit field would otherwise wrap a far east position into a west one.
void TEditorForm::DegreeBtnClick() {
    const unsigned s = SelectedSatellite();
    if (!FileLoaded || s < 1 || s >= Db.SatelliteCount()) return;
    const QString typed = DegreeEdit->text();
    double degrees = 0;
    if (!parseDegrees(typed, degrees)) {
        ShowMessage(
            "Change",
            "\"" + typed +
                "\" is not a number of degrees.\n\nType the orbital position as a number such as 19.2 "
                "(with \".\" or \",\" before the tenths) and choose E or W beside it. The satellite is "
                "unchanged.");
        return;
    }
    const double tenths = std::fabs(degrees * 10.0);
    // The limit is tested before the fraction is cut, so 180.05 gives 1800.5 and is refused rather
    // than stored as 180.0.
    if (tenths > MaxTenthsOfDegree) {
        ShowMessage("Change",
                    "\"" + typed +
                        "\" degrees is beyond the largest orbital position, 180.0 east or west.\n\nThe "
                        "satellite is unchanged.");
        return;
    }
    // Digits beyond the tenths are cut, not rounded: 19.27 gives 192.
    const int magnitude = static_cast<int>(std::trunc(tenths));
    // Entry 0 of the box is east and stays positive; west is stored negative, so 7.5 W becomes
    // -75, the form satelliteText() reads.
    const TSatPosition position{
        static_cast<int16_t>(SatDegreeComboBox->currentIndex() == 0 ? magnitude : -magnitude), 0};
    const int entry = SatComboBox2->currentIndex();
    Db.SetSatellitePosition(s, &position);
    FillSatelliteCombos();
    SatComboBox2->setCurrentIndex(entry);
}
