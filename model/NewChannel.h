// Adding a channel by hand: its name, service id and PIDs, on one of the file's transponders or on a new
// one. The record's fields whose meaning the file does not tell are taken from the channels (and
// transponders) already there: each field gets the value most of them hold, else zero.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/ChannelDb.h"

// A transponder the channel brings along.
struct NewTuning {
    unsigned satellite = 0;  // index in the satellite array, from 1
    uint32_t frequencyMhz = 0;
    uint16_t symbolRate = 0;
    bool vertical = false;
};

struct NewChannelRequest {
    std::string name;  // the stored bytes (Latin-1), at most ChannelNameLength
    bool radio = false;
    uint16_t serviceId = 0;
    uint16_t videoPid = 0, audioPid = 0, ac3Pid = 0, pcrPid = 0, ttxPid = 0, pmtPid = 0;
    uint16_t ca = 0;
    // One of the file's transponders, or -1 for `tuning`.
    int transponder = -1;
    NewTuning tuning;
};

enum class AddChannelRefusal : uint8_t {
    None,
    ChannelsFull,
    TranspondersFull,
    NoSuchTransponder,
    NoSuchSatellite,
    FrequencyOutOfRange,
    SymbolRateOutOfRange,
    TvWithoutVideo,     // the views take a channel with a video PID for TV, so TV needs one
    RadioWithVideo,     // ... and one without for radio,
    RadioWithoutAudio,  // with an audio or AC-3 PID
    NameTooLong,
    NoFreeNumber,  // the highest number, 65535, is taken
};

struct AddedChannel {
    int channel = -1;  // its index, or -1 when refused (and nothing changed)
    AddChannelRefusal refusal = AddChannelRefusal::None;
    bool newTransponder = false;
};

// Appends the channel to the table with the number after the highest one, so it stands last in its
// view. A new transponder whose tuning one of the file's has already (the same satellite, MHz, symbol
// rate and polarisation) is not added twice: the channel takes that one. Touches the channel table and
// count, the transponder table and count, and the channel's two flags; not the view, the favourites or
// the settings.
AddedChannel AddChannel(TChannelDb& db, const NewChannelRequest& request);

// What AddChannel would refuse the request for, without changing anything; None when it would add it.
AddChannelRefusal CheckNewChannel(const TChannelDb& db, const NewChannelRequest& request);

// What stops every request before it is made: a full channel table, or a file with neither a
// transponder nor a satellite for one. None when a channel can be added.
AddChannelRefusal AddChannelBlocked(const TChannelDb& db);

// The transponder a request's tuning names: one the file has already, or -1 when it would be new.
int ExistingTransponder(const TChannelDb& db, const NewTuning& tuning);

// One sentence, as orbitax prints it.
std::string_view AddChannelRefusalText(AddChannelRefusal refusal);
