// In-memory set-up of a database for tests: channels, satellites and scan transponders made in code.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/ChannelDb.h"

namespace dbsetup {

struct ChannelFields {
    uint16_t number = 1;
    uint16_t videoPid = 0x100;  // a TV channel unless told otherwise
    uint16_t audioPid = 0x101;
    uint16_t ac3Pid = 0;
    uint16_t serviceId = 1;
    unsigned tp = 0;
};

TChannelRec makeChannel(const ChannelFields& fields);

// Appends a channel behind the current last one and returns its index.
uint16_t addChannel(TChannelDb& db, const ChannelFields& fields);

// Appends TV channels with the given numbers (service id = number, transponder 0).
void addTvChannels(TChannelDb& db, const std::vector<uint16_t>& numbers);

// Appends transponders whose frequency (kHz) tells them apart, each naming satellite satIndex.
void addTransponders(TChannelDb& db, unsigned n, uint8_t satIndex = 1);

// Allocates the satellite array: a placeholder at 0, then the given (Id, name) pairs in order.
void setSatellites(TChannelDb& db, const std::vector<std::pair<uint32_t, std::string>>& satellites);

TScanTpRec makeScanTp(unsigned satId, uint16_t mhz, uint16_t symbolRate = 27500, unsigned pol = 0);

// The same with the tuning fields an entry the editor makes carries: Bit2 set, system, FEC and pilot.
TScanTpRec makeTunedScanTp(unsigned satId, uint16_t mhz, uint16_t symbolRate, unsigned pol, unsigned system,
                           unsigned fecCode, unsigned pilotBit);

// Replaces the scan-transponder array and sorts it into runs.
void setScanTps(TChannelDb& db, const std::vector<TScanTpRec>& entries);

// Writes an entry straight into the satellite's list where it stands, out of order when its keys say
// so, as no operation does: for the code that still copes with an array filled out of order by hand.
void overwriteScanTp(TChannelDb& db, unsigned satellite, unsigned entry, const TScanTpRec& e);

// The channel indexes of the current view, row 1 first.
std::vector<uint16_t> viewChannels(const TChannelDb& db);

// The members of a favourite list, in slot order.
std::vector<uint16_t> favMembers(const TChannelDb& db, uint8_t list);

// The numbers of the given channels.
std::vector<uint16_t> numbersOf(const TChannelDb& db, const std::vector<uint16_t>& channels);

// The frequencies of one satellite's list, entry 0 first.
std::vector<uint16_t> listFrequencies(const TChannelDb& db, unsigned satellite);

}  // namespace dbsetup
