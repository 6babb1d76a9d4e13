/*
 * Each slot is filed under a key made from its group and its 3 MHz cell, and its frequency is kept
 * so a search can test the exact distance.
 */
#include "matching/frequency_queues.h"

namespace {

// Below 2^22 for every 32-bit frequency, so a cell and a group share one 64-bit key.
constexpr int kCellBits = 22;
static_assert((0xFFFFFFFFu / kFrequencyToleranceKhz) >> kCellBits == 0);
static_assert(FrequencyQueues::kGroupBits + kCellBits <= 64);

std::uint64_t CellKey(std::uint64_t group, std::uint32_t cell) {
  return group << kCellBits | cell;
}

}  // namespace

bool WithinFrequencyTolerance(std::uint32_t aKhz, std::uint32_t bKhz) {
  return (aKhz > bKhz ? aKhz - bKhz : bKhz - aKhz) <= kFrequencyToleranceKhz;
}

void FrequencyQueues::File(std::uint64_t group, std::uint32_t frequencyKhz, int slot) {
  const auto at = static_cast<std::size_t>(slot);
  if (frequencyOf_.size() <= at) frequencyOf_.resize(at + 1);
  frequencyOf_[at] = frequencyKhz;
  // The cell is the frequency divided by 3000 kHz: 10729000 kHz falls in cell 3576, which covers
  // 10728000 to 10730999.
  queues_.File(CellKey(group, frequencyKhz / kFrequencyToleranceKhz), slot);
}

int FrequencyQueues::FirstFreeNear(std::uint64_t group, std::uint32_t frequencyKhz,
                                   const SlotPairing& pairing) {
  const auto near = [&](int slot) {
    return WithinFrequencyTolerance(frequencyOf_[static_cast<std::size_t>(slot)], frequencyKhz);
  };
  const std::uint32_t cell = frequencyKhz / kFrequencyToleranceKhz;
  int first = kNoSlot;
  // At cell 0 the loop starts at 0, so the unsigned cell - 1 cannot wrap; EarlierSlot keeps the
  // earliest of the three answers.
  for (std::uint32_t c = cell == 0 ? 0 : cell - 1; c <= cell + 1; ++c) {
    first = EarlierSlot(first, queues_.FirstFree(CellKey(group, c), pairing, near));
  }
  return first;
}
