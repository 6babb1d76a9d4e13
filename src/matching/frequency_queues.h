#pragma once

// Transponders are the same when they agree in everything a pairing rule names and their
// frequencies lie at most 3 MHz apart. The slots are filed under what must agree (a group) and a
// cell of 3 MHz, so the partners of a frequency lie in its own cell or in one of the two beside it,
// and a question looks at three short queues instead of the whole file.

#include <cstdint>
#include <vector>

#include "matching/slot_queues.h"

inline constexpr std::uint32_t kFrequencyToleranceKhz = 3000;

bool WithinFrequencyTolerance(std::uint32_t aKhz, std::uint32_t bKhz);

class FrequencyQueues {
 public:
  // A group takes at most kGroupBits bits; slots are filed in ascending order.
  static constexpr int kGroupBits = 42;

  void File(std::uint64_t group, std::uint32_t frequencyKhz, int slot);
  // The first free slot of group whose frequency lies within the tolerance of frequencyKhz.
  int FirstFreeNear(std::uint64_t group, std::uint32_t frequencyKhz, const SlotPairing& pairing);

 private:
  std::vector<std::uint32_t> frequencyOf_;  // by slot
  SlotQueues<std::uint64_t> queues_;
};
