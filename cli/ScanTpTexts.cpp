/*
 * Turns the packed fields of a scan transponder into the words shown for them, using a field's
 * code either as an index into a fixed array or as a two-way choice.
 */
#include "ScanTpTexts.h"

#include <array>

namespace orbitax {

namespace {
// System codes: 0 DVB-S2 with QPSK, 1 DVB-S2 with 8PSK, 2 DVB-S with QPSK.
constexpr std::array<const char*, 3> Standards{"DVB-S2", "DVB-S2", "DVB-S"};
constexpr std::array<const char*, 3> Modulations{"QPSK", "8PSK", "QPSK"};
constexpr std::array<const char*, 11> Fecs{"1/2", "2/3", "3/4", "3/5",  "4/5", "5/6",
                                           "6/7", "7/8", "8/9", "9/10", "Auto"};

// N is taken from the array, so the bound follows its length: system code 3 is past the three
// entries and gives an empty text.
template <size_t N>
std::string textOf(const std::array<const char*, N>& texts, unsigned code) {
    return code < N ? texts[code] : "";
}
}  // namespace

std::string polarisationText(const TScanTpRec& entry) { return polarisation(entry) == 0 ? "H" : "V"; }
std::string standardText(const TScanTpRec& entry) { return textOf(Standards, systemCode(entry)); }
std::string modulationText(const TScanTpRec& entry) { return textOf(Modulations, systemCode(entry)); }
std::string fecText(const TScanTpRec& entry) { return textOf(Fecs, fec(entry)); }
std::string pilotText(const TScanTpRec& entry) { return pilot(entry) ? "On" : "Off"; }

}  // namespace orbitax
