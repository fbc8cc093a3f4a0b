/*
 * Copies chosen channels of a source database into the open one, planning first and changing
 * afterwards. PlanCopy takes the channels in number order, and each decision sees the channels,
 * transponders and satellites planned before it, so the table limits hold for the whole copy.
 * ApplyCopy then adds satellites, transponders, channels and favourite members in this order,
 * because each step needs the indexes or Ids that the one before produced. The plan refers to both
 * databases by index and predicts the indexes of new records by their place in its vectors, so
 * neither database may change between the two calls and the vectors must keep their order.
 */
#include "model/CopyChannels.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "model/ChannelMatch.h"
#include "model/Names.h"

namespace {

constexpr int NoSatellite = -1;

// The satellite position a transponder stands on, or NoSatellite (the placeholder at 0 is none).
int positionOf(const TChannelDb& db, const TTransponderRec& t) {
    if (t.SatIndex == 0 || t.SatIndex >= db.SatelliteCount()) return NoSatellite;
    return db.Satellites[t.SatIndex].Position;
}

// Satellite position and polarisation in one word: what two matching transponders share.
uint64_t placeKey(int position, bool vertical) {
    // Bits 0 to 15 hold the position, bit 17 says that there is one, and bit 18 means vertical.
    // Position 192 gives 131264 when horizontal and 393408 when vertical. Without bit 17, position
    // 0 would look the same as no satellite.
    return (position == NoSatellite ? 0u : 1u << 17 | static_cast<uint16_t>(position)) |
           (vertical ? 1u << 18 : 0u);
}

// Everything but the frequency that two matching channels share, as MatchChannels groups them.
struct Identity {
    // The service id from bit 20 up, bit 19 set when the transponder exists, and placeKey in the
    // bits below.
    uint64_t group;
    uint32_t khz;
    // Compares group first and khz second, so the order of the two fields matters: in a sorted set
    // the frequencies of one group stand next to each other, which Presence::has relies on.
    auto operator<=>(const Identity&) const = default;
};

Identity identityOf(const TChannelDb& db, const TChannelRec& c) {
    const unsigned tp = tpIndex(c);
    // Without a transponder only the service id is left to compare. Bit 19 stays clear, so such a
    // channel never equals a tuned one.
    if (tp >= db.TransponderCount()) return {uint64_t{c.ServiceId} << 20, 0};
    const TTransponderRec& t = db.Transponders[tp];
    return {uint64_t{c.ServiceId} << 20 | 1u << 19 | placeKey(positionOf(db, t), isVertical(t)),
            t.FrequencyKhz};
}

// The identities of the open database and of the channels planned so far, for "already present".
class Presence {
  public:
    explicit Presence(const TChannelDb& db) {
        for (unsigned c = 0; c < db.ChannelCount(); ++c) ids_.insert(identityOf(db, db.Channels[c]));
    }
    bool has(const Identity& id) const {
        // Finds the lowest frequency of the group that is not below khz minus the tolerance. One
        // look is enough: if that entry is already above khz plus the tolerance, so are the later
        // ones of the group. Channels without a transponder must match exactly.
        const bool tuned = (id.group & 1u << 19) != 0;
        // A frequency not above the tolerance starts at 0, since the unsigned subtraction would
        // otherwise wrap to a huge value.
        const uint32_t low = tuned && id.khz > MatchToleranceKhz ? id.khz - MatchToleranceKhz : 0;
        const auto it = ids_.lower_bound({id.group, tuned ? low : id.khz});
        return it != ids_.end() && it->group == id.group &&
               it->khz <= id.khz + (tuned ? MatchToleranceKhz : 0);
    }
    void add(const Identity& id) { ids_.insert(id); }

  private:
    std::multiset<Identity> ids_;
};

// The transponders by place, existing and planned, with their index in the open database afterwards.
class TransponderPlaces {
  public:
    explicit TransponderPlaces(const TChannelDb& db) : next_(db.TransponderCount()) {
        for (unsigned t = 0; t < db.TransponderCount(); ++t) {
            const TTransponderRec& r = db.Transponders[t];
            places_[placeKey(positionOf(db, r), isVertical(r))].push_back({r.FrequencyKhz, t});
        }
    }
    // The nearest within the tolerance, the lower index among equals; -1 for none.
    int find(uint64_t key, uint32_t khz) const {
        const auto it = places_.find(key);
        if (it == places_.end()) return -1;
        int best = -1;
        uint32_t bestGap = 0;
        // Entries are added in ascending index order, and only a strictly smaller gap replaces the
        // best one, which is why the lower index wins a tie.
        for (const auto& [f, index] : it->second) {
            const uint32_t gap = f > khz ? f - khz : khz - f;
            if (gap <= MatchToleranceKhz && (best < 0 || gap < bestGap)) {
                best = static_cast<int>(index);
                bestGap = gap;
            }
        }
        return best;
    }
    // Returns the index the new transponder will have once the plan is applied. With 40
    // transponders in the open database the first planned one gets 40 and the next 41, so
    // ApplyCopy must append them in the order they were planned.
    unsigned add(uint64_t key, uint32_t khz) {
        places_[key].push_back({khz, next_});
        return next_++;
    }
    unsigned count() const { return next_; }

  private:
    std::map<uint64_t, std::vector<std::pair<uint32_t, unsigned>>> places_;
    unsigned next_;
};

std::vector<uint16_t> inNumberOrder(const TChannelDb& source, const std::vector<uint16_t>& chosen) {
    std::vector<uint16_t> order;
    // Indexes outside the source and repeats are dropped here, so the planner may index
    // source.Channels directly. A choice of 7, 3, 7 where channel 7 has number 20 and channel 3
    // has number 10 becomes 3, 7.
    std::vector<bool> taken(source.ChannelCount());
    for (const uint16_t c : chosen)
        if (c < source.ChannelCount() && !taken[c]) {
            taken[c] = true;
            order.push_back(c);
        }
    std::stable_sort(order.begin(), order.end(), [&](uint16_t a, uint16_t b) {
        return source.Channels[a].Number != source.Channels[b].Number
                   ? source.Channels[a].Number < source.Channels[b].Number
                   : a < b;
    });
    return order;
}

// One planning pass: the state a decision reads and the decisions so far.
struct Planner {
    // Members are initialised in the order of declaration, and presence and places are built from
    // db, so db has to stay above them.
    const TChannelDb& db;
    const TChannelDb& source;
    CopyPlan& plan;
    Presence presence{db};
    TransponderPlaces places{db};
    // Lets all channels of one source transponder share the one that was planned for the first of
    // them.
    std::map<uint16_t, unsigned> newTransponders;  // source transponder -> index in the open database
    std::map<int, CopyTransponder> satelliteAt;    // position -> an existing or planned satellite
    unsigned nextNumber;

    Planner(const TChannelDb& d, const TChannelDb& s, CopyPlan& p, unsigned first)
        : db(d), source(s), plan(p), nextNumber(first) {
        // Runs from the last satellite down to index 1, so that of several at one position the
        // lowest index is written last and stays. A count of 4 visits 3, 2, 1; the placeholder at
        // 0 is left out, and a count of 0 or 1 visits nothing.
        for (unsigned sat = db.SatelliteCount(); sat-- > 1;)
            satelliteAt[db.Satellites[sat].Position] = {0, CopyTransponder::Sat::Existing, sat};
    }

    // Where the source transponder's satellite stands in the open database; whether it is new.
    CopyTransponder satelliteFor(const TTransponderRec& t, bool& adds) const {
        // Only looks and records nothing, so a channel refused later leaves no satellite in the
        // plan. For a new satellite the index is its place in plan.satellites, since its place in
        // the database is known only after it is added.
        adds = false;
        const int position = positionOf(source, t);
        if (position == NoSatellite) return {};
        const auto it = satelliteAt.find(position);
        if (it != satelliteAt.end()) return it->second;
        adds = true;
        return {0, CopyTransponder::Sat::New, static_cast<unsigned>(plan.satellites.size())};
    }

    void refuse(uint16_t c, CopyRefusal why) { plan.refused.push_back({c, why}); }

    void consider(uint16_t c) {
        const TChannelRec& rec = source.Channels[c];
        const Identity id = identityOf(source, rec);
        // Comes before the limits, so a channel that is already there counts as present even when
        // a table is full.
        if (presence.has(id)) return plan.present.push_back(c);
        if (db.ChannelCount() + plan.added.size() >= MaxChannels)
            return refuse(c, CopyRefusal::ChannelTableFull);
        // nextNumber is wider than the stored 16 bits, so 65535 can still be given out and 65536
        // is recognised as too high.
        if (nextNumber > 0xFFFF) return refuse(c, CopyRefusal::NumbersUsedUp);
        const unsigned stp = tpIndex(rec);
        if (stp >= source.TransponderCount()) return refuse(c, CopyRefusal::NoTransponder);
        const TTransponderRec& t = source.Transponders[stp];
        int target = -1;
        if (const auto known = newTransponders.find(static_cast<uint16_t>(stp));
            known != newTransponders.end())
            target = static_cast<int>(known->second);
        bool addsSatellite = false;
        CopyTransponder tp = satelliteFor(t, addsSatellite);
        const uint64_t key = placeKey(positionOf(source, t), isVertical(t));
        // A position that is new to the open database cannot have a transponder there yet, so the
        // search is needed only for known satellites and for transponders without one.
        if (target < 0 && !addsSatellite) target = places.find(key, t.FrequencyKhz);
        if (target < 0) {
            // Both limits are tested before anything is recorded. A refusal therefore leaves the
            // plan as it was, apart from the entry in refused.
            if (places.count() >= MaxTransponders) return refuse(c, CopyRefusal::TransponderTableFull);
            if (addsSatellite && db.SatelliteCount() + plan.satellites.size() >= MaxSatellites)
                return refuse(c, CopyRefusal::SatelliteTableFull);
            if (addsSatellite) {
                // From now on this position is found in satelliteAt, so later transponders on it
                // share the satellite instead of planning it again.
                plan.satellites.push_back(source.Transponders[stp].SatIndex);
                satelliteAt[positionOf(source, t)] = tp;
            }
            tp.source = static_cast<uint16_t>(stp);
            plan.transponders.push_back(tp);
            target = static_cast<int>(places.add(key, t.FrequencyKhz));
            newTransponders[static_cast<uint16_t>(stp)] = static_cast<unsigned>(target);
        }
        plan.added.push_back({c, static_cast<uint16_t>(target)});
        // A later chosen channel with the same identity is then reported as present and not added
        // twice.
        presence.add(id);
        // Counts added channels only, so the numbers have no gaps and ApplyCopy can work them out
        // as firstNumber plus the place in plan.added.
        ++nextNumber;
    }
};

int favListNamed(const TChannelDb& db, std::string_view name) {
    for (unsigned f = 0; f < db.FavListCount(); ++f)
        if (nameText(db.Fav.Names[f]) == name) return static_cast<int>(f);
    return -1;
}

void planFavourites(const TChannelDb& db, const TChannelDb& source, CopyPlan& plan) {
    // Reads plan.added, so it must run after the last channel was considered. Only channels that
    // are really added bring their memberships along; those already present keep the lists they
    // have.
    std::vector<bool> copied(source.ChannelCount());
    for (const CopyChannel& a : plan.added) copied[a.source] = true;
    std::map<std::string, size_t> byName;  // target list name -> entry of plan.favourites
    for (unsigned f = 0; f < source.FavListCount(); ++f) {
        std::vector<uint16_t> members;
        for (unsigned slot = 0; slot < source.FavCount(static_cast<uint8_t>(f)); ++slot) {
            const uint16_t c = source.Fav.Slots[f][slot];
            if (c < copied.size() && copied[c]) members.push_back(c);
        }
        if (members.empty()) continue;
        const std::string name(nameText(source.Fav.Names[f]));
        auto it = byName.find(name);
        // Source lists with equal names are merged into one entry, which goes to the open
        // database's first list of that name or to a new list.
        if (it == byName.end()) {
            const int list = favListNamed(db, name);
            // With all lists used up, every membership of this source list is counted as left out.
            if (list < 0 && db.FavListCount() + plan.listsMade >= MaxFavLists) {
                plan.membershipsLeft += static_cast<unsigned>(members.size());
                continue;
            }
            plan.listsMade += list < 0;
            it = byName.emplace(name, plan.favourites.size()).first;
            plan.favourites.push_back({name, list, {}});
        }
        CopyFavList& target = plan.favourites[it->second];
        // Members already in the open database's list take up room too: 3 held and 2 planned leave
        // MaxFavSlots - 5.
        const unsigned held = target.list >= 0 ? db.FavCount(static_cast<uint8_t>(target.list)) : 0;
        for (const uint16_t c : members) {
            // A channel that two merged lists share is taken once, at its first place.
            if (std::find(target.members.begin(), target.members.end(), c) != target.members.end()) continue;
            if (held + target.members.size() >= MaxFavSlots)
                ++plan.membershipsLeft;
            else
                target.members.push_back(c);
        }
    }
}

// The lowest index whose satellite has the Id, as the satellite operations re-point references.
int indexOfId(const TChannelDb& db, uint32_t id) {
    for (unsigned s = 0; s < db.SatelliteCount(); ++s)
        if (db.Satellites[s].Id == id) return static_cast<int>(s);
    // With no such Id the reference goes to the placeholder.
    return 0;
}

// Adds the source satellite with its position and scan transponders; its Id, or -1.
long long addSatellite(TChannelDb& db, const TChannelDb& source, uint8_t s) {
    // The source's Id is not carried over; what is returned is the Id the new record has in the
    // open database. The wide signed type keeps -1 apart from every 32-bit Id.
    const TSatelliteRec& from = source.Satellites[s];
    const std::string name(nameText(from.Name));
    const int index = db.AddSatellite(name.c_str());
    // The index is good only until the next satellite is added, which may move the record. All
    // that needs it is done here, and the caller gets the Id.
    if (index < 0) return -1;
    const TSatPosition position{from.Position, from.Word34};
    db.SetSatellitePosition(static_cast<uint32_t>(index), &position);
    db.Satellites[index].Reserved29 = from.Reserved29;
    std::vector<TScanTpRec> entries(source.ScanTpCount(s));
    for (unsigned e = 0; e < entries.size(); ++e) source.GetScanTp(s, e, &entries[e]);
    db.AddScanTps(static_cast<unsigned>(index), entries.data(), static_cast<unsigned>(entries.size()));
    return db.Satellites[index].Id;
}

bool fits(const TChannelDb& db, const TChannelDb& source, const CopyPlan& plan) {
    // Equal counts are what makes the planned indexes come true, as new records are appended right
    // after the existing ones. All these tests run before the first change, so a plan that does
    // not fit leaves the database untouched.
    if (db.ChannelCount() != plan.channelCount || db.TransponderCount() != plan.transponderCount ||
        db.SatelliteCount() != plan.satelliteCount || db.FavListCount() != plan.favListCount ||
        source.ChannelCount() != plan.sourceChannels)
        return false;
    if (plan.channelCount + plan.added.size() > MaxChannels ||
        plan.transponderCount + plan.transponders.size() > MaxTransponders ||
        plan.satelliteCount + plan.satellites.size() > MaxSatellites ||
        (!plan.satellites.empty() && db.Satellites.empty()))
        return false;
    // ApplyCopy uses these indexes on the source's tables directly.
    for (const CopyTransponder& t : plan.transponders)
        if (t.source >= source.TransponderCount()) return false;
    for (const uint8_t s : plan.satellites)
        if (s >= source.SatelliteCount()) return false;
    return true;
}

void addFavourites(TChannelDb& db, const CopyPlan& plan, const std::vector<int>& target) {
    for (const CopyFavList& f : plan.favourites) {
        int list = f.list;
        if (list < 0) {
            // When no list can be added, this entry is passed over and the others are still
            // handled. A new list is the last one, hence the count minus 1.
            if (db.AddFavList() != 1) continue;
            list = static_cast<int>(db.FavListCount()) - 1;
            db.RenameFavList(static_cast<uint8_t>(list), f.name.c_str());
        }
        // Members are source channels; target turns each into its index in the open database, with
        // -1 for a channel that was not copied.
        for (const uint16_t c : f.members)
            if (target[c] >= 0) db.AddToFav(static_cast<uint8_t>(list), static_cast<uint16_t>(target[c]));
    }
}

}  // namespace

CopyPlan PlanCopy(const TChannelDb& db, const TChannelDb& source, const std::vector<uint16_t>& chosen,
                  bool favourites) {
    CopyPlan plan;
    plan.channelCount = db.ChannelCount();
    plan.transponderCount = db.TransponderCount();
    plan.satelliteCount = db.SatelliteCount();
    plan.favListCount = db.FavListCount();
    plan.sourceChannels = source.ChannelCount();
    unsigned first = 1;
    // One above the highest number in use, and 1 for an empty database. The 1u keeps the sum
    // unsigned, so 65535 gives 65536 instead of wrapping to 0.
    for (unsigned c = 0; c < db.ChannelCount(); ++c) first = std::max(first, db.Channels[c].Number + 1u);
    // Only the stored value is capped. The planner gets the uncapped 65536, refuses every channel
    // not yet present, and the capped number is then never given out.
    plan.firstNumber = static_cast<uint16_t>(std::min(first, 0xFFFFu));
    Planner planner(db, source, plan, first);
    for (const uint16_t c : inNumberOrder(source, chosen)) planner.consider(c);
    if (favourites) planFavourites(db, source, plan);
    return plan;
}

int ApplyCopy(TChannelDb& db, const TChannelDb& source, const CopyPlan& plan) {
    if (!fits(db, source, plan)) return 0;
    // Adding a satellite re-sorts the array, so the satellites are named by Id until all are in.
    std::vector<long long> existingIds(plan.transponders.size(), -1);
    // Has to run before addSatellite: the planned index is right only while the array still has
    // the order it was planned with.
    for (size_t i = 0; i < plan.transponders.size(); ++i)
        if (plan.transponders[i].sat == CopyTransponder::Sat::Existing &&
            plan.transponders[i].satellite < db.SatelliteCount())
            existingIds[i] = db.Satellites[plan.transponders[i].satellite].Id;
    std::vector<long long> newIds;
    // One entry per planned satellite, with -1 for one that could not be added, so t.satellite
    // indexes both vectors alike.
    for (const uint8_t s : plan.satellites) newIds.push_back(addSatellite(db, source, s));

    // Equal to the count the planner started from, as fits has checked, so entry i lands on the
    // index that the planned channels already refer to.
    const unsigned tp0 = db.TransponderCount();
    db.SetTransponderCount(static_cast<uint16_t>(tp0 + plan.transponders.size()));
    for (size_t i = 0; i < plan.transponders.size(); ++i) {
        const CopyTransponder& t = plan.transponders[i];
        TTransponderRec rec = source.Transponders[t.source];
        long long id = t.sat == CopyTransponder::Sat::Existing ? existingIds[i] : -1;
        if (t.sat == CopyTransponder::Sat::New && t.satellite < newIds.size()) id = newIds[t.satellite];
        // Looked up only now that all satellites are in. A transponder without a satellite, or
        // whose satellite could not be added, gets the placeholder.
        rec.SatIndex = id < 0 ? 0 : static_cast<uint8_t>(indexOfId(db, static_cast<uint32_t>(id)));
        db.PutTransponder(&rec, static_cast<uint16_t>(tp0 + i));
    }

    const unsigned ch0 = db.ChannelCount();
    // Filled while the channels are written, and read by addFavourites, which therefore comes
    // last.
    std::vector<int> target(source.ChannelCount(), -1);
    db.SetChannelCount(static_cast<uint16_t>(ch0 + plan.added.size()));
    for (size_t i = 0; i < plan.added.size(); ++i) {
        const CopyChannel& a = plan.added[i];
        const auto index = static_cast<uint16_t>(ch0 + i);
        TChannelRec rec = source.Channels[a.source];
        // With firstNumber 501 the third added channel gets 503. As plan.added is in the source's
        // number order, the channels keep their order among themselves.
        rec.Number = static_cast<uint16_t>(plan.firstNumber + i);
        // The copied record still holds the source's transponder index, which would name an
        // unrelated transponder here.
        setTpIndex(rec, a.transponder);
        db.PutChannel(&rec, index);
        // The flags are kept with their channel, as a move keeps them.
        source.TestBitA(a.source) ? db.SetBitA(index) : db.ClearBitA(index);
        source.TestBitB(a.source) ? db.SetBitB(index) : db.ClearBitB(index);
        target[a.source] = index;
    }
    addFavourites(db, plan, target);
    return 1;
}

std::vector<uint16_t> SourceChannels(const TChannelDb& source, uint8_t kind) {
    std::vector<uint16_t> out(MaxChannels);
    uint16_t count = MaxChannels;
    // When collecting fails, the count is set to 0, so the caller gets an empty vector and not the
    // full-size buffer.
    if (source.CollectChannels(kind, 0, out.data(), count) != 1) count = 0;
    out.resize(count);
    source.SortByNumber(SortKeyNumber, out.data(), count);
    return out;
}
