/*
 * Builds a channel list laid out as a scan would write it, and derives from it a rescanned list
 * with chosen edits, so tests can compare the two. MakeScannedList fills satellites in order, each
 * with its transponders and each transponder with its services. It then numbers services by slot
 * and fills every favourite group. Rescan copies a reference and applies the by-slot edits first,
 * then removals, transponder compaction, frequency drift and additions. It finally shuffles
 * transponders and services with a seeded generator, so slots named in RescanEdits refer to the
 * reference's order.
 */
#include "support/scanned_list.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>

#include "database/fav_groups.h"

namespace {

constexpr std::uint32_t kFirstFrequencyKhz = 10700000;
constexpr std::uint32_t kTransponderSpacingKhz = 20000;

TSatellite MakeSatellite(int slot, const std::string& name, std::uint16_t position) {
  TSatellite s;
  s.Bytes[26] = static_cast<std::uint8_t>(0x5A ^ slot);  // a reserved byte that must survive
  s.SetName(name);
  s.SetPosition(position);
  s.SetOrientation(slot % 2 ? kOrientationWest : kOrientationEast);
  s.SetLnbType(kLnbUniversal);
  s.SetLnbLowFreq(9750);
  s.SetLnbHighFreq(10600);
  s.SetDiseqcType(2);
  s.SetDiseqcPort(static_cast<unsigned>(slot % 4));
  s.SetInUse(true);
  return s;
}

TTransponder MakeTransponder(int satellite, int k) {
  TTransponder t;
  t.Bytes[1] = static_cast<std::uint8_t>(0xC3 ^ k);
  t.SetSatIndex(static_cast<std::uint8_t>(satellite));
  t.SetFrequency(kFirstFrequencyKhz + kTransponderSpacingKhz * static_cast<std::uint32_t>(k));
  t.SetSymbolRate(27500);
  t.SetTpFlags(0x30);
  t.SetFec(3);
  t.SetPolarity(static_cast<unsigned>(k % 2));
  return t;
}

TService MakeService(int number, const std::string& name, int tpSlot, int serviceId) {
  TService s;
  // These bytes are filled with a pattern that depends on number before the setters run, so any of
  // them a setter writes ends up holding the setter's value instead.
  for (std::size_t i = 27; i < 90; ++i) s.Bytes[i] = static_cast<std::uint8_t>(i * 7 + number);
  s.Bytes[137] = static_cast<std::uint8_t>(number);
  s.SetName(name);
  s.SetProvider("Provider " + std::to_string(number % 6));
  s.SetLanguage("eng");
  // Numbers 6, 13, 20 and so on are radio; every third number is scrambled with CA system 0 set;
  // every fifth is locked.
  s.SetServiceType(number % 7 == 6 ? kServiceRadio : kServiceTv);
  s.SetTpIndex(static_cast<std::uint16_t>(tpSlot));
  s.SetServiceId(static_cast<std::uint16_t>(serviceId));
  s.SetVideoPid(static_cast<std::uint16_t>(100 + number % 4000));
  s.SetAudioPid(static_cast<std::uint16_t>(4200 + number % 3000));
  s.SetPcrPid(static_cast<std::uint16_t>(100 + number % 4000));
  if (number % 3 == 0) {
    s.SetScrambled(true);
    s.SetCaSystem(0, 0x05);
  }
  s.SetLocked(number % 5 == 0);
  return s;
}

void Append(ChannelDatabase& db, const TService& service) {
  // Throws rather than writing past the array when the list is full.
  if (db.ServiceCount == kServiceCapacity) throw std::length_error("the service list is full");
  db.Services[db.ServiceCount] = service;
  ++db.ServiceCount;
}

int SatelliteCount(const ChannelDatabase& db) {
  const auto& all = db.Config.Satellites;
  return static_cast<int>(
      std::count_if(all.begin(), all.end(), [](const TSatellite& s) { return s.InUse(); }));
}

// The transponder after tp on the same satellite, in a list laid out satellite by satellite.
int NextOnSatellite(const ChannelDatabase& db, int tp) {
  // Assumes equal runs of transponders satellite by satellite, as MakeScannedList writes them.
  // With 4 per satellite, tp 7 has first 4 and next 4 + (7 - 4 + 1) % 4 = 4, wrapping to its
  // satellite's first. Rescan calls this before any transponder is removed or added, while the
  // layout still holds.
  const int perSatellite = db.TransponderCount / SatelliteCount(db);
  const int first = tp - tp % perSatellite;
  return first + (tp - first + 1) % perSatellite;
}

void ShuffleTransponders(ChannelDatabase& db, std::mt19937& rng) {
  std::vector<int> order(db.TransponderCount);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), rng);
  std::vector<std::uint16_t> newSlot(order.size());
  std::vector<TTransponder> shuffled(order.size());
  // order[i] is the old slot that lands in slot i, so newSlot maps old to new: order {2, 0, 1}
  // gives newSlot {1, 2, 0}.
  for (std::size_t i = 0; i < order.size(); ++i) {
    shuffled[i] = db.Transponders[static_cast<std::size_t>(order[i])];
    newSlot[static_cast<std::size_t>(order[i])] = static_cast<std::uint16_t>(i);
  }
  std::copy(shuffled.begin(), shuffled.end(), db.Transponders.begin());
  for (int s = 0; s < db.ServiceCount; ++s) {
    // Each TpIndex is rewritten through newSlot, so every service stays on the same transponder
    // record; this needs every TpIndex below TransponderCount.
    db.Services[s].SetTpIndex(newSlot[db.Services[s].TpIndex()]);
  }
}

void ShuffleServices(ChannelDatabase& db, std::mt19937& rng) {
  std::shuffle(db.Services.begin(), db.Services.begin() + db.ServiceCount, rng);
  // Index is renumbered to the new slot, so after a rescan Index equals slot again.
  for (int s = 0; s < db.ServiceCount; ++s) db.Services[s].SetIndex(static_cast<std::int16_t>(s));
}

void AddSatellite(ChannelDatabase& db, int services) {
  const int slot = SatelliteCount(db);
  // Takes the first slot past the count of in-use satellites, which relies on those occupying the
  // lowest slots. Two transponders are appended, and the new services alternate between them with
  // ids from 101.
  db.Config.Satellites[slot] = MakeSatellite(slot, "Newsat", 1750);
  const int firstTp = db.TransponderCount;
  for (int k = 0; k < 2; ++k) db.Transponders[db.TransponderCount++] = MakeTransponder(slot, k);
  for (int i = 0; i < services; ++i) {
    Append(db, MakeService(i, "Newsat " + std::to_string(i + 1), firstTp + i % 2, 101 + i));
  }
}

}  // namespace

std::unique_ptr<ChannelDatabase> MakeScannedList(const ScanShape& shape) {
  auto db = std::make_unique<ChannelDatabase>();
  ClearServices(*db);
  TTransponder freeTransponder;
  freeTransponder.Bytes.fill(0xFF);
  db->Transponders.fill(freeTransponder);
  for (int s = 0; s < shape.satellites; ++s) {
    db->Config.Satellites[s] = MakeSatellite(s, "Satellite " + std::to_string(s + 1),
                                             static_cast<std::uint16_t>(50 + 37 * s));
    for (int k = 0; k < shape.transpondersPerSatellite; ++k) {
      const int tp = db->TransponderCount++;
      db->Transponders[tp] = MakeTransponder(s, k);
      for (int j = 0; j < shape.servicesPerTransponder; ++j) {
        const int number = db->ServiceCount;
        Append(*db, MakeService(number, "Channel " + std::to_string(number + 1), tp, 101 + j));
      }
    }
  }
  // Index is set only after all services exist, numbering them 0 up by slot.
  for (int s = 0; s < db->ServiceCount; ++s) db->Services[s].SetIndex(static_cast<std::int16_t>(s));
  for (int g = 0; g < kFavGroupCount; ++g) {
    ClearFavGroup(*db, g);
    db->Config.FavGroups[g].SetName("Group " + std::to_string(g + 1));
    // Group g takes services from the last slot downward in steps of g + 2, up to groupSize of
    // them. With 10 services and a groupSize of at least 5, group 0 gets 9, 7, 5, 3, 1 and group 1
    // gets 9, 6, 3, 0.
    for (int slot = db->ServiceCount - 1, i = 0; slot >= 0 && i < shape.groupSize;
         slot -= g + 2, ++i) {
      AddToFavGroup(*db, slot, g);
    }
  }
  return db;
}

RescanEdits EveryKindOfChange() {
  return {.removed = {3, 50, 119},
          .renamed = {0, 10, 60},
          .pidsChanged = {5},
          .caFlagChanged = {7},
          .moved = {20, 99},
          .removedTransponder = 6,
          .lnbChangedSatellite = 1,
          .added = 4,
          .addedSatelliteServices = 6};
}

std::unique_ptr<ChannelDatabase> Rescan(const ChannelDatabase& reference,
                                        const RescanEdits& edits) {
  auto db = std::make_unique<ChannelDatabase>(reference);
  for (int g = 0; g < kFavGroupCount; ++g) {
    // Every group is emptied and renamed, so the rescan holds no favourites and its group names
    // differ from the reference's.
    ClearFavGroup(*db, g);
    db->Config.FavGroups[g].SetName("Fav " + std::to_string(g + 1));
  }
  // All by-slot edits run before removals and shuffles, so each slot still names the reference's
  // service.
  for (int slot : edits.renamed) db->Services[slot].SetName(db->Services[slot].Name() + " New");
  for (int slot : edits.pidsChanged) {
    TService& s = db->Services[slot];
    s.SetVideoPid(static_cast<std::uint16_t>(s.VideoPid() + 1));
    s.SetAudioPid(static_cast<std::uint16_t>(s.AudioPid() + 1));
  }
  for (int slot : edits.caFlagChanged) {
    db->Services[slot].SetScrambled(!db->Services[slot].Scrambled());
  }
  for (int slot : edits.moved) {
    TService& s = db->Services[slot];
    s.SetTpIndex(static_cast<std::uint16_t>(NextOnSatellite(*db, s.TpIndex())));
    // A moved service gets both a new transponder and a new id, so neither its old transponder nor
    // its old id identifies it.
    s.SetServiceId(static_cast<std::uint16_t>(5000 + slot));
  }
  if (edits.lnbChangedSatellite >= 0) {
    TSatellite& s = db->Config.Satellites[edits.lnbChangedSatellite];
    s.SetLnbType(kLnbUser);
    s.SetLnbLowFreq(10000);
    s.SetLnbHighFreq(10750);
  }

  // Services on the removed transponder go together with the listed ones, before that transponder
  // is marked deleted and compacted away.
  RemoveServicesIf(*db, [&](int slot) {
    return std::find(edits.removed.begin(), edits.removed.end(), slot) != edits.removed.end() ||
           db->Services[slot].TpIndex() == edits.removedTransponder;
  });
  if (edits.removedTransponder >= 0) {
    db->Transponders[edits.removedTransponder].SetSatIndex(kDeletedSatIndex);
    CompactTransponders(*db);
  }
  for (int t = 0; t < db->TransponderCount; ++t) {
    // Drifts each frequency by 1000, 2000 or 3000 chosen by t % 3, up on even slots and down on
    // odd: slot 4 gains 2000, slot 5 loses 3000.
    const auto shift = 1000u * static_cast<std::uint32_t>(1 + t % 3);
    TTransponder& tp = db->Transponders[t];
    tp.SetFrequency(t % 2 ? tp.Frequency() - shift : tp.Frequency() + shift);
  }
  for (int i = 0; i < edits.added; ++i) {
    Append(*db,
           MakeService(i, "Fresh " + std::to_string(i + 1), i % db->TransponderCount, 900 + i));
  }
  // Runs after the drift, so the new satellite's transponders keep their built frequencies.
  if (edits.addedSatelliteServices > 0) AddSatellite(*db, edits.addedSatelliteServices);
  // Every service ends up unlocked, whatever the reference had.
  for (int s = 0; s < db->ServiceCount; ++s) db->Services[s].SetLocked(false);

  // Seeded from the edits, so the same edits give the same shuffle and the same rescan.
  std::mt19937 rng(edits.seed);
  ShuffleTransponders(*db, rng);
  ShuffleServices(*db, rng);
  return db;
}

std::vector<std::string> NamesAt(const ChannelDatabase& db, const std::vector<int>& slots) {
  std::vector<std::string> names;
  for (int slot : slots) names.push_back(db.Services[static_cast<std::size_t>(slot)].Name());
  return names;
}

std::vector<std::string> AllNames(const ChannelDatabase& db) {
  std::vector<int> slots(db.ServiceCount);
  std::iota(slots.begin(), slots.end(), 0);
  return NamesAt(db, slots);
}
