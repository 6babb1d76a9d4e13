/*
 * Bounds-checked lookups and upkeep of the service and transponder tables. Services in use fill
 * slots 0 .. ServiceCount - 1, and every later slot holds FreeServiceSlot; ClearServices,
 * RemoveService and RemoveServicesIf each keep that layout. CompactTransponders drops transponders
 * marked deleted and rewrites every service's TpIndex to match.
 */
#include "database/channel_database.h"

#include <algorithm>

std::optional<TTransponder> FindTransponder(const ChannelDatabase& db, std::uint16_t tpIndex) {
  // TransponderCount, not the array's capacity, bounds the lookup.
  if (tpIndex >= db.TransponderCount) return std::nullopt;
  return db.Transponders[tpIndex];
}

std::optional<TSatellite> FindSatellite(const ChannelDatabase& db, std::uint8_t satIndex) {
  if (satIndex >= kSatelliteCapacity) return std::nullopt;
  return db.Config.Satellites[satIndex];
}

TService FreeServiceSlot() {
  TService free;
  free.SetIndex(-1);
  return free;
}

void ClearServices(ChannelDatabase& db) {
  db.Services.fill(FreeServiceSlot());
  db.ServiceCount = 0;
}

void RemoveService(ChannelDatabase& db, int slot) {
  if (slot < 0 || slot >= db.ServiceCount) return;
  if (db.ServiceCount == 1) {
    ClearServices(db);
    return;
  }
  auto first = db.Services.begin();
  std::copy(first + slot + 1, first + db.ServiceCount, first + slot);
  db.Services[db.ServiceCount - 1] = FreeServiceSlot();
  --db.ServiceCount;
}

void RemoveServicesIf(ChannelDatabase& db, const std::function<bool(int slot)>& picked) {
  const int count = db.ServiceCount;
  int kept = 0;
  for (int slot = 0; slot < count; ++slot) {
    if (picked(slot)) continue;
    // kept never passes slot, so a copy only moves a service toward the front, never over one not
    // yet visited.
    if (kept != slot) db.Services[kept] = db.Services[slot];
    ++kept;
  }
  if (kept == count) return;
  // Removing the last service clears the whole list, as RemoveService does.
  if (kept == 0) {
    ClearServices(db);
    return;
  }
  std::fill(db.Services.begin() + kept, db.Services.begin() + count, FreeServiceSlot());
  db.ServiceCount = static_cast<std::uint16_t>(kept);
}

void CompactTransponders(ChannelDatabase& db) {
  std::array<std::uint16_t, kTransponderCapacity> newSlot;
  newSlot.fill(kNoTransponder);

  // In place: a kept transponder only ever moves toward the front.
  const int count = std::min<int>(db.TransponderCount, kTransponderCapacity);
  std::uint16_t next = 0;
  for (int i = 0; i < count; ++i) {
    if (db.Transponders[i].SatIndex() == kDeletedSatIndex) continue;
    if (next != i) db.Transponders[next] = db.Transponders[i];
    newSlot[i] = next++;
  }
  db.TransponderCount = next;
  TTransponder freeSlot;
  freeSlot.Bytes.fill(0xFF);
  std::fill(db.Transponders.begin() + next, db.Transponders.end(), freeSlot);

  for (int s = 0; s < db.ServiceCount; ++s) {
    TService& service = db.Services[s];
    const std::uint16_t old = service.TpIndex();
    // A TpIndex at or past the old count, 0xFFFF included since count is at most 3500, becomes
    // kNoTransponder; others map through newSlot, which also gives kNoTransponder for a dropped
    // transponder.
    service.SetTpIndex(old < count ? newSlot[old] : kNoTransponder);
  }
}
