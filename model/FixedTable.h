// A fixed-size table of records kept on the heap, with the value semantics of std::array: copying copies
// every record, and a moved-from table still holds its records (a move copies). What it adds is Swap, so a
// load can read a file straight into a second table and exchange the two only once every check passed.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

template <class T, std::size_t N>
class FixedTable {
  public:
    // Zeroed, like a value-initialised std::array. The storage is aligned so that naturally placed fields
    // of packed records can be used through ordinary pointers.
    FixedTable() : records_(new Storage{}) {}
    FixedTable(const FixedTable& other) : records_(new Storage(*other.records_)) {}
    FixedTable& operator=(const FixedTable& other) {
        if (this != &other) *records_ = *other.records_;
        return *this;
    }
    ~FixedTable() = default;

    // Exchanges the records of the two tables without copying them.
    void Swap(FixedTable& other) noexcept { records_.swap(other.records_); }

    static constexpr std::size_t size() { return N; }
    // The records' bytes (sizeof the table is only its handle).
    static constexpr std::size_t bytes() { return N * sizeof(T); }
    T* data() { return records_->records.data(); }
    const T* data() const { return records_->records.data(); }
    T& operator[](std::size_t i) { return records_->records[i]; }
    const T& operator[](std::size_t i) const { return records_->records[i]; }
    T* begin() { return data(); }
    T* end() { return data() + N; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + N; }
    void fill(const T& value) { std::fill(begin(), end(), value); }

  private:
    struct alignas(8) Storage {
        std::array<T, N> records{};
    };
    std::unique_ptr<Storage> records_;
};
