// The channel grid's columns, one row each: the field it shows, its title, width, tooltip, editor and
// limits, the model's sort key, the name of the export's column and the name of its step in the Edit
// menu. Adding or moving a column is one change here; the model, the page and the tips follow it.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "model/ChannelDb.h"
#include "model/ReceiverRules.h"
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

// What of the channel, or of its transponder, a column shows.
enum class ChannelField : uint8_t {
    ViewRow,       // the channel's place in the view
    Favourite,     // a box: member of the selected list
    Name,          // the record's name
    Transponder,   // the record's transponder number
    Frequency,     // of the transponder, in MHz
    SymbolRate,    // of the transponder
    Polarisation,  // of the transponder
    Word,          // a 16-bit field of the record, at `offset`
};

// How a cell of the column is edited.
enum class ChannelEditor : uint8_t { None, Box, Text, Spin, Choice };

// A column's sort: by the model's key, or by what only the grid knows.
enum class ChannelSort : uint8_t { ViewOrder, Members, Key };

struct ChannelColumn {
    int column;  // its channelcol number: the table's order is checked against it
    ChannelField field;
    std::size_t offset;  // of a Word field in the record
    const char* title;
    int width;
    // "%1" stands for the limits: "925 to 13875", or a name's length.
    const char* tip;
    ChannelEditor editor;
    ValueLimits limits;  // a spin's range; a name's length in max
    ChannelSort sort;
    ChannelSortKey sortKey;
    const char* exportName;  // the export's column for it, empty for none
    const char* stepName;    // "Undo Edit Video PID"
};

namespace channelcolumns {

inline constexpr ValueLimits WordLimits{0, 65535};

// The name column is wider than the receiver's 84 pixels so that a whole channel name shows; "Ch" holds
// four digits.
inline constexpr std::array<ChannelColumn, channelcol::Count> Table{{
    {channelcol::Ch,
     ChannelField::ViewRow,
     0,
     "Ch",
     48,
     "The channel's place in this view; TV and radio channels are listed by channel number",
     ChannelEditor::None,
     {},
     ChannelSort::ViewOrder,
     ChannelSortKey::Number,
     "row",
     "Edit Channel"},
    {channelcol::Favorite,
     ChannelField::Favourite,
     0,
     "Favorite",
     64,
     "Ticked when the channel is in the favourite list chosen on the left",
     ChannelEditor::Box,
     {},
     ChannelSort::Members,
     ChannelSortKey::Number,
     "",
     "Edit Channel"},
    {channelcol::Name,
     ChannelField::Name,
     0,
     "Name",
     160,
     "The channel's name as the receiver shows it, at most %1 characters",
     ChannelEditor::Text,
     {0, ChannelNameLength},
     ChannelSort::Key,
     ChannelSortKey::Name,
     "name",
     "Rename Channel"},
    {channelcol::Tp,
     ChannelField::Transponder,
     0,
     "TP",
     51,
     "The number of the transponder that carries the channel",
     ChannelEditor::None,
     {},
     ChannelSort::Key,
     ChannelSortKey::Transponder,
     "tp",
     "Edit Channel"},
    {channelcol::Frequency, ChannelField::Frequency, 0, "Frequency", 78,
     "The transponder's frequency in MHz, %1, shared by every channel on it", ChannelEditor::Spin,
     FrequencyLimitsMhz, ChannelSort::Key, ChannelSortKey::Frequency, "frequency_mhz", "Edit Frequency"},
    {channelcol::SymbolRate, ChannelField::SymbolRate, 0, "Symbol Rate", 91,
     "The transponder's symbol rate in kS/s, %1", ChannelEditor::Spin, SymbolRateLimits, ChannelSort::Key,
     ChannelSortKey::SymbolRate, "symbol_rate", "Edit Symbol Rate"},
    {channelcol::Polarisation,
     ChannelField::Polarisation,
     0,
     "Polarisation",
     77,
     "The transponder's polarisation: H horizontal, V vertical",
     ChannelEditor::Choice,
     {},
     ChannelSort::Key,
     ChannelSortKey::Polarisation,
     "polarisation",
     "Edit Polarisation"},
    {channelcol::Ca, ChannelField::Word, offsetof(TChannelRec, Ca), "CA", 70,
     "The channel's conditional-access value", ChannelEditor::Spin, WordLimits, ChannelSort::Key,
     ChannelSortKey::Ca, "ca", "Edit CA"},
    {channelcol::VideoPid, ChannelField::Word, offsetof(TChannelRec, VideoPid), "Video PID", 66,
     "Packet id of the video stream; a channel with one is a TV channel", ChannelEditor::Spin, WordLimits,
     ChannelSort::Key, ChannelSortKey::VideoPid, "video_pid", "Edit Video PID"},
    {channelcol::AudioPid, ChannelField::Word, offsetof(TChannelRec, AudioPid), "Audio PID", 69,
     "Packet id of the audio stream", ChannelEditor::Spin, WordLimits, ChannelSort::Key,
     ChannelSortKey::AudioPid, "audio_pid", "Edit Audio PID"},
    {channelcol::Ac3Pid, ChannelField::Word, offsetof(TChannelRec, Ac3Pid), "AC-3 PID", 64,
     "Packet id of the AC-3 (Dolby Digital) audio stream", ChannelEditor::Spin, WordLimits, ChannelSort::Key,
     ChannelSortKey::Ac3Pid, "ac3_pid", "Edit AC-3 PID"},
    {channelcol::TtxPid, ChannelField::Word, offsetof(TChannelRec, TtxPid), "TTX PID", 64,
     "Packet id of the teletext stream", ChannelEditor::Spin, WordLimits, ChannelSort::Key,
     ChannelSortKey::TtxPid, "ttx_pid", "Edit TTX PID"},
    {channelcol::PcrPid, ChannelField::Word, offsetof(TChannelRec, PcrPid), "PCR PID", 64,
     "Packet id of the programme clock reference", ChannelEditor::Spin, WordLimits, ChannelSort::Key,
     ChannelSortKey::PcrPid, "pcr_pid", "Edit PCR PID"},
    {channelcol::PmtPid, ChannelField::Word, offsetof(TChannelRec, PmtPid), "PMT PID", 64,
     "Packet id of the programme map table", ChannelEditor::Spin, WordLimits, ChannelSort::Key,
     ChannelSortKey::PmtPid, "pmt_pid", "Edit PMT PID"},
    {channelcol::ServiceId, ChannelField::Word, offsetof(TChannelRec, ServiceId), "Service ID", 64,
     "The channel's service id in its transport stream", ChannelEditor::Spin, WordLimits, ChannelSort::Key,
     ChannelSortKey::ServiceId, "service_id", "Edit Service ID"},
}};

constexpr bool inColumnOrder() {
    for (int c = 0; c < channelcol::Count; ++c)
        if (Table[static_cast<std::size_t>(c)].column != c) return false;
    return true;
}
static_assert(inColumnOrder(), "one row per column, in the order of channelcol");

// Every 16-bit field lies inside the record, and only those columns read one.
constexpr bool wordsInRecord() {
    for (const ChannelColumn& c : Table)
        if (c.field == ChannelField::Word ? c.offset + sizeof(uint16_t) > sizeof(TChannelRec) : c.offset != 0)
            return false;
    return true;
}
static_assert(wordsInRecord());

// A spin's range fits the editor's five digits and the field it is written to.
constexpr bool spinsFit() {
    for (const ChannelColumn& c : Table)
        if (c.editor == ChannelEditor::Spin && (c.limits.min > c.limits.max || c.limits.max > 99999u ||
                                                (c.field == ChannelField::Word && c.limits.max > 0xFFFF)))
            return false;
    return true;
}
static_assert(spinsFit());

// Columns outside the table (a hidden or unknown number) fall back to the first row.
inline const ChannelColumn& column(int col) {
    return Table[col >= 0 && col < channelcol::Count ? static_cast<std::size_t>(col) : 0];
}

// A column's tooltip with its limits written in.
inline QString tip(int col) {
    const ChannelColumn& c = column(col);
    const QString text = QString::fromLatin1(c.tip);
    if (!text.contains("%1")) return text;
    if (c.editor == ChannelEditor::Text) return text.arg(c.limits.max);
    return text.arg(QString::number(c.limits.min) + " to " + QString::number(c.limits.max));
}

// A Word column's field of the record. The record is packed, so the field is copied rather than
// referenced.
inline uint16_t word(const TChannelRec& rec, int col) {
    uint16_t value;
    std::memcpy(&value, reinterpret_cast<const char*>(&rec) + column(col).offset, sizeof value);
    return value;
}

inline void setWord(TChannelRec& rec, int col, uint16_t value) {
    std::memcpy(reinterpret_cast<char*>(&rec) + column(col).offset, &value, sizeof value);
}

}  // namespace channelcolumns
