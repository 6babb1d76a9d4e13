#pragma once

// Partners between the slots of two files, a first (the older, or the reference) and a second
// (the newer, or the target); each slot has at most one.

#include <algorithm>
#include <cstddef>
#include <vector>

inline constexpr int kNoSlot = -1;

struct SlotPairing {
  SlotPairing(int firstCount, int secondCount)
      : secondOf(static_cast<std::size_t>(firstCount), kNoSlot),
        firstOf(static_cast<std::size_t>(secondCount), kNoSlot) {}

  std::vector<int> secondOf;  // by slot of the first file: its partner, or kNoSlot
  std::vector<int> firstOf;   // by slot of the second file: its partner, or kNoSlot

  void Pair(int first, int second) {
    secondOf[static_cast<std::size_t>(first)] = second;
    firstOf[static_cast<std::size_t>(second)] = first;
  }
  bool FirstPaired(int first) const { return secondOf[static_cast<std::size_t>(first)] != kNoSlot; }
  bool SecondPaired(int second) const {
    return firstOf[static_cast<std::size_t>(second)] != kNoSlot;
  }
};

// The one of two slots that comes first in list order; kNoSlot is no slot at all.
inline int EarlierSlot(int a, int b) {
  if (a == kNoSlot) return b;
  if (b == kNoSlot) return a;
  return std::min(a, b);
}
