/*
 * Picks a few satellites, stores transponders from their lists and puts made-up services on each,
 * then numbers the channels and gathers favourites. The genres_ vector ties the steps together: it
 * has one entry per stored channel, so its size is the next channel index, and the later steps
 * find TV and radio through it. Carriers therefore have to be added before numbering and
 * favourites. One generator feeds the choices in sequence, so adding, removing or moving a draw
 * changes what comes after it.
 */
#include "demo/DemoChannels.h"

#include <algorithm>
#include <array>
#include <optional>

#include "demo/ChannelNames.h"
#include "model/Names.h"

namespace {

constexpr unsigned MaxCarriers = 6;
// At most 6 * 16 = 96 transponders are taken. With up to 7 services each that could reach 672
// channels, so MaxDemoChannels is a real limit.
constexpr unsigned TranspondersPerCarrier = 16;
// Where the demo's channels come from when those positions are listed: the busiest ones in Europe.
constexpr std::array<int16_t, 10> PreferredPositions{192, 130, 282, -8, -10, 235, 160, 70, -50, 420};
constexpr std::array<uint16_t, 5> CaSystems{0x0100, 0x0500, 0x0604, 0x0B00, 0x1800};
constexpr unsigned EveningListLength = 15;

// xorshift32 from a fixed seed: the same channels on every run and every machine.
class Prng {
  public:
    // Gives 0 to n - 1; n must not be 0, because it is the divisor.
    unsigned below(unsigned n) { return next() % n; }

  private:
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Must not be 0: shifts and XORs of 0 give 0 again, and each draw would be the same.
    uint32_t state_ = 0x2545F491u;
};

// One satellite per preferred position (the one with the longest list there), then the longest lists.
std::vector<const PlacedSatellite*> carriers(const std::vector<PlacedSatellite>& satellites) {
    // The pointers lead into the caller's vector, which must stay in place while they are used.
    std::vector<const PlacedSatellite*> chosen;
    // Finds the longest non-empty list not chosen yet, at one position or, without a position,
    // anywhere. The strict comparison lets the earlier satellite win a tie.
    const auto largestAt = [&](std::optional<int16_t> position) -> const PlacedSatellite* {
        const PlacedSatellite* best = nullptr;
        for (const PlacedSatellite& s : satellites) {
            if (!s.transponders || s.transponders->empty() || (position && s.position != *position)) continue;
            if (std::find(chosen.begin(), chosen.end(), &s) != chosen.end()) continue;
            if (!best || s.transponders->size() > best->transponders->size()) best = &s;
        }
        return best;
    };
    // The order is a priority: when all ten positions are present, the first six fill the quota
    // and the last four are left out.
    for (int16_t position : PreferredPositions)
        if (const PlacedSatellite* s = largestAt(position); s && chosen.size() < MaxCarriers)
            chosen.push_back(s);
    // Each pass adds a satellite that largestAt then skips, so the loop ends at the quota or when
    // no satellite with transponders is left.
    while (chosen.size() < MaxCarriers) {
        const PlacedSatellite* s = largestAt(std::nullopt);
        if (!s) break;
        chosen.push_back(s);
    }
    return chosen;
}

// Keeps a reference to the database, which must outlive it. Channel indices start at 0 with the
// empty genres_, so the channel table is written from its beginning.
class ChannelMaker {
  public:
    explicit ChannelMaker(TChannelDb& db) : db_(db) {}

    // Transponders spread over the whole list, so the channels cover both bands and polarisations.
    void addCarrier(const PlacedSatellite& satellite) {
        const std::vector<TuningEntry>& list = *satellite.transponders;
        // With 40 entries and 16 taken, the indices run 0, 2, 5 and so on up to 15 * 40 / 16 = 37.
        // A list of 16 or fewer is taken whole.
        const std::size_t taken = std::min<std::size_t>(list.size(), TranspondersPerCarrier);
        for (std::size_t i = 0; i < taken; ++i)
            addTransponder(satellite.index, list[i * list.size() / taken]);
    }

    // The number runs on across both passes: after three TV channels numbered 1 to 3, the first
    // radio channel gets 4.
    void numberTvThenRadio() {
        uint16_t number = 1;
        for (bool radio : {false, true})
            for (unsigned c = 0; c < genres_.size(); ++c)
                if ((genres_[c] == Genre::Radio) == radio)
                    db_.SetChannelNumber(static_cast<uint16_t>(c), number++);
    }

    void addFavourites() {
        static constexpr std::array<std::pair<const char*, Genre>, 5> byGenre{{{"News", Genre::News},
                                                                               {"Sport", Genre::Sport},
                                                                               {"Movies", Genre::Movies},
                                                                               {"Kids", Genre::Kids},
                                                                               {"Radio", Genre::Radio}}};
        for (const auto& [name, genre] : byGenre) {
            const uint8_t list = newList(name);
            for (unsigned c = 0; c < genres_.size(); ++c)
                if (genres_[c] == genre) db_.AddToFav(list, static_cast<uint16_t>(c));
        }
        // A list in the user's own order rather than by number.
        const uint8_t evening = newList("Evening");
        // Radio picks add nothing, so the cap on attempts ends the loop even when there is no TV
        // channel, and the list may stay shorter than EveningListLength. The test for an empty
        // genres_ comes before the draw, as below(0) would divide by zero.
        for (unsigned attempt = 0;
             attempt < 100 && !genres_.empty() && db_.FavCount(evening) < EveningListLength; ++attempt) {
            const unsigned c = rng_.below(static_cast<unsigned>(genres_.size()));
            if (genres_[c] != Genre::Radio) db_.AddToFav(evening, static_cast<uint16_t>(c));
        }
    }

  private:
    void addTransponder(uint8_t satIndex, const TuningEntry& entry) {
        const unsigned tp = db_.TransponderCount();
        // Once the channels are used up, further transponders are skipped too, so none is stored
        // without services. This also keeps the subtraction from MaxDemoChannels below from
        // wrapping.
        if (tp >= MaxTransponders || genres_.size() >= MaxDemoChannels) return;
        TTransponderRec t{};
        t.FrequencyKhz = entry.frequencyKhz;
        t.SymbolRate = entry.symbolRate;
        t.SatIndex = satIndex;
        setVertical(t, entry.polarisation != 0);
        db_.PutTransponder(&t, static_cast<uint16_t>(tp));
        db_.SetTransponderCount(static_cast<uint16_t>(tp + 1));
        // Draws 2 to 7 services, cut to the room left: with 478 channels stored, at most 2 more
        // fit.
        const unsigned services = std::min<unsigned>(2 + rng_.below(6), MaxDemoChannels - genres_.size());
        for (unsigned k = 0; k < services; ++k) addChannel(tp, k);
    }

    // PIDs follow one pattern per service slot of the transponder, as many broadcasters lay them out.
    void addChannel(unsigned tp, unsigned slot) {
        const bool radio = rng_.below(4) == 0;
        const Genre genre = radio ? Genre::Radio : static_cast<Genre>(rng_.below(TvGenreCount));
        // Slot 0 uses 0x100 for the PMT, 0x101 video, 0x102 audio, 0x103 AC-3 and 0x104 teletext.
        // The highest slot, 6, ends at 0x704, well within the 13 bits of a PID.
        const auto base = static_cast<uint16_t>(0x100 * (slot + 1));
        TChannelRec c{};
        // Transponder 3, slot 2 gives 403. Slots stay far below 99, so the ranges of two
        // transponders do not meet.
        c.ServiceId = static_cast<uint16_t>((tp + 1) * 100 + slot + 1);
        c.PmtPid = base;
        c.AudioPid = static_cast<uint16_t>(base + 2);
        if (radio) {
            // Without a video stream, the clock reference is taken from the audio PID.
            c.PcrPid = c.AudioPid;
        } else {
            c.VideoPid = static_cast<uint16_t>(base + 1);
            c.PcrPid = c.VideoPid;
            if (rng_.below(3) == 0) c.Ac3Pid = static_cast<uint16_t>(base + 3);
            if (rng_.below(2) == 0) c.TtxPid = static_cast<uint16_t>(base + 4);
            if (rng_.below(10) < 3) c.Ca = CaSystems[rng_.below(CaSystems.size())];
        }
        // The count rises after use, so each genre starts at its name 0 and goes through its own
        // list independently of the others.
        const std::string name = ChannelName(genre, genreCounts_[static_cast<unsigned>(genre)]++);
        storeName(c.Name, name.c_str(), ChannelNameLength);
        setTpIndex(c, tp);
        // Taken before the push_back below, so that the record's index and its entry in genres_
        // agree.
        const auto index = static_cast<uint16_t>(genres_.size());
        db_.PutChannel(&c, index);
        db_.SetChannelCount(static_cast<uint16_t>(index + 1));
        genres_.push_back(genre);
    }

    // The index returned is that of the last list, where the new one is expected to stand.
    uint8_t newList(const char* name) {
        db_.AddFavList();
        const auto list = static_cast<uint8_t>(db_.FavListCount() - 1);
        db_.RenameFavList(list, name);
        return list;
    }

    TChannelDb& db_;
    Prng rng_;
    std::array<unsigned, 8> genreCounts_{};
    std::vector<Genre> genres_;  // per channel index
};

}  // namespace

void AddDemoChannels(TChannelDb& db, const std::vector<PlacedSatellite>& satellites) {
    ChannelMaker maker(db);
    for (const PlacedSatellite* satellite : carriers(satellites)) maker.addCarrier(*satellite);
    maker.numberTvThenRadio();
    maker.addFavourites();
}
