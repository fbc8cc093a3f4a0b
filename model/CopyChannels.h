// Copying channels from another database (the source) into the open one: planned first, so that a caller
// can show what would happen, then applied in one step. Each copied channel brings its transponder and
// satellite along unless the open database has them already, and on request its favourite memberships.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ChannelDb.h"

// Why a chosen channel is not copied.
enum class CopyRefusal : uint8_t {
    ChannelTableFull,      // 4000 channels
    TransponderTableFull,  // its transponder is new and 600 are there
    SatelliteTableFull,    // its satellite is new and 256 are there
    NumbersUsedUp,         // no number above the highest one is left
    NoTransponder,         // the source channel names no transponder of its own file
};

struct CopyRefused {
    uint16_t source;
    CopyRefusal reason;
};

struct CopyChannel {
    uint16_t source;       // channel index in the source
    uint16_t transponder;  // index in the open database afterwards (new ones follow the existing ones)
};

// A transponder the copy adds, on an existing satellite (by its index when planned), a new one of the
// plan, or none.
struct CopyTransponder {
    uint16_t source;
    enum class Sat : uint8_t { None, Existing, New } sat = Sat::None;
    unsigned satellite = 0;  // Existing: index in the open database; New: index into CopyPlan::satellites
};

// A favourite list of the open database (or a new one, made in the plan's order) that receives copied
// channels, in the order of the source list they stand in.
struct CopyFavList {
    std::string name;
    int list = -1;                  // index in the open database; -1 for a list the copy makes
    std::vector<uint16_t> members;  // source channel indexes
};

struct CopyPlan {
    std::vector<CopyChannel> added;  // in the order they are added: by the source's numbers
    std::vector<uint16_t> present;   // chosen channels the open database has already
    std::vector<CopyRefused> refused;
    std::vector<CopyTransponder> transponders;
    std::vector<uint8_t> satellites;  // source satellite indexes, in the order they are added
    std::vector<CopyFavList> favourites;
    unsigned listsMade = 0;
    unsigned membershipsLeft = 0;  // memberships that found no room: a full list or 20 lists already
    uint16_t firstNumber = 1;      // the number of the first added channel; the others follow
    // The database and source the plan was made for.
    unsigned channelCount = 0, transponderCount = 0, satelliteCount = 0, favListCount = 0;
    unsigned sourceChannels = 0;
};

// Plans copying the chosen source channels (indexes; repeats and indexes beyond the source's table are
// passed over). A chosen channel is present when the open database, or a channel copied before it, has
// one with the same service id on a transponder of the same polarisation within MatchToleranceKhz on a
// satellite of the same position, as MatchChannels pairs them. A copied channel's transponder is the
// nearest one of that satellite position and polarisation within the tolerance, else a new one; its
// satellite the first one (from index 1) at the position, else a new one with the source's scan
// transponders. The added channels take the numbers above the highest one in use, in the source's
// number order, so each stands at the end of its view. With favourites, each source list's copied
// members go to the list of the same name, made when missing while there is room for one.
CopyPlan PlanCopy(const TChannelDb& db, const TChannelDb& source, const std::vector<uint16_t>& chosen,
                  bool favourites);

// Applies a plan made for db and source as they are now: 1, or 0 (nothing changed) when it does not fit.
// Touches the channel, transponder, satellite and scan-transponder tables, the bit sets and the
// favourite lists; not the view, which the caller selects again.
int ApplyCopy(TChannelDb& db, const TChannelDb& source, const CopyPlan& plan);

// The source channels of a view kind (0 all, TV or radio kinds) whose numbers are listed, in number
// order: what a caller offers to copy.
std::vector<uint16_t> SourceChannels(const TChannelDb& source, uint8_t kind);
