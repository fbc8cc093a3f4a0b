// The channel grid's columns, one row each: the field it shows, its title, width, tooltip, editor and
// limits, the model's sort key, the name of the export's column and the name of its step in the Edit
// menu. Adding or moving a column is one change here; the model, the page and the tips follow it.
#pragma once

#include <QCoreApplication>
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
     QT_TRANSLATE_NOOP("ChannelColumns", "Ch"),
     48,
     QT_TRANSLATE_NOOP(
         "ChannelColumns",
         "The channel's place in this view; TV and radio channels are listed by channel number"),
     ChannelEditor::None,
     {},
     ChannelSort::ViewOrder,
     ChannelSortKey::Number,
     "row",
     QT_TRANSLATE_NOOP("Steps", "Edit Channel")},
    {channelcol::Favorite,
     ChannelField::Favourite,
     0,
     QT_TRANSLATE_NOOP("ChannelColumns", "Favorite"),
     64,
     QT_TRANSLATE_NOOP("ChannelColumns",
                       "Ticked when the channel is in the favourite list chosen on the left"),
     ChannelEditor::Box,
     {},
     ChannelSort::Members,
     ChannelSortKey::Number,
     "",
     QT_TRANSLATE_NOOP("Steps", "Edit Channel")},
    {channelcol::Name,
     ChannelField::Name,
     0,
     QT_TRANSLATE_NOOP("ChannelColumns", "Name"),
     160,
     QT_TRANSLATE_NOOP("ChannelColumns",
                       "The channel's name as the receiver shows it, at most %1 characters"),
     ChannelEditor::Text,
     {0, ChannelNameLength},
     ChannelSort::Key,
     ChannelSortKey::Name,
     "name",
     QT_TRANSLATE_NOOP("Steps", "Rename Channel")},
    {channelcol::Tp,
     ChannelField::Transponder,
     0,
     QT_TRANSLATE_NOOP("ChannelColumns", "TP"),
     51,
     QT_TRANSLATE_NOOP("ChannelColumns", "The number of the transponder that carries the channel"),
     ChannelEditor::None,
     {},
     ChannelSort::Key,
     ChannelSortKey::Transponder,
     "tp",
     QT_TRANSLATE_NOOP("Steps", "Edit Channel")},
    {channelcol::Frequency, ChannelField::Frequency, 0, QT_TRANSLATE_NOOP("ChannelColumns", "Frequency"), 78,
     QT_TRANSLATE_NOOP("ChannelColumns",
                       "The transponder's frequency in MHz, %1, shared by every channel on it"),
     ChannelEditor::Spin, FrequencyLimitsMhz, ChannelSort::Key, ChannelSortKey::Frequency, "frequency_mhz",
     QT_TRANSLATE_NOOP("Steps", "Edit Frequency")},
    {channelcol::SymbolRate, ChannelField::SymbolRate, 0, QT_TRANSLATE_NOOP("ChannelColumns", "Symbol Rate"),
     91, QT_TRANSLATE_NOOP("ChannelColumns", "The transponder's symbol rate in kS/s, %1"),
     ChannelEditor::Spin, SymbolRateLimits, ChannelSort::Key, ChannelSortKey::SymbolRate, "symbol_rate",
     QT_TRANSLATE_NOOP("Steps", "Edit Symbol Rate")},
    {channelcol::Polarisation,
     ChannelField::Polarisation,
     0,
     QT_TRANSLATE_NOOP("ChannelColumns", "Polarisation"),
     77,
     QT_TRANSLATE_NOOP("ChannelColumns", "The transponder's polarisation: H horizontal, V vertical"),
     ChannelEditor::Choice,
     {},
     ChannelSort::Key,
     ChannelSortKey::Polarisation,
     "polarisation",
     QT_TRANSLATE_NOOP("Steps", "Edit Polarisation")},
    {channelcol::Ca, ChannelField::Word, offsetof(TChannelRec, Ca), QT_TRANSLATE_NOOP("ChannelColumns", "CA"),
     70, QT_TRANSLATE_NOOP("ChannelColumns", "The channel's conditional-access value"), ChannelEditor::Spin,
     WordLimits, ChannelSort::Key, ChannelSortKey::Ca, "ca", QT_TRANSLATE_NOOP("Steps", "Edit CA")},
    {channelcol::VideoPid, ChannelField::Word, offsetof(TChannelRec, VideoPid),
     QT_TRANSLATE_NOOP("ChannelColumns", "Video PID"), 66,
     QT_TRANSLATE_NOOP("ChannelColumns", "Packet id of the video stream; a channel with one is a TV channel"),
     ChannelEditor::Spin, WordLimits, ChannelSort::Key, ChannelSortKey::VideoPid, "video_pid",
     QT_TRANSLATE_NOOP("Steps", "Edit Video PID")},
    {channelcol::AudioPid, ChannelField::Word, offsetof(TChannelRec, AudioPid),
     QT_TRANSLATE_NOOP("ChannelColumns", "Audio PID"), 69,
     QT_TRANSLATE_NOOP("ChannelColumns", "Packet id of the audio stream"), ChannelEditor::Spin, WordLimits,
     ChannelSort::Key, ChannelSortKey::AudioPid, "audio_pid", QT_TRANSLATE_NOOP("Steps", "Edit Audio PID")},
    {channelcol::Ac3Pid, ChannelField::Word, offsetof(TChannelRec, Ac3Pid),
     QT_TRANSLATE_NOOP("ChannelColumns", "AC-3 PID"), 64,
     QT_TRANSLATE_NOOP("ChannelColumns", "Packet id of the AC-3 (Dolby Digital) audio stream"),
     ChannelEditor::Spin, WordLimits, ChannelSort::Key, ChannelSortKey::Ac3Pid, "ac3_pid",
     QT_TRANSLATE_NOOP("Steps", "Edit AC-3 PID")},
    {channelcol::TtxPid, ChannelField::Word, offsetof(TChannelRec, TtxPid),
     QT_TRANSLATE_NOOP("ChannelColumns", "TTX PID"), 64,
     QT_TRANSLATE_NOOP("ChannelColumns", "Packet id of the teletext stream"), ChannelEditor::Spin, WordLimits,
     ChannelSort::Key, ChannelSortKey::TtxPid, "ttx_pid", QT_TRANSLATE_NOOP("Steps", "Edit TTX PID")},
    {channelcol::PcrPid, ChannelField::Word, offsetof(TChannelRec, PcrPid),
     QT_TRANSLATE_NOOP("ChannelColumns", "PCR PID"), 64,
     QT_TRANSLATE_NOOP("ChannelColumns", "Packet id of the programme clock reference"), ChannelEditor::Spin,
     WordLimits, ChannelSort::Key, ChannelSortKey::PcrPid, "pcr_pid",
     QT_TRANSLATE_NOOP("Steps", "Edit PCR PID")},
    {channelcol::PmtPid, ChannelField::Word, offsetof(TChannelRec, PmtPid),
     QT_TRANSLATE_NOOP("ChannelColumns", "PMT PID"), 64,
     QT_TRANSLATE_NOOP("ChannelColumns", "Packet id of the programme map table"), ChannelEditor::Spin,
     WordLimits, ChannelSort::Key, ChannelSortKey::PmtPid, "pmt_pid",
     QT_TRANSLATE_NOOP("Steps", "Edit PMT PID")},
    {channelcol::ServiceId, ChannelField::Word, offsetof(TChannelRec, ServiceId),
     QT_TRANSLATE_NOOP("ChannelColumns", "Service ID"), 64,
     QT_TRANSLATE_NOOP("ChannelColumns", "The channel's service id in its transport stream"),
     ChannelEditor::Spin, WordLimits, ChannelSort::Key, ChannelSortKey::ServiceId, "service_id",
     QT_TRANSLATE_NOOP("Steps", "Edit Service ID")},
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
    const QString text = QCoreApplication::translate("ChannelColumns", c.tip);
    if (!text.contains("%1")) return text;
    if (c.editor == ChannelEditor::Text) return text.arg(c.limits.max);
    return text.arg(
        QCoreApplication::translate("ChannelColumns", "%1 to %2").arg(c.limits.min).arg(c.limits.max));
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
