/*
 * Builds the audit's test corpus: a clean database from the builder, and a table of plantings,
 * each a function that breaks, or mimics a break in, records of its own, paired with the findings
 * the audit must report. MakeDatabaseWithEveryFinding applies every planting in table order to one
 * clean database. The small accessors only turn int slots and groups into the arrays' size_t
 * indices.
 */
#include "support/planted_findings.h"

#include "support/channel_file_builder.h"

namespace {

// Three satellites of 200 transponders each; the two plantings that place a service at TpIndex 600
// and 599 use this count.
constexpr int kTransponders = 600;

TService& Service(ChannelDatabase& db, int slot) {
  return db.Services[static_cast<std::size_t>(slot)];
}

TTransponder& Transponder(ChannelDatabase& db, int slot) {
  return db.Transponders[static_cast<std::size_t>(slot)];
}

TFavGroup& Group(ChannelDatabase& db, int group) {
  return db.Config.FavGroups[static_cast<std::size_t>(group)];
}

// Writes entries from position 0 up and sets the count to how many were given: {5, 999} yields a
// count of 2 with 999 at position 1.
void SetEntries(TFavGroup& group, std::initializer_list<std::int16_t> entries) {
  int i = 0;
  for (std::int16_t entry : entries) group.SetEntry(i++, entry);
  group.SetCount(i);
}

// In the clean database service s lies on transponder s, which lies on satellite s % 3.
const std::vector<PlantedFinding> kPlantings = {
    {"ServiceOnNoTransponder",
     [](ChannelDatabase& db) { Service(db, 1).SetTpIndex(0xFFFF); },
     {.servicesWithoutTransponder = {{1, MissingTransponder::None}}}},
    {"ServiceJustPastTheTransponders",
     [](ChannelDatabase& db) { Service(db, 2).SetTpIndex(kTransponders); },
     {.servicesWithoutTransponder = {{2, MissingTransponder::PastTheList}}}},
    {"ServiceOnATransponderMarkedDeleted",
     [](ChannelDatabase& db) { Transponder(db, 3).SetSatIndex(kDeletedSatIndex); },
     {.servicesWithoutTransponder = {{3, MissingTransponder::MarkedDeleted}}}},
    {"ServiceOnTheLastTransponder",
     [](ChannelDatabase& db) { Service(db, 4).SetTpIndex(kTransponders - 1); },
     {}},

    {"TransponderOfASlotNotInUse",
     [](ChannelDatabase& db) { Transponder(db, 6).SetSatIndex(7); },
     {.transpondersOfUnusedSatellites = {6}}},
    {"TransponderJustPastTheSatelliteTable",
     [](ChannelDatabase& db) { Transponder(db, 9).SetSatIndex(kSatelliteCapacity); },
     {.transpondersOfUnusedSatellites = {9}}},
    {"SatelliteWith201Transponders",
     [](ChannelDatabase& db) { Transponder(db, 12).SetSatIndex(1); },
     {.crowdedSatellites = {{1, 201}}}},

    {"ServiceIdTwiceOnATransponder",
     [](ChannelDatabase& db) {
       // Moves service 13 onto transponder 5 and gives it service 5's id, so one transponder
       // carries the same id twice; service 14 below repeats an id across two transponders, which
       // the audit must pass over.
       Service(db, 13).SetTpIndex(5);
       Service(db, 13).SetServiceId(Service(db, 5).ServiceId());
     },
     {.repeatedServiceIds = {{5, 105, {5, 13}}}}},
    {"ServiceIdTwiceOnTwoTransponders",
     [](ChannelDatabase& db) { Service(db, 14).SetServiceId(Service(db, 0).ServiceId()); },
     {}},

    {"FavouriteOfNoService",
     [](ChannelDatabase& db) {
       // Only 999 is expected back, at position 1, so the 5 before it must match a service.
       SetEntries(Group(db, 1), {5, 999});
     },
     {.unmatchedFavourites = {{1, 1, 999}}}},
    {"FreeEntryWithinTheCount",
     [](ChannelDatabase& db) { SetEntries(Group(db, 2), {-1}); },
     {.unmatchedFavourites = {{2, 0, -1}}}},
    // Entries name a service's Index, not its slot.
    {"FavouriteOfASlotWhoseIndexMoved",
     [](ChannelDatabase& db) {
       // Slot 7 now carries Index 500, so entry 500 finds it, while entry 7 at position 1 finds
       // nothing.
       Service(db, 7).SetIndex(500);
       SetEntries(Group(db, 3), {500, 7});
     },
     {.unmatchedFavourites = {{3, 1, 7}}}},
    {"GroupOf230",
     [](ChannelDatabase& db) {
       // Every entry is filled, and then the count claims 230, so the count alone exceeds what the
       // group can hold.
       for (int i = 0; i < TFavGroup::kCapacity; ++i) Group(db, 4).SetEntry(i, 10);
       Group(db, 4).SetCount(230);
     },
     {.overfullGroups = {{4, 230}}}},
    {"GroupOfExactly200",
     [](ChannelDatabase& db) {
       // The look-alike of GroupOf230: a full group whose count equals its capacity exactly must
       // not be reported.
       for (int i = 0; i < TFavGroup::kCapacity; ++i) Group(db, 0).SetEntry(i, 0);
       Group(db, 0).SetCount(TFavGroup::kCapacity);
     },
     {}},

    {"ServiceNameWithALastByte",
     [](ChannelDatabase& db) { Service(db, 8).Bytes[service_layout::Name.offset + 30] = 'x'; },
     {.namesWithBytesAfterEnd = {{NameField::ServiceName, 8}}}},
    {"ProviderWithALastByte",
     [](ChannelDatabase& db) { Service(db, 11).Bytes[service_layout::Provider.offset + 20] = 'y'; },
     {.namesWithBytesAfterEnd = {{NameField::Provider, 11}}}},
    {"SatelliteNameWithALastByte",
     [](ChannelDatabase& db) {
       // Satellite 2 is one of the three in use, unlike satellite 5 in
       // UnusedSatelliteWithALastByte, which is why only this planting expects a finding.
       db.Config.Satellites[2].Bytes[satellite_layout::Name.offset + 19] = 'z';
     },
     {.namesWithBytesAfterEnd = {{NameField::SatelliteName, 2}}}},
    {"GroupNameWithALastByte",
     [](ChannelDatabase& db) { Group(db, 0).Bytes[fav_group_layout::Name.offset + 19] = 1; },
     {.namesWithBytesAfterEnd = {{NameField::GroupName, 0}}}},
    // A name that fills its field has no terminator to have bytes after.
    {"ServiceNameWithoutTerminator",
     [](ChannelDatabase& db) {
       // Every byte of the name field becomes 'n', leaving no terminator, so no finding is
       // expected.
       for (std::size_t i = 0; i < service_layout::Name.size; ++i) {
         Service(db, 16).Bytes[service_layout::Name.offset + i] = 'n';
       }
     },
     {}},
    // The receiver ignores a slot not in use, whatever it holds.
    {"UnusedSatelliteWithALastByte",
     [](ChannelDatabase& db) {
       db.Config.Satellites[5].Bytes[satellite_layout::Name.offset + 19] = 'z';
     },
     {}},

    {"RadioWithAVideoPid",
     [](ChannelDatabase& db) { Service(db, 19).SetVideoPid(1234); },
     {.radioWithVideoPid = {19}}},
    {"TvWithoutAVideoPid",
     [](ChannelDatabase& db) { Service(db, 17).SetVideoPid(0); },
     {.tvWithoutVideoPid = {17}}},
    {"OtherTypeWithoutAVideoPid",
     [](ChannelDatabase& db) {
       // A type other than radio or TV without a video PID is expected among tvWithoutVideoPid,
       // while OtherTypeWithAVideoPid below is expected to pass.
       Service(db, 18).SetServiceType(7);
       Service(db, 18).SetVideoPid(0);
     },
     {.tvWithoutVideoPid = {18}}},
    {"OtherTypeWithAVideoPid", [](ChannelDatabase& db) { Service(db, 15).SetServiceType(0); }, {}},
};

}  // namespace

ChannelDatabase MakeCleanDatabase() {
  ChannelDatabase db =
      MakeDatabase({.satellites = 3, .transponders = kTransponders, .services = 20});
  // A radio with a video PID is itself a finding (RadioWithAVideoPid), so the clean database
  // clears every radio's PID to report nothing.
  for (int slot = 0; slot < db.ServiceCount; ++slot) {
    if (Service(db, slot).IsRadio()) Service(db, slot).SetVideoPid(0);
  }
  return db;
}

const std::vector<PlantedFinding>& PlantedFindings() {
  return kPlantings;
}

ChannelDatabase MakeDatabaseWithEveryFinding() {
  ChannelDatabase db = MakeCleanDatabase();
  // Since each planting touches its own records, applying them in table order lets their findings
  // add up without one hiding another.
  for (const PlantedFinding& planting : kPlantings) planting.plant(db);
  return db;
}
