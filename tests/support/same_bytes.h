#pragma once

// Equality of plain records as one comparison of their bytes. The fuzzers compare whole databases
// and long runs of records after every save; record by record, each comparison paid the
// sanitizers' toll on its own.

#include <cstring>
#include <span>
#include <type_traits>

template <class T>
bool SameBytes(std::span<const T> a, std::span<const T> b) {
  static_assert(std::has_unique_object_representations_v<T>, "padding would compare as data");
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

template <class T>
bool SameBytes(const T& a, const T& b) {
  return SameBytes(std::span<const T>(&a, 1), std::span<const T>(&b, 1));
}
