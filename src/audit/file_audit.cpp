/*
 * Judges a channel database as the file stores it and fills a FileAudit, one helper pass per kind
 * of finding, each pass walking slots upward so every list comes out in slot order. WhyMissing is
 * shared by the service pass and the service-ID pass, so a service without a usable transponder is
 * reported once and never grouped by service ID. Each pass appends only to its own lists, so
 * AuditStoredFile may call them in any order. Favourite entries are matched through
 * ServiceIndexSlots, and name fields are checked on their raw bytes.
 */
#include "audit/file_audit.h"

#include <algorithm>
#include <array>
#include <optional>

#include "database/service_index_slots.h"
#include "matching/match_keys.h"

namespace {

// Returns the reason a service has no usable transponder, or nothing when it has one. A reason of
// None is still a value, so a caller testing the optional treats it as missing too.
std::optional<MissingTransponder> WhyMissing(const ChannelDatabase& db, const TService& service) {
  const std::uint16_t tpIndex = service.TpIndex();
  if (tpIndex == kNoTransponder) return MissingTransponder::None;
  const std::optional<TTransponder> transponder = FindTransponder(db, tpIndex);
  if (!transponder) return MissingTransponder::PastTheList;
  if (transponder->SatIndex() == kDeletedSatIndex) return MissingTransponder::MarkedDeleted;
  return std::nullopt;
}

void AuditServices(const ChannelDatabase& db, FileAudit& audit) {
  for (int slot = 0; slot < db.ServiceCount; ++slot) {
    const TService& service = db.Services[static_cast<std::size_t>(slot)];
    // The optional's presence decides, not the enum: MissingTransponder::None, the first
    // enumerator, still counts as a finding.
    if (const auto why = WhyMissing(db, service)) {
      audit.servicesWithoutTransponder.push_back({slot, *why});
    }
    // A video PID of zero is read as no video; any other type than radio is judged as TV.
    const bool hasVideo = service.VideoPid() != 0;
    if (service.IsRadio() && hasVideo) audit.radioWithVideoPid.push_back(slot);
    if (!service.IsRadio() && !hasVideo) audit.tvWithoutVideoPid.push_back(slot);
  }
}

void AuditTransponders(const ChannelDatabase& db, FileAudit& audit) {
  std::array<int, kSatelliteCapacity> perSatellite{};
  for (int slot = 0; slot < db.TransponderCount; ++slot) {
    const std::uint8_t satIndex = db.Transponders[static_cast<std::size_t>(slot)].SatIndex();
    // A transponder marked deleted belongs to no satellite, so it is neither counted nor listed.
    if (satIndex == kDeletedSatIndex) continue;
    // Only a satellite in use is counted; every other satellite index, one past the table
    // included, lists the transponder instead.
    if (SatelliteInUse(db, satIndex)) {
      ++perSatellite[satIndex];
    } else {
      audit.transpondersOfUnusedSatellites.push_back(slot);
    }
  }
  for (int slot = 0; slot < kSatelliteCapacity; ++slot) {
    const int count = perSatellite[static_cast<std::size_t>(slot)];
    // Only more than kTranspondersPerSatellite is crowded; exactly that many passes.
    if (count > kTranspondersPerSatellite) audit.crowdedSatellites.push_back({slot, count});
  }
}

// Sorted by transponder and service ID, the services sharing both stand next to each other.
void AuditServiceIds(const ChannelDatabase& db, FileAudit& audit) {
  struct Keyed {
    std::uint32_t key;
    int slot;
  };
  std::vector<Keyed> keyed;
  for (int slot = 0; slot < db.ServiceCount; ++slot) {
    const TService& service = db.Services[static_cast<std::size_t>(slot)];
    // Services already reported without a transponder stay out, so no group is formed on a
    // transponder index that leads nowhere.
    if (WhyMissing(db, service)) continue;
    // The key puts the transponder index in the high 16 bits and the service ID in the low 16:
    // transponder 3 with service ID 0x0010 gives 0x00030010, so sorting by key sorts by
    // transponder, then service ID.
    keyed.push_back(
        {static_cast<std::uint32_t>(service.TpIndex()) << 16 | service.ServiceId(), slot});
  }
  // Stable, so services sharing a key keep the slot order they were pushed in; the first slot of
  // each group is the lowest.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  // Walks runs of equal keys; a run of one is no finding, and each run is split back into
  // transponder and service ID.
  for (std::size_t first = 0; first < keyed.size();) {
    std::size_t end = first + 1;
    while (end < keyed.size() && keyed[end].key == keyed[first].key) ++end;
    if (end - first > 1) {
      RepeatedServiceId repeated{static_cast<int>(keyed[first].key >> 16),
                                 static_cast<std::uint16_t>(keyed[first].key),
                                 {}};
      for (std::size_t i = first; i < end; ++i) repeated.services.push_back(keyed[i].slot);
      audit.repeatedServiceIds.push_back(std::move(repeated));
    }
    first = end;
  }
}

void AuditFavourites(const ChannelDatabase& db, FileAudit& audit) {
  const ServiceIndexSlots slots(db);
  for (int group = 0; group < kFavGroupCount; ++group) {
    const TFavGroup& favourites = db.Config.FavGroups[static_cast<std::size_t>(group)];
    for (int position = 0; position < favourites.Count(); ++position) {
      const std::int16_t entry = favourites.Entry(position);
      // A negative slot means no service carries this Index. Only positions below Count() are
      // checked, while the overfull test below uses StoredCount().
      if (slots.SlotOf(entry) < 0) audit.unmatchedFavourites.push_back({group, position, entry});
    }
    if (favourites.StoredCount() > TFavGroup::kCapacity) {
      audit.overfullGroups.push_back({group, favourites.StoredCount()});
    }
  }
}

// True when a non-zero byte follows the field's first zero byte. "AB\0C" gives true; "AB\0\0"
// gives false; a field with no zero byte at all gives false, since the search ends at the field's
// end.
template <std::size_t N>
bool HasBytesAfterEnd(const ByteRecord<N>& record, ByteField field) {
  const auto begin = record.Bytes.begin() + static_cast<std::ptrdiff_t>(field.offset);
  const auto end = begin + static_cast<std::ptrdiff_t>(field.size);
  const auto terminator = std::find(begin, end, std::uint8_t{0});
  return std::any_of(terminator, end, [](std::uint8_t b) { return b != 0; });
}

void AuditNames(const ChannelDatabase& db, FileAudit& audit) {
  const auto check = [&audit](const auto& record, ByteField field, NameField name, int slot) {
    if (HasBytesAfterEnd(record, field)) audit.namesWithBytesAfterEnd.push_back({name, slot});
  };
  for (int slot = 0; slot < db.ServiceCount; ++slot) {
    const TService& service = db.Services[static_cast<std::size_t>(slot)];
    check(service, service_layout::Name, NameField::ServiceName, slot);
    check(service, service_layout::Provider, NameField::Provider, slot);
  }
  for (int slot = 0; slot < kSatelliteCapacity; ++slot) {
    const TSatellite& satellite = db.Config.Satellites[static_cast<std::size_t>(slot)];
    // Only satellites in use are checked; every favourite group is, used or not.
    if (satellite.InUse()) check(satellite, satellite_layout::Name, NameField::SatelliteName, slot);
  }
  for (int group = 0; group < kFavGroupCount; ++group) {
    check(db.Config.FavGroups[static_cast<std::size_t>(group)], fav_group_layout::Name,
          NameField::GroupName, group);
  }
}

}  // namespace

// Takes the database as stored, before any upkeep, so the findings name the file's own slots.
FileAudit AuditStoredFile(const ChannelDatabase& stored) {
  FileAudit audit;
  AuditServices(stored, audit);
  AuditTransponders(stored, audit);
  AuditServiceIds(stored, audit);
  AuditFavourites(stored, audit);
  AuditNames(stored, audit);
  return audit;
}
