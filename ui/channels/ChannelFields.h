// The channel grid's columns and the record fields behind them, shared by its model and its page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/Records.h"

// Column numbers of the channel grid.
namespace channelcol {
enum : int {
    Ch = 0,
    Favorite,
    Name,
    Tp,
    Frequency,
    SymbolRate,
    Polarisation,
    Ca,
    VideoPid,
    AudioPid,
    Ac3Pid,
    TtxPid,
    PcrPid,
    PmtPid,
    ServiceId,
    Count
};
}

// Where in the record the field lies that a column from "CA" to "Service ID" shows. The record is packed,
// so the field is copied rather than referenced.
inline std::size_t channelFieldOffset(int col) {
    using namespace channelcol;
    switch (col) {
        case Ca: return offsetof(TChannelRec, Ca);
        case VideoPid: return offsetof(TChannelRec, VideoPid);
        case AudioPid: return offsetof(TChannelRec, AudioPid);
        case Ac3Pid: return offsetof(TChannelRec, Ac3Pid);
        case TtxPid: return offsetof(TChannelRec, TtxPid);
        case PcrPid: return offsetof(TChannelRec, PcrPid);
        case PmtPid: return offsetof(TChannelRec, PmtPid);
        default: return offsetof(TChannelRec, ServiceId);
    }
}

inline uint16_t channelField(const TChannelRec& rec, int col) {
    uint16_t value;
    std::memcpy(&value, reinterpret_cast<const char*>(&rec) + channelFieldOffset(col), sizeof value);
    return value;
}

inline void setChannelField(TChannelRec& rec, int col, uint16_t value) {
    std::memcpy(reinterpret_cast<char*>(&rec) + channelFieldOffset(col), &value, sizeof value);
}

// What an edit of a column is called in the Edit menu ("Undo Edit Video PID").
inline const char* channelEditName(int col) {
    using namespace channelcol;
    switch (col) {
        case Name: return "Rename Channel";
        case Frequency: return "Edit Frequency";
        case SymbolRate: return "Edit Symbol Rate";
        case Polarisation: return "Edit Polarisation";
        case Ca: return "Edit CA";
        case VideoPid: return "Edit Video PID";
        case AudioPid: return "Edit Audio PID";
        case Ac3Pid: return "Edit AC-3 PID";
        case TtxPid: return "Edit TTX PID";
        case PcrPid: return "Edit PCR PID";
        case PmtPid: return "Edit PMT PID";
        case ServiceId: return "Edit Service ID";
        default: return "Edit Channel";
    }
}
