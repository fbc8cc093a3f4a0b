// The channels of a numbered view (all, TV or radio) in the order of their numbers, collected from the
// channel table in pieces: a load hands it each block of records it has just copied, while they are still
// in the first-level cache, and SelectView the whole table at once.
#pragma once

#include <array>
#include <cstdint>

#include "model/Records.h"

class NumberedView {
  public:
    // Whether a view kind is one of the numbered views this collects (not a favourite list).
    static bool Collects(uint8_t kind);

    // Packing the numbers' slots has a vector version (AVX-512 with 16-bit compression) and a portable
    // one; a view uses the vectors when the processor runs them, tests make each give the same views.
    // False (nothing changed) when asked for vectors the processor lacks.
    static bool UseVectorPacking(bool vectors);

    explicit NumberedView(uint8_t kind) : kind_(kind) {}
    // Looks at n records, the table's entries first to first + n - 1, in the order of the table.
    void Add(const TChannelRec* records, unsigned first, unsigned n);
    // Writes the view to out's MaxChannels slots, the channels sorted by number (stable), EmptyFavSlot
    // after them; answers how many there are.
    uint16_t Finish(uint16_t* out) const;

  private:
    template <class Pass>
    void addWhere(const TChannelRec* records, unsigned first, unsigned n, Pass pass);
    // The view of numbers lowest to lowest + range - 1 placed one per slot; false (out then holds
    // anything in the view's places) when a number repeats.
    bool placeUnique(unsigned lowest, unsigned range, uint16_t* out) const;
    // The stable counting sort of numbers lowest to lowest + range - 1.
    void countingSort(unsigned lowest, unsigned range, uint16_t* out) const;

    uint8_t kind_;
    unsigned count_ = 0;
    std::array<uint16_t, MaxChannels> numbers_, channels_;
};
