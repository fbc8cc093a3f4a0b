// The texts of a scan transponder's codes as the satellite page shows and offers them.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// System codes of a scan transponder.
inline constexpr unsigned SysS2Qpsk = 0;
inline constexpr unsigned SysS28psk = 1;
inline constexpr unsigned SysS = 2;

inline constexpr unsigned FecThreeQuarters = 2;
inline constexpr unsigned FecAuto = 10;

// FEC code n has the text fecTexts()[n].
inline const QStringList& fecTexts() {
    static const QStringList texts{"1/2", "2/3", "3/4", "3/5",  "4/5", "5/6",
                                   "6/7", "7/8", "8/9", "9/10", "Auto"};
    return texts;
}

// The FEC codes each system allows, in the order the editor offers them.
inline const std::vector<unsigned>& allowedFecs(unsigned system) {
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

inline QString standardText(unsigned system) {
    switch (system) {
        case SysS2Qpsk:
        case SysS28psk: return "DVB-S2";
        case SysS: return "DVB-S";
        default: return {};
    }
}

inline QString modulationText(unsigned system) {
    switch (system) {
        case SysS2Qpsk:
        case SysS: return "QPSK";
        case SysS28psk: return "8PSK";
        default: return {};
    }
}

inline QString fecText(unsigned code) {
    return code < unsigned(fecTexts().size()) ? fecTexts()[code] : QString();
}
