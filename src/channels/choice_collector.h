#pragma once

// Fills a ChoiceList while the services are scanned. A list of 500 providers searched once per
// service would cost millions of comparisons on a full service list, so the collector remembers
// where each listed value sits (open addressing over the list's positions) and a value costs a
// hash and, almost always, one comparison.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "channels/fixed_text.h"

inline std::size_t ChoiceHash(std::uint8_t value) {
  return value;
}

template <std::size_t N>
std::size_t ChoiceHash(const FixedText<N>& text) {
  return std::hash<std::string_view>{}(text.View());
}

template <typename List>
class ChoiceCollector {
 public:
  using Value = typename List::Value;

  // Empties the list; it then receives what Collect is given.
  explicit ChoiceCollector(List& list) : list_(list) {
    list_.Clear();
    positions_.fill(kUnused);
  }

  // Appends value unless it is listed already or the list is full.
  void Collect(const Value& value) {
    if (list_.Full()) return;
    std::size_t at = ChoiceHash(value) & kMask;
    while (positions_[at] != kUnused) {
      if (list_.entries[positions_[at]] == value) return;
      at = (at + 1) & kMask;
    }
    positions_[at] = list_.count;
    list_.Append(value);
  }

 private:
  // At least twice the capacity, so probing always ends at an unused place, and soon.
  static constexpr std::size_t kTableSize = std::bit_ceil(2 * List::kCapacity);
  static constexpr std::size_t kMask = kTableSize - 1;
  static constexpr std::uint16_t kUnused = 0xFFFF;
  static_assert(List::kCapacity < kUnused);

  List& list_;
  std::array<std::uint16_t, kTableSize> positions_;
};
