// What each code of a scan transponder reads as on the satellite page, written out once. The model's
// rules are pinned against it, and every listing that shows codes as text is checked against it too.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace receivertexts {

// Index = the code over its whole bit width; "" where the page leaves the cell empty.
inline constexpr std::array<std::string_view, 16> Standard{"DVB-S2", "DVB-S2", "DVB-S", "", "", "", "", "",
                                                           "",       "",       "",      "", "", "", "", ""};
inline constexpr std::array<std::string_view, 16> Modulation{"QPSK", "8PSK", "QPSK", "", "", "", "", "",
                                                             "",     "",     "",     "", "", "", "", ""};
inline constexpr std::array<std::string_view, 16> Fec{
    "1/2", "2/3", "3/4", "3/5", "4/5", "5/6", "6/7", "7/8", "8/9", "9/10", "Auto", "", "", "", "", ""};
inline constexpr std::array<std::string_view, 4> Polarisation{"H", "V", "V", "V"};
inline constexpr std::array<std::string_view, 2> Pilot{"Off", "On"};

// The FEC codes each system code offers, in the page's order; the other systems offer none.
inline const std::array<std::vector<unsigned>, 3> AllowedFecs{{
    {0, 1, 2, 3, 4, 5, 8, 9},
    {1, 2, 3, 5, 8, 9},
    {0, 1, 2, 5, 7, 10},
}};

}  // namespace receivertexts
