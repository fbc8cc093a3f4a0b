// The transponder grid's columns: each one's title, width, tip, editor, limits, what it shows of an entry,
// what an edit sets, the step's name and the export's column, in one row of one table that the grid's
// titles, widths and tips, its model, its page's editors and edits and the steps' names all follow.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "model/ReceiverRules.h"
#include "model/Records.h"
#include "ui/grid/RuleTexts.h"

namespace tpcol {
enum : int { Number = 0, Frequency, SymbolRate, Polarisation, Standard, Modulation, Fec, Pilot, Count };
}

// Every choice of a column, to size it; the choices an entry of that system is offered.
inline constexpr unsigned AnySystem = 0xFF;

inline bool isDvbS2(unsigned system) { return system == SystemDvbS2Qpsk || system == SystemDvbS28psk; }

struct TransponderColumn {
    int col;
    const char* title;
    int width;
    // The limits' range follows it ("..., 925 to 13875") when the column has limits.
    const char* tip;
    // A number within limits (a spin editor of spinLength characters), or one of choices(); neither for
    // a column that is not edited.
    std::optional<ValueLimits> limits = std::nullopt;
    int spinLength = 0;
    QStringList (*choices)(unsigned system) = nullptr;
    bool arrow = false;  // the cell shows the drop-down arrow hint
    // The cell's text for the entry; the number column shows the row instead.
    QString (*text)(const TScanTpRec& entry) = nullptr;
    // Sets the field from the edit: the spin editor's value, or the chosen text.
    void (*apply)(TScanTpRec& entry, int value, const std::string& chosen) = nullptr;
    const char* editName = nullptr;    // the step in the Edit menu ("Undo Edit Frequency")
    const char* exportName = nullptr;  // the CSV column of "Export Transponders..." with the same field
};

inline constexpr TransponderColumn TransponderColumns[] = {
    {.col = tpcol::Number,
     .title = QT_TRANSLATE_NOOP("TransponderColumns", "TP#"),
     .width = 64,
     .tip = QT_TRANSLATE_NOOP("TransponderColumns", "The entry's place in the satellite's transponder list"),
     .editName = QT_TRANSLATE_NOOP("Steps", "Edit Transponder"),
     .exportName = "entry"},
    {.col = tpcol::Frequency,
     .title = QT_TRANSLATE_NOOP("TransponderColumns", "Frequency"),
     .width = 85,
     .tip = QT_TRANSLATE_NOOP("TransponderColumns", "The transponder's frequency in MHz"),
     .limits = FrequencyLimitsMhz,
     .spinLength = 5,
     .text = [](const TScanTpRec& e) { return QString::number(e.FrequencyMhz); },
     .apply =
         [](TScanTpRec& e, int value, const std::string&) {
             e.FrequencyMhz = static_cast<uint16_t>(FrequencyLimitsMhz.clamp(value));
         },
     .editName = QT_TRANSLATE_NOOP("Steps", "Edit Frequency"),
     .exportName = "frequency_mhz"},
    {.col = tpcol::SymbolRate,
     .title = QT_TRANSLATE_NOOP("TransponderColumns", "Symbol Rate"),
     .width = 90,
     .tip = QT_TRANSLATE_NOOP("TransponderColumns", "The transponder's symbol rate in kS/s"),
     .limits = SymbolRateLimits,
     .spinLength = 5,
     .text = [](const TScanTpRec& e) { return QString::number(e.SymbolRate); },
     .apply = [](TScanTpRec& e, int value,
                 const std::string&) { e.SymbolRate = static_cast<uint16_t>(SymbolRateLimits.clamp(value)); },
     .editName = QT_TRANSLATE_NOOP("Steps", "Edit Symbol Rate"),
     .exportName = "symbol_rate"},
    {.col = tpcol::Polarisation,
     .title = QT_TRANSLATE_NOOP("TransponderColumns", "Polarisation"),
     .width = 74,
     .tip = QT_TRANSLATE_NOOP("TransponderColumns", "Polarisation: H horizontal, V vertical"),
     .choices =
         [](unsigned) {
             return QStringList{ruleText(PolarisationText(0)), ruleText(PolarisationText(1))};
         },
     .text = [](const TScanTpRec& e) { return ruleText(PolarisationText(polarisation(e))); },
     .apply =
         [](TScanTpRec& e, int, const std::string& chosen) {
             if (chosen == PolarisationText(0)) setPolarisation(e, 0);
             if (chosen == PolarisationText(1)) setPolarisation(e, 1);
         },
     .editName = QT_TRANSLATE_NOOP("Steps", "Edit Polarisation"),
     .exportName = "polarisation"},
    {.col = tpcol::Standard,
     .title = QT_TRANSLATE_NOOP("TransponderColumns", "Standard"),
     .width = 68,
     .tip = QT_TRANSLATE_NOOP("TransponderColumns", "DVB-S or DVB-S2"),
     .choices =
         [](unsigned) {
             return QStringList{ruleText(StandardText(SystemDvbS)), ruleText(StandardText(SystemDvbS2Qpsk))};
         },
     .arrow = true,
     .text = [](const TScanTpRec& e) { return ruleText(StandardText(systemCode(e))); },
     // DVB-S has QPSK only; DVB-S2 keeps the modulation the row shows, and a row that shows none keeps its
     // code.
     .apply =
         [](TScanTpRec& e, int, const std::string& chosen) {
             if (chosen == StandardText(SystemDvbS))
                 setSystemCode(e, SystemDvbS);
             else if (const auto code = SystemOfTexts(chosen, ModulationText(systemCode(e))))
                 setSystemCode(e, *code);
         },
     .editName = QT_TRANSLATE_NOOP("Steps", "Edit Standard"),
     .exportName = "standard"},
    {.col = tpcol::Modulation,
     .title = QT_TRANSLATE_NOOP("TransponderColumns", "Modulation"),
     .width = 79,
     .tip = QT_TRANSLATE_NOOP("TransponderColumns", "QPSK, or 8PSK with DVB-S2"),
     .choices =
         [](unsigned system) {
             QStringList texts{ruleText(ModulationText(SystemDvbS2Qpsk))};
             if (system == AnySystem || isDvbS2(system)) texts << ruleText(ModulationText(SystemDvbS28psk));
             return texts;
         },
     .arrow = true,
     .text = [](const TScanTpRec& e) { return ruleText(ModulationText(systemCode(e))); },
     // DVB-S has QPSK only, whatever was chosen.
     .apply =
         [](TScanTpRec& e, int, const std::string& chosen) {
             if (systemCode(e) == SystemDvbS) return;
             if (const auto code = SystemOfTexts(StandardText(SystemDvbS2Qpsk), chosen))
                 setSystemCode(e, *code);
         },
     .editName = QT_TRANSLATE_NOOP("Steps", "Edit Modulation"),
     .exportName = "modulation"},
    {.col = tpcol::Fec,
     .title = QT_TRANSLATE_NOOP("TransponderColumns", "FEC"),
     .width = 64,
     .tip = QT_TRANSLATE_NOOP(
         "TransponderColumns",
         "The code rate of the forward error correction; the choices depend on standard and modulation"),
     .choices =
         [](unsigned system) {
             if (system != AnySystem) return allowedFecTexts(system);
             QStringList texts;
             for (unsigned code = 0; code < FecCodeCount; ++code) texts << ruleText(FecText(code));
             return texts;
         },
     .arrow = true,
     .text = [](const TScanTpRec& e) { return ruleText(FecText(fec(e))); },
     .apply =
         [](TScanTpRec& e, int, const std::string& chosen) {
             if (const auto code = FecOfText(chosen)) setFec(e, *code);
         },
     .editName = QT_TRANSLATE_NOOP("Steps", "Edit FEC"),
     .exportName = "fec"},
    {.col = tpcol::Pilot,
     .title = QT_TRANSLATE_NOOP("TransponderColumns", "Pilot"),
     .width = 64,
     .tip = QT_TRANSLATE_NOOP("TransponderColumns", "Whether the DVB-S2 signal carries pilot symbols"),
     .choices =
         [](unsigned) {
             return QStringList{ruleText(PilotText(0)), ruleText(PilotText(1))};
         },
     .arrow = true,
     .text = [](const TScanTpRec& e) { return ruleText(PilotText(pilot(e))); },
     .apply =
         [](TScanTpRec& e, int, const std::string& chosen) {
             if (chosen == PilotText(0)) setPilot(e, 0);
             if (chosen == PilotText(1)) setPilot(e, 1);
         },
     .editName = QT_TRANSLATE_NOOP("Steps", "Edit Pilot"),
     .exportName = "pilot"},
};

static_assert(std::size(TransponderColumns) == tpcol::Count, "one row per column");
static_assert(
    [] {
        for (int c = 0; c < tpcol::Count; ++c)
            if (TransponderColumns[c].col != c) return false;
        return true;
    }(),
    "the rows in the order of the columns");
// GCC's null checks of the sanitizer build make a test of a pointer no constant; the other builds check.
#ifndef __SANITIZE_ADDRESS__
static_assert(
    [] {
        for (const TransponderColumn& c : TransponderColumns)
            if ((c.limits.has_value() || c.choices) != (c.apply != nullptr) || (c.limits && c.choices))
                return false;
        return true;
    }(),
    "an edited column has one editor and an edit to apply, a column that is not edited neither");
#endif

// The column's tip with its limits.
inline QString transponderColumnTip(const TransponderColumn& column) {
    const QString tip = QCoreApplication::translate("TransponderColumns", column.tip);
    if (!column.limits) return tip;
    return QCoreApplication::translate("TransponderColumns", "%1, %2 to %3")
        .arg(tip)
        .arg(column.limits->min)
        .arg(column.limits->max);
}
