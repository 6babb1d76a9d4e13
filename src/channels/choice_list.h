#pragma once

// One of the channel page's additional lists: distinct values in the order first met, up to a
// fixed capacity. A full list takes no further values; their services stay reachable under the
// list's "All ..." entry.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

template <typename T, std::size_t N>
struct ChoiceList {
  using Value = T;
  static constexpr std::size_t kCapacity = N;

  std::array<T, N> entries{};
  std::uint16_t count = 0;

  std::span<const T> Listed() const { return {entries.data(), count}; }
  bool Full() const { return count == N; }
  void Clear() { *this = ChoiceList{}; }
  // Only for a value not yet listed, into a list that is not full.
  void Append(const T& value) { entries[count++] = value; }
};
