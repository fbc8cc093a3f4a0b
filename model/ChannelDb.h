// TChannelDb: the in-memory model of one receiver database and every operation on it.
// Operations return small integers (0, 1, a count or an index; -1 or 0 when refused) and never throw.
// Whatever the records hold, no operation reads or writes outside a table: an index that names nothing
// is skipped or answered as "not found".
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/FixedTable.h"
#include "model/ReceiverRules.h"
#include "model/Records.h"

namespace fileio {
struct Fingerprint;
}
namespace scantporder {
struct Runs;
}

inline constexpr uint8_t SortKeyNumber = 10;

// Keys of SortChannels and SortByKey: one per column of the channel grid, in the grid's order (its
// favourite check box has none). The tuning keys read the channel's transponder; a channel that names no
// transponder has no value there, and channels without a value sort last in either direction.
enum class ChannelSortKey : uint8_t {
    Number,
    Name,  // case-insensitive in Latin-1
    Transponder,
    Frequency,
    SymbolRate,
    Polarisation,  // H before V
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

// DeleteSatellite's answer for a satellite that a transponder of the channel table still names.
inline constexpr int SatelliteInUse = -2;
// PutScanTp's answer for an entry that its new SatId took out of the satellite's list.
inline constexpr int ScanTpLeftList = -2;

class TChannelDb {
  public:
    TChannelDb();

    // --- Tables and accessors -----------------------------------------------------------------------
    unsigned ChannelCount() const { return ChannelCountValue; }
    unsigned TransponderCount() const { return TransponderCountValue; }
    void SetChannelCount(uint16_t count);
    void SetTransponderCount(uint16_t count);

    // Copies a record out or in by value. An index outside the table yields a zeroed record on reading
    // and is ignored on writing; the counts are never changed.
    void GetChannel(int index, TChannelRec* out) const;
    void GetTransponder(int index, TTransponderRec* out) const;
    void PutChannel(const TChannelRec* source, uint16_t index);
    void PutTransponder(const TTransponderRec* source, uint16_t index);

    uint32_t CurrentChannel() const { return Settings.CurrentRow; }
    void SetCurrentChannel(uint16_t row) { Settings.CurrentRow = row; }
    uint8_t ListMode() const { return Settings.ListModeByte; }

    // Frees the satellite and scan-transponder arrays and clears both of their headers.
    void ReleaseTables();

    // --- Favourite lists ----------------------------------------------------------------------------
    unsigned FavListCount() const;
    unsigned FavCount(uint8_t list) const;
    // The stored name field; out, when given, needs 26 bytes and receives the 25 bytes and a NUL.
    std::string_view FavListName(uint8_t list, char* out = nullptr) const;
    int IsInFav(uint8_t list, uint16_t channel) const;
    void AddToFav(uint8_t list, uint16_t channel);
    void RemoveFromFav(uint8_t list, uint16_t channel);
    int MoveInFav(uint8_t list, uint32_t from, uint32_t to);
    int AddFavList();
    int RenameFavList(uint8_t list, const char* name);
    // Removes a list: the later ones move down one index with their names and members, and the freed
    // last list gets a cleared name and empty slots. Touches Fav (count, names, slots) and FavCounts.
    // 1, or 0 when list is not below FavListCount().
    int DeleteFavList(uint8_t list);
    // Puts the given members of a list in the given order into the slots they hold between them; the
    // other members keep their slots. Touches the list's first FavCount(list) slots. 1, or 0 (nothing
    // changed) when the list does not exist, a channel is given twice or one is no member.
    int ReorderFavList(uint8_t list, const uint16_t* members, unsigned n);
    void ReplaceInFavs(uint16_t oldChannel, uint16_t newChannel);
    void RecountFavs();
    // Makes the lists of a loaded file consistent: members beyond the channel table and repeats of a
    // member are dropped, and the rest packed to the start of their list in order. Counts them as
    // RecountFavs does.
    void TidyFavLists();

    // --- Views, numbering, moving and deleting ------------------------------------------------------
    int SelectView(uint8_t kind, uint8_t list);
    unsigned ViewCount() const { return ViewLength; }
    int ViewChannel(uint32_t row) const;
    unsigned FindViewRow(uint16_t serviceId, uint16_t transponder) const;

    uint16_t ChannelNumber(uint16_t channel) const;
    uint16_t SetChannelNumber(uint16_t channel, uint16_t number);
    uint16_t ChannelServiceId(uint16_t channel) const;
    unsigned ChannelTransponder(uint16_t channel) const;

    void MoveChannel(uint32_t from, uint32_t to);
    // Gives the channels the numbers they hold between them, ascending, in the order given, so the set of
    // numbers stays the same and every other channel keeps its own. A repeat or an index that names no
    // channel refuses the whole call: 1 when renumbered, 0 when refused.
    int RenumberInOrder(const uint16_t* channels, unsigned n);
    // Touches the channel records from index 0 to the old count (moved, renumbered, the freed ones
    // zeroed), both flag sets over that range, every favourite list, the counts, the transponder table
    // (compacted) and the caller's list (rewritten as it is walked). Not the view or the settings.
    void DeleteChannels(uint16_t* channels, uint16_t n);
    // Where `channel` stands after DeleteChannels with the same list: the index it moves to (a hole is
    // filled with the table's last record), or -1 when it is deleted or names no channel. Changes nothing.
    int ChannelAfterDelete(int channel, const uint16_t* channels, uint16_t n) const;
    // The index of the channel with this service id on this transponder, or -1: the channel a copy of
    // its record stands for.
    int FindChannel(uint16_t serviceId, uint16_t transponder) const;
    // Renumbers the channels of a view in the order of key: the view's channels take the numbers they
    // already hold, ascending, in the sorted order; channels outside the view keep theirs. The favourite
    // view (kind 16) reorders the list's members instead. Stable: channels equal in key keep their rows.
    // Touches the Number of the view's channels, or the list's slots; not the view itself. 1, or 0
    // (nothing changed) for a kind that is no view, a list that does not exist or an unknown key.
    int SortChannels(uint8_t kind, uint8_t list, ChannelSortKey key, bool descending);
    // The same for an order the caller made (the window's "Renumber in This Order"): RenumberInOrder for
    // kinds 0 to 6, ReorderFavList for kind 16. 1, or 0 (nothing changed) when refused, as for a channel
    // that is not in the view.
    int RenumberView(uint8_t kind, uint8_t list, const uint16_t* channels, unsigned n);
    // Stable sort of channel indexes by key, as SortChannels orders a view; an index that names no
    // channel sorts last. Changes nothing in the database. 1, or 0 for an unknown key or no array.
    int SortByKey(ChannelSortKey key, bool descending, uint16_t* entries, unsigned n) const;
    void CompactTransponders();

    unsigned TestBitA(uint16_t channel) const { return testBit(BitsA, channel); }
    unsigned TestBitB(uint16_t channel) const { return testBit(BitsB, channel); }
    void SetBitA(uint16_t channel) { setBit(BitsA, channel); }
    void SetBitB(uint16_t channel) { setBit(BitsB, channel); }
    void ClearBitA(uint16_t channel) { clearBit(BitsA, channel); }
    void ClearBitB(uint16_t channel) { clearBit(BitsB, channel); }

    // Collectors behind SelectView: count is the capacity of out on entry, the entries written on exit.
    int CollectChannels(uint8_t kind, uint8_t list, uint16_t* out, uint16_t& count) const;
    int CollectAll(uint16_t* out, uint16_t& count) const;
    int CollectTv(uint16_t* out, uint16_t& count) const;
    int CollectRadio(uint16_t* out, uint16_t& count) const;
    int CollectFavourite(uint8_t list, uint16_t* out, uint16_t& count) const;
    int SortByNumber(uint8_t key, uint16_t* entries, unsigned n) const;
    int CompareNumber(uint16_t a, uint16_t b) const;

    // --- Satellites and their transponder lists -----------------------------------------------------
    unsigned SatelliteCount() const;
    std::string_view SatelliteName(unsigned satellite, char* out = nullptr) const;
    int GetSatellitePosition(uint32_t satellite, TSatPosition* out) const;
    int SetSatellitePosition(uint32_t satellite, const TSatPosition* in);
    int RenameSatellite(uint32_t satellite, const char* name);
    int AddSatellite(const char* name);
    int NewSatelliteId() const;
    // Removes a satellite with its scan transponders: the later satellites move down one index and every
    // reference by position follows them (transponders' SatIndex, SatIndexTable, SatEntryTable); one that
    // named the removed satellite becomes 0 (a SatEntryTable entry also clears Byte1). Touches the
    // satellite header and array, the scan-transponder header and array, and those three tables.
    // 0; -1 for the placeholder at 0 or an index not below SatelliteCount(); SatelliteInUse (nothing
    // changed) while TranspondersOnSatellite(satellite) is not 0.
    int DeleteSatellite(uint32_t satellite);
    // How many transponders of the channel table name the satellite, and how many channels use them.
    unsigned TranspondersOnSatellite(uint32_t satellite) const;
    unsigned ChannelsOnSatellite(uint32_t satellite) const;

    // The scan-transponder array: exactly ScanTpHeader.Count entries once a load has allocated the
    // satellite array, sorted into one run per satellite (the runs are the satellites' ScanTps and
    // ScanTpBytes). Single adds wait beside it and go in, in one pass, at the first call that reads or
    // writes it, so the reference is good until the next operation.
    const std::vector<TScanTpRec>& ScanTps() const {
        if (store_.pending.total != 0) mergePendingAdds();
        return store_.entries;
    }
    // The same for writing by hand (test builders, the window's undo): the waiting adds are in it first.
    std::vector<TScanTpRec>& EditScanTps() {
        if (store_.pending.total != 0) mergePendingAdds();
        return store_.entries;
    }
    // Puts a whole new array in place of the old one and what waited to go into it (a load, a builder).
    void ReplaceScanTps(std::vector<TScanTpRec>&& entries) noexcept;
    // Hands the array's storage out, leaving an empty array; what it holds is no longer the database's
    // (the adds waiting to go in are not in it). For a load that reuses the storage.
    std::vector<TScanTpRec> TakeScanTps() noexcept;

    // Finds each satellite's run in the scan-transponder array, sorting the array first (stable) when it
    // is not in order. Code that writes the array by hand calls it afterwards.
    int IndexScanTps();
    // The same for an array the caller has seen to be in order.
    int IndexSortedScanTps();
    // The same with the runs the caller found while it checked the order (a load, while copying).
    int IndexScanTpRuns(const scantporder::Runs& runs);
    unsigned ScanTpCount(unsigned satellite) const;
    void GetScanTp(unsigned satellite, unsigned entry, TScanTpRec* out) const;
    // Overwrites an entry and moves it at once to where a load's sort puts it, so that a saved file loads
    // in the order it was saved in. An entry whose sort keys stay goes nowhere; one whose keys changed
    // goes to the sorted place nearest its old one, among the entries equal to it in every key. Its SatId
    // decides whose list it joins. Touches the scan-transponder array, and the satellites' runs when the
    // SatId changed. The entry's index in the satellite's list afterwards; -1 (nothing changed) for an
    // entry that is not there or no record; ScanTpLeftList when it now stands in no list of the satellite
    // (another SatId, or beyond what an over-long run shows).
    int PutScanTp(unsigned satellite, unsigned entry, const TScanTpRec* in);
    // The same, placed among its equals nearest to index `near` of the list as it stands without the
    // entry: an undo puts the entry back exactly where it stood, and a redo where the edit put it.
    int PutScanTpNear(unsigned satellite, unsigned entry, const TScanTpRec* in, unsigned near);
    // Inserts the new entry where a sort of the array would put it; touches the scan-transponder header
    // and array and the satellites' runs. 0; -1 (nothing changed) for a missing satellite, a full list or
    // a satellite whose Id does not fit the entry's 9-bit SatId.
    int AddScanTp(unsigned satellite);
    int DeleteScanTp(unsigned satellite, unsigned entry);
    static int CompareScanTp(const TScanTpRec& a, const TScanTpRec& b);
    // Adds n entries to the satellite's list in one pass (ScanTpBatch.cpp), each with the satellite's SatId.
    // The array ends sorted as a load leaves it, each new entry after those already there that equal it in
    // every sort key, and the new ones among themselves in the order given.
    // 0, or -1 with nothing changed when the satellite is not there, its Id is wider than the 9-bit SatId
    // or the list would hold more than MaxScanTpsPerSatellite entries.
    int AddScanTps(unsigned satellite, const TScanTpRec* entries, unsigned n);
    static int CompareSatelliteName(const TSatelliteRec& a, const TSatelliteRec& b);

    // --- The database file ----------------------------------------------------------------------------
    // Loads a whole file, all or nothing: 0 when it was loaded; -1 when it was refused, with the database
    // exactly as it was and the reason in LastError(). The file is only read, never opened for writing,
    // and only as far as its header describes. After a load, `seen` (when given) receives the file's
    // fingerprint, made from the bytes read.
    int LoadFromFile(const char* fileName, fileio::Fingerprint* seen = nullptr);
    // The same for a file image already in memory (the bytes of a whole file).
    int LoadFromBytes(const uint8_t* data, std::size_t size);
    // Writes a temporary file beside the target, flushes it and renames it over the target: 0 when every
    // byte reached the disk; -1 otherwise, with the target untouched and the reason in LastError().
    // A database imported from version 1 is written as version 3. After a save, `written` (when given)
    // receives the new file's fingerprint, made from the bytes written.
    int SaveToFile(const char* fileName, fileio::Fingerprint* written = nullptr);
    // The version a save writes: the one loaded, except that a version-1 import is written as version 3.
    uint32_t SavedVersion() const { return Version == 1 ? 3 : Version; }
    // The bytes that SaveToFile would write: 0, or -1 when the version has no writer.
    int SaveToBytes(std::vector<uint8_t>& out);
    // Why the last load or save was refused, as one sentence; empty after a success.
    const std::string& LastError() const { return LastErrorText; }

    // The readers take the whole file image from its start and fill this object in place, after every
    // size in it has been checked and every allocation made, so a refused image changes nothing.
    // 0, or -1 with LastError() set.
    int LoadVersion1(const uint8_t* data, std::size_t size);
    int LoadVersion2(const uint8_t* data, std::size_t size);
    int LoadVersion3(const uint8_t* data, std::size_t size);
    // The tables a version-3 file's transponder and channel records are read straight into, from the
    // file: swapped with the live ones once every check passed, so nothing is copied twice.
    struct ReadTables {
        FixedTable<TTransponderRec, MaxTransponders> transponders;
        FixedTable<TChannelRec, MaxChannels> channels;
        std::vector<TSatelliteRec> satellites;  // MaxSatellites records while a load reads into it
        std::vector<TScanTpRec> scanTps;
    };
    // This database's spare tables, made at the first call: what the last such load replaced.
    ReadTables& SpareTables();
    // The version-3 reader for a file read in parts: the header, the transponder and channel sections
    // and the satellite and scan-transponder records already in SpareTables() (as many bytes as the
    // header gives them), and the rest of the sections from the settings on, one after another (the two
    // sections' headers included). The same checks and result as LoadVersion3 of the whole image.
    int LoadVersion3Read(const TDbFileHeader& header, const uint8_t* rest, std::size_t restSize);
    static int ConvertV2Channel(TChannelRec* destination, const uint8_t* record68);
    static int ConvertV1Transponder(TTransponderRec* destination, const uint8_t* record180);
    static int ConvertV1Channel(TChannelRec* destination, const uint8_t* record188);
    static int FindBuiltinSatellite(uint32_t id);
    // The writers append the whole file image of that version to out.
    int SaveVersion2(std::vector<uint8_t>& out) const;
    int SaveVersion3(std::vector<uint8_t>& out) const;

    // --- The tables ---------------------------------------------------------------------------------
    // They are members with value semantics so that copying the object copies the whole database. The
    // loaders fill them; everything else goes through the operations above. The packed records are
    // aligned here so that their naturally placed fields (the favourite slots, say) can be used through
    // ordinary pointers. The two large tables are on the heap so that a load can swap a new one in.
    uint32_t Version = 0;
    FixedTable<TChannelRec, MaxChannels> Channels;
    FixedTable<TTransponderRec, MaxTransponders> Transponders;
    alignas(8) TDbSettings Settings{};
    alignas(8) TFavBlock Fav{};
    std::array<uint16_t, MaxFavLists> FavCounts{};
    alignas(8) SatIndexTable SatIndex{};
    alignas(8) SatEntryTable SatEntries{};
    Block8000 Opaque{};
    TChannelBits BitsA{};
    TChannelBits BitsB{};
    alignas(8) TSatTableHeader SatHeader{};
    // Empty until a load allocates it; then always MaxSatellites records.
    std::vector<TSatelliteRec> Satellites;
    alignas(8) TScanTpHeader ScanTpHeader{};
    std::array<uint16_t, MaxChannels> ViewList{};
    uint16_t ViewLength = 0;
    // The version-1 reader stages its settings and satellite entry table here; they keep their content
    // from one import to the next.
    std::array<uint8_t, 12> V1Settings{1, 0, 0, 0, 1};
    std::array<uint8_t, 40> V1SatEntries{};
    std::string LastErrorText;

    // One satellite list holds at most this many entries: its byte count is 16 bits wide.
    static constexpr unsigned MaxScanTpsPerSatellite = 0xFFFF / sizeof(TScanTpRec);
    // More entries than any valid file uses; a file with more is refused, and AddScanTp stops here.
    static constexpr unsigned MaxScanTps = MaxSatellites * MaxScanTpsPerSatellite;

  private:
    // Not part of the database's value: a copy starts without spare tables, and keeps its own.
    struct Spare {
        std::unique_ptr<ReadTables> tables;
        Spare() = default;
        Spare(const Spare&) {}
        Spare(Spare&&) noexcept = default;
        Spare& operator=(const Spare&) { return *this; }
        Spare& operator=(Spare&&) noexcept = default;
        ~Spare() = default;
    } spare_;

    uint16_t ChannelCountValue = 0;
    uint16_t TransponderCountValue = 0;
    // Single adds not yet in the array, per SatId. Every new entry of a SatId is the same record, so a
    // count says what goes in; the header, the satellites' runs and sortedScanTps_ count them already.
    // `checked`: the SatIds whose list an add has seen in order since the array was last read or
    // written from outside; later adds to them trust it.
    struct PendingAdds {
        std::array<uint32_t, 0x200> count{};
        uint32_t total = 0;
        std::bitset<0x200> checked;
    };
    // The array and the adds waiting to go into it. A copy has room for them, as the adds reserved it in
    // the original, so that merging them at a read never allocates.
    struct ScanTpStore {
        std::vector<TScanTpRec> entries;
        PendingAdds pending;
        ScanTpStore() = default;
        ScanTpStore(const ScanTpStore& other) : pending(other.pending) {
            entries.reserve(other.entries.size() + other.pending.total);
            entries = other.entries;
        }
        ScanTpStore(ScanTpStore&&) = default;
        ScanTpStore& operator=(const ScanTpStore& other) {
            if (this == &other) return *this;
            entries.reserve(other.entries.size() + other.pending.total);
            entries = other.entries;
            pending = other.pending;
            return *this;
        }
        ScanTpStore& operator=(ScanTpStore&&) = default;
    };
    // Mutable for the merge a read makes: the adds are part of the array's value already.
    mutable ScanTpStore store_;
    void mergePendingAdds() const;
    void mergeWaitingAdds() const;
    bool arrayAsNoted() const;
    bool runsAsNoted() const;
    bool moveRunsAsNoted(unsigned id, uint32_t at);

    bool isChannel(unsigned channel) const { return channel < ChannelCountValue; }
    const TChannelRec* channelRec(unsigned channel) const;
    template <class Pass>
    int collectWhere(uint16_t* out, uint16_t& count, Pass pass) const;
    void renumberAll();

    unsigned scanTpTotal() const;
    // The array as the last operation that left it in order saw it (where store_.entries stood and how long
    // it was), and each SatId's run in it with the waiting adds: an add trusts them while the array still
    // stands there at that size, so it need not read every entry. A copy starts without it (its array is
    // elsewhere); a move keeps it with the array. Mutable for the merge, which moves the array.
    mutable struct SortedScanTps {
        const TScanTpRec* data = nullptr;
        std::size_t size = 0;
        std::array<uint32_t, 0x200> start{}, length{};
        SortedScanTps() = default;
        SortedScanTps(const SortedScanTps&) {}
        SortedScanTps(SortedScanTps&&) = default;
        SortedScanTps& operator=(const SortedScanTps&) {
            data = nullptr;
            size = 0;
            return *this;
        }
        SortedScanTps& operator=(SortedScanTps&&) = default;
    } sortedScanTps_;
    bool knownSorted(unsigned id) const;
    void noteSorted();
    long scanTpPosition(unsigned satellite, unsigned entry) const;
    void removeScanTpsOf(unsigned satellite);

    static unsigned testBit(const TChannelBits& set, uint16_t channel);
    static void setBit(TChannelBits& set, uint16_t channel);
    static void clearBit(TChannelBits& set, uint16_t channel);
};

// The editor's one database.
extern TChannelDb ChannelDb;
