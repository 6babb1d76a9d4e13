/*
 * Tests CompareChannelDatabases, which pairs the satellites, transponders and services of an older
 * and a newer channel database and reports what was added, removed or changed. Support helpers
 * build scanned lists, rescans with known edits and small service lists of chosen shapes. Each
 * test compares two such databases and checks the diff lists, mostly by the names found at the
 * reported slots. Parameterised cases fix the pairing rules: for satellites, place first and then
 * name; for transponders, within three MHz on the same satellite and polarity. A randomised test
 * checks that the paired counts on both sides agree.
 */
#include "rescan/channel_diff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "database/fav_groups.h"
#include "support/random_database.h"
#include "support/scanned_list.h"
#include "support/service_list.h"

namespace {

// Takes its argument by value so the caller's list keeps its order; used where the diff's order
// need not match.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Names of the old side of each pair, in the diff's order, for comparison with the names of the
// slots an edit touched.
std::vector<std::string> OldNames(const ChannelDatabase& older,
                                  const std::vector<ServicePair>& pairs) {
  std::vector<int> slots;
  for (const ServicePair& p : pairs) slots.push_back(p.oldSlot);
  return NamesAt(older, slots);
}

TEST(ChannelDiff, AListAgainstItselfHasNoChanges) {
  const auto list = MakeScannedList({});
  // A list compared with itself must give an empty diff.
  EXPECT_TRUE(CompareChannelDatabases(*list, *list).Empty());
}

TEST(ChannelDiff, AShuffledRescanOneToThreeMHzOffShowsNoChangeButItsLocksAndGroups) {
  const auto reference = MakeScannedList({});
  const auto rescan = Rescan(*reference, {});
  const ChannelDiff diff = CompareChannelDatabases(*reference, *rescan);
  EXPECT_TRUE(diff.transpondersAdded.empty() && diff.transpondersRemoved.empty());
  EXPECT_TRUE(diff.servicesAdded.empty() && diff.servicesRemoved.empty());
  EXPECT_TRUE(diff.moved.empty() && diff.renamed.empty());
  EXPECT_EQ(diff.lockChanged.size(), 24u);        // every fifth of 120 was locked
  EXPECT_EQ(diff.favouritesChanged.size(), 36u);  // the groups' members, some in several
}

TEST(ChannelDiff, ARescanShowsExactlyWhatItChanged) {
  const auto reference = MakeScannedList({});
  const RescanEdits edits = EveryKindOfChange();
  auto rescan = Rescan(*reference, edits);
  // Locks and groups as in the reference, so that only the edits remain.
  const auto scanned = std::make_unique<ChannelDatabase>(*rescan);
  // For each rescanned service, this finds the reference services with the same name or that name
  // plus " New", the form renamed ones take. It copies the lock flag and every group membership
  // from them, so lock and favourite differences drop out of the diff.
  for (int slot = 0; slot < rescan->ServiceCount; ++slot) {
    TService& service = rescan->Services[slot];
    const std::string name = service.Name();
    for (int r = 0; r < reference->ServiceCount; ++r) {
      const std::string was = reference->Services[r].Name();
      // There is no break, so every reference service that matches contributes its lock and
      // groups.
      if (name != was && name != was + " New") continue;
      service.SetLocked(reference->Services[r].Locked());
      for (int g = 0; g < kFavGroupCount; ++g) {
        if (IsInFavGroup(*reference, r, g)) AddToFavGroup(*rescan, slot, g);
      }
    }
  }
  const ChannelDiff diff = CompareChannelDatabases(*reference, *rescan);

  // Satellite slot 4 is new, slot 1 differs only in its LNB, transponder 6 is gone, and both added
  // transponders lie on the new satellite.
  EXPECT_EQ(diff.satellitesAdded, (std::vector<int>{4}));
  EXPECT_TRUE(diff.satellitesRemoved.empty());
  ASSERT_EQ(diff.satellitesChanged.size(), 1u);
  const SatelliteChange& lnb = diff.satellitesChanged[0];
  EXPECT_EQ(lnb.oldSlot, 1);
  EXPECT_EQ(lnb.newSlot, 1);
  EXPECT_TRUE(lnb.lnb && !lnb.name && !lnb.position && !lnb.diseqc);
  EXPECT_EQ(diff.transpondersRemoved, (std::vector<int>{6}));
  ASSERT_EQ(diff.transpondersAdded.size(), 2u);
  for (int tp : diff.transpondersAdded) EXPECT_EQ(rescan->Transponders[tp].SatIndex(), 4);

  // The expected slots are ascending and compared as is, so removed services must be reported in
  // ascending slot order.
  EXPECT_EQ(NamesAt(*reference, diff.servicesRemoved),
            NamesAt(*reference, {3, 30, 31, 32, 33, 34, 50, 119}));
  // Added services are compared sorted, which leaves their order in the diff open.
  EXPECT_EQ(Sorted(NamesAt(*rescan, diff.servicesAdded)),
            Sorted({"Fresh 1", "Fresh 2", "Fresh 3", "Fresh 4", "Newsat 1", "Newsat 2", "Newsat 3",
                    "Newsat 4", "Newsat 5", "Newsat 6"}));
  // Each pair list must name exactly the services the matching edit touched, in the edit's order.
  EXPECT_EQ(OldNames(*reference, diff.renamed), NamesAt(*reference, edits.renamed));
  EXPECT_EQ(OldNames(*reference, diff.moved), NamesAt(*reference, edits.moved));
  EXPECT_EQ(OldNames(*reference, diff.pidsChanged), NamesAt(*reference, edits.pidsChanged));
  EXPECT_EQ(OldNames(*reference, diff.caFlagChanged), NamesAt(*reference, edits.caFlagChanged));
  EXPECT_TRUE(diff.lockChanged.empty());
  EXPECT_TRUE(diff.favouritesChanged.empty());
  // A renamed service pairs with the record whose name is its old name plus " New".
  for (const ServicePair& p : diff.renamed) {
    EXPECT_EQ(rescan->Services[p.newSlot].Name(), reference->Services[p.oldSlot].Name() + " New");
  }

  // The rescan as it came, without locks and groups: those change too.
  const ChannelDiff bare = CompareChannelDatabases(*reference, *scanned);
  std::vector<std::string> locked;
  for (int r = 0; r < reference->ServiceCount; ++r) {
    // Without the copied locks, every locked reference service that is still present shows a lock
    // change. Slots 30 to 34 and 50 are among the removed ones and have no partner to differ from.
    if (reference->Services[r].Locked() && r != 50 && (r < 30 || r >= 35)) {
      locked.push_back(reference->Services[r].Name());
    }
  }
  EXPECT_EQ(OldNames(*reference, bare.lockChanged), locked);
}

// Satellites that differ in one respect; slot 0 of each list is compared.
struct SatelliteCase {
  const char* name;
  // Applied to slot 0 of the newer copy only, so every difference comes from it.
  void (*edit)(TSatellite&);
  // Whether the edited satellite still pairs with the original.
  bool paired;
  SatelliteChange change;  // the fields that changed, where paired
};

class SatelliteDiff : public ::testing::TestWithParam<SatelliteCase> {};

TEST_P(SatelliteDiff, PairsByPlaceThenByNameAndNamesWhatChanged) {
  const SatelliteCase& c = GetParam();
  const auto older = MakeScannedList({.satellites = 1});
  auto newer = std::make_unique<ChannelDatabase>(*older);
  c.edit(newer->Config.Satellites[0]);
  const ChannelDiff diff = CompareChannelDatabases(*older, *newer);
  // An unpaired satellite shows as slot 0 removed from the older list and slot 0 added to the
  // newer.
  if (!c.paired) {
    EXPECT_EQ(diff.satellitesRemoved, (std::vector<int>{0}));
    EXPECT_EQ(diff.satellitesAdded, (std::vector<int>{0}));
    return;
  }
  ASSERT_EQ(diff.satellitesChanged.size(), 1u);
  const SatelliteChange& got = diff.satellitesChanged[0];
  // Compared as one vector so that a failure shows all four flags at once.
  EXPECT_EQ((std::vector<bool>{got.name, got.position, got.lnb, got.diseqc}),
            (std::vector<bool>{c.change.name, c.change.position, c.change.lnb, c.change.diseqc}));
}

INSTANTIATE_TEST_SUITE_P(
    ChannelDiff, SatelliteDiff,
    ::testing::Values(
        SatelliteCase{"Renamed", [](TSatellite& s) { s.SetName("Astra"); }, true, {.name = true}},
        SatelliteCase{"PositionCorrected",
                      [](TSatellite& s) { s.SetPosition(51); },
                      true,
                      {.position = true}},
        SatelliteCase{"SideChanged",
                      [](TSatellite& s) { s.SetOrientation(kOrientationWest); },
                      true,
                      {.position = true}},
        SatelliteCase{"MovedAndRenamed",
                      [](TSatellite& s) {
                        // With place and name both changed there is nothing left to pair on, so
                        // the satellite is removed and added, as its paired flag says.
                        s.SetPosition(51);
                        s.SetName("Astra");
                      },
                      false,
                      {}},
        SatelliteCase{
            "LnbType", [](TSatellite& s) { s.SetLnbType(kLnbNormal); }, true, {.lnb = true}},
        SatelliteCase{"LnbHighFrequency",
                      [](TSatellite& s) { s.SetLnbHighFreq(10700); },
                      true,
                      {.lnb = true}},
        SatelliteCase{
            "DiseqcPort", [](TSatellite& s) { s.SetDiseqcPort(3); }, true, {.diseqc = true}},
        SatelliteCase{
            "DiseqcType", [](TSatellite& s) { s.SetDiseqcType(4); }, true, {.diseqc = true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelDiff, TwoSatellitesAtOnePlacePairInSlotOrder) {
  // Both satellites end up at position 192, and only slot 0 is renamed in the newer copy.
  auto older = ServiceList({{.position = 192}, {.position = 130}});
  older->Config.Satellites[1].SetPosition(192);
  auto newer = std::make_unique<ChannelDatabase>(*older);
  newer->Config.Satellites[0].SetName("First");
  const ChannelDiff diff = CompareChannelDatabases(*older, *newer);
  ASSERT_EQ(diff.satellitesChanged.size(), 1u);
  // At a shared place, pairing goes by slot order, so old 0 meets new 0 and only one change is
  // reported.
  EXPECT_EQ(diff.satellitesChanged[0].oldSlot, 0);
  EXPECT_EQ(diff.satellitesChanged[0].newSlot, 0);
}

// A transponder of one service, older against newer.
struct TransponderCase {
  const char* name;
  ServiceShape older;
  ServiceShape newer;
  // Whether the two transponders should pair; when false, each side reports slot 0.
  bool paired;
};

class TransponderDiff : public ::testing::TestWithParam<TransponderCase> {};

TEST_P(TransponderDiff, PairsWithinThreeMHzOnTheSameSatelliteAndPolarity) {
  const TransponderCase& c = GetParam();
  const ChannelDiff diff =
      CompareChannelDatabases(*ServiceList({c.older}), *ServiceList({c.newer}));
  const std::vector<int> unpaired = c.paired ? std::vector<int>{} : std::vector<int>{0};
  EXPECT_EQ(diff.transpondersRemoved, unpaired);
  EXPECT_EQ(diff.transpondersAdded, unpaired);
  // The service matches by name wherever its transponder went.
  EXPECT_EQ(diff.moved.size(), unpaired.size());
}

// The first two cases place the window's edge: 11003000 kHz pairs with the default shape and
// 10996999 kHz does not. Two transponders that both reach no satellite pair even though one points
// past the satellite table and one at an empty slot, but neither pairs with one that has a
// satellite.
INSTANTIATE_TEST_SUITE_P(
    ChannelDiff, TransponderDiff,
    ::testing::Values(
        TransponderCase{"ThreeMHzHigher", {}, {.serviceId = 7, .frequencyKhz = 11003000}, true},
        TransponderCase{
            "ThreeMHzAndOneKHzLower", {}, {.serviceId = 7, .frequencyKhz = 10996999}, false},
        TransponderCase{"OtherPolarity", {}, {.polarity = 1}, false},
        TransponderCase{"BothOnNoSatellite",
                        {.link = Link::PastSatelliteTable},
                        {.link = Link::EmptySatelliteSlot},
                        true},
        TransponderCase{"OnlyOneOnASatellite", {.link = Link::PastSatelliteTable}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelDiff, ASatellitesNewPlaceCarriesItsTransponders) {
  auto older = ServiceList({{}});
  auto newer = std::make_unique<ChannelDatabase>(*older);
  // Only the position changes, so the satellite pairs by name and reports a position change.
  newer->Config.Satellites[0].SetPosition(193);
  const ChannelDiff diff = CompareChannelDatabases(*older, *newer);
  EXPECT_EQ(diff.satellitesChanged.size(), 1u);
  // Its transponders follow it and still pair.
  EXPECT_TRUE(diff.transpondersAdded.empty() && diff.transpondersRemoved.empty());
  // Services match by where they are received, not by how the satellites pair.
  EXPECT_EQ(diff.servicesRemoved, (std::vector<int>{0}));
  EXPECT_EQ(diff.servicesAdded, (std::vector<int>{0}));
}

TEST(ChannelDiff, GainingOrLosingATransponderIsAMove) {
  const auto on = ServiceList({{}});
  const auto off = ServiceList({{.link = Link::NoTransponder}});
  // Losing the transponder and gaining it back each report the one service as moved, slot 0 to
  // slot 0.
  EXPECT_EQ(CompareChannelDatabases(*on, *off).moved, (std::vector<ServicePair>{{0, 0}}));
  EXPECT_EQ(CompareChannelDatabases(*off, *on).moved, (std::vector<ServicePair>{{0, 0}}));
  EXPECT_TRUE(CompareChannelDatabases(*off, *off).Empty());
}

TEST(ChannelDiff, FavouritesChangeWithTheSetOfGroupsNotTheirOrder) {
  auto older = ServiceList({{.name = "A", .serviceId = 1}, {.name = "B", .serviceId = 2}});
  AddToFavGroup(*older, 0, 0);
  AddToFavGroup(*older, 1, 0);
  auto reordered = std::make_unique<ChannelDatabase>(*older);
  // Only the order within group 0 changes here, which leaves each service's set of groups as it
  // was.
  MoveFavEntry(*reordered, 0, 1, 0);
  EXPECT_TRUE(CompareChannelDatabases(*older, *reordered).Empty());
  auto regrouped = std::make_unique<ChannelDatabase>(*older);
  // B also joins group 4, so its set of groups changes and only the pair of slot 1 with slot 1 is
  // reported.
  AddToFavGroup(*regrouped, 1, 4);
  EXPECT_EQ(CompareChannelDatabases(*older, *regrouped).favouritesChanged,
            (std::vector<ServicePair>{{1, 1}}));
}

TEST(ChannelDiff, EveryRecordOfAnyTwoListsIsPairedOrAddedOrRemoved) {
  // A fixed seed makes a failing round repeatable.
  std::mt19937 rng(7);
  auto older = std::make_unique<ChannelDatabase>();
  auto newer = std::make_unique<ChannelDatabase>();
  for (int round = 0; round < 30; ++round) {
    FillRandomDatabase(*older, rng, RandomShapeWithin(rng, {}));
    FillRandomDatabase(*newer, rng, RandomShapeWithin(rng, {}));
    ReconcileFavourites(*older);
    ReconcileFavourites(*newer);
    const ChannelDiff diff = CompareChannelDatabases(*older, *newer);
    // Pairs are one-to-one, so the records left after taking away the removals on one side must
    // equal those left after taking away the additions on the other; the same holds for
    // transponders.
    ASSERT_EQ(older->ServiceCount - diff.servicesRemoved.size(),
              newer->ServiceCount - diff.servicesAdded.size());
    ASSERT_EQ(older->TransponderCount - diff.transpondersRemoved.size(),
              newer->TransponderCount - diff.transpondersAdded.size());
  }
}

}  // namespace
