#include "transponders/transponder_table.h"

#include <algorithm>
#include <vector>

namespace {

// Bits 4 and 5 of TpFlags, set on every new transponder.
constexpr std::uint8_t kNewTransponderFlags = 0x30;
// Bits 6 and 7 of TpFlags, kept from the free slot.
constexpr std::uint8_t kKeptFlags = 0xC0;

// The position at which the scan for each deletion stops: the first service still in the list
// that is marked free (Index -1) and does not use the slot being deleted, or the end of the list.
// Such marks are rare, and each deletion can only take away the ones at the front of those still
// left, so one walk over them serves every deletion.
std::vector<int> ScanEnds(const ChannelDatabase& db, const std::vector<std::uint16_t>& deletions) {
  std::vector<int> marked;
  for (int i = 0; i < db.ServiceCount; ++i) {
    if (db.Services[i].Index() == -1) marked.push_back(i);
  }
  std::vector<int> ends;
  ends.reserve(deletions.size());
  std::size_t first = 0;
  for (const std::uint16_t slot : deletions) {
    while (first < marked.size() && db.Services[marked[first]].TpIndex() == slot) ++first;
    ends.push_back(first < marked.size() ? marked[first] : db.ServiceCount);
  }
  return ends;
}

}  // namespace

int ListSatelliteTransponders(const ChannelDatabase& db, std::uint8_t satellite,
                              TransponderSlots& slots) {
  const int inUse = std::min<int>(db.TransponderCount, kTransponderCapacity);
  int count = 0;
  for (int slot = 0; slot < inUse; ++slot) {
    if (db.Transponders[slot].SatIndex() == satellite) {
      slots[count++] = static_cast<std::uint16_t>(slot);
    }
  }
  std::fill(slots.begin() + count, slots.end(), kNoTransponder);
  return count;
}

void AppendTransponder(ChannelDatabase& db, std::uint8_t satellite) {
  if (db.TransponderCount >= kTransponderCapacity) return;
  TTransponder& t = db.Transponders[db.TransponderCount];
  t.SetSatIndex(satellite);
  t.SetReserved2(0);
  t.SetFrequency(0);
  t.SetSymbolRate(0);
  t.SetTpFlags(static_cast<std::uint8_t>((t.TpFlags() & kKeptFlags) | kNewTransponderFlags));
  ++db.TransponderCount;
}

void DeleteTransponders(ChannelDatabase& db, std::span<const std::uint16_t> slots) {
  // The last deletion, in the order given, of each slot. A slot named again is scanned for again,
  // and a later scan ends no earlier, so the last one decides which of its services go.
  std::vector<int> deletionOf(kTransponderCapacity, -1);
  std::vector<std::uint16_t> deletions;
  for (const std::uint16_t slot : slots) {
    if (slot >= kTransponderCapacity) continue;
    deletionOf[slot] = static_cast<int>(deletions.size());
    deletions.push_back(slot);
    db.Transponders[slot].Bytes.fill(0xFF);
  }
  const std::vector<int> ends = ScanEnds(db, deletions);

  RemoveServicesIf(db, [&](int service) {
    const std::uint16_t tp = db.Services[static_cast<std::size_t>(service)].TpIndex();
    const int deletion = tp < kTransponderCapacity ? deletionOf[tp] : -1;
    return deletion >= 0 && service < ends[static_cast<std::size_t>(deletion)];
  });
}
