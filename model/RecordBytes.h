// The bytes of a record, a fixed block or a whole table, for code that copies, compares or scrambles them
// as bytes (the undo's deltas, tests). A table's object is only a handle to its records, so it has an
// overload of its own; anything else must be trivially copyable, so that a table is never taken by its
// handle without a compile error.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "model/FixedTable.h"

namespace recordbytes {

template <class T>
std::span<uint8_t> bytesOf(T& object) {
    static_assert(std::is_trivially_copyable_v<T>, "compare the records, not the object");
    return {reinterpret_cast<uint8_t*>(&object), sizeof object};
}
template <class T, std::size_t N>
std::span<uint8_t> bytesOf(FixedTable<T, N>& table) {
    return {reinterpret_cast<uint8_t*>(table.data()), table.bytes()};
}
template <class T>
std::span<const uint8_t> bytesOf(const T& object) {
    static_assert(std::is_trivially_copyable_v<T>, "compare the records, not the object");
    return {reinterpret_cast<const uint8_t*>(&object), sizeof object};
}
template <class T, std::size_t N>
std::span<const uint8_t> bytesOf(const FixedTable<T, N>& table) {
    return {reinterpret_cast<const uint8_t*>(table.data()), table.bytes()};
}

template <class T>
bool sameBytes(const T& a, const T& b) {
    const auto x = bytesOf(a), y = bytesOf(b);
    return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size()) == 0;
}

}  // namespace recordbytes
