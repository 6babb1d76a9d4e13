/*
 * Tests CarryOver, which reorders a target list to follow a reference and takes the reference's
 * locks and favourite groups onto it. The fixture works out, from a generated reference and its
 * rescan, the names the rescan lost, the name each kept service now has, and their expected order.
 * Its tests compare the carried result with these. The free tests cover empty lists, a service
 * without a transponder, a full list, and random lists checked to be a reordering of the target.
 */
#include "rescan/carry_over.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "channelfile/open_channel_file.h"
#include "database/fav_groups.h"
#include "support/channel_file_builder.h"
#include "support/fake_file_system.h"
#include "support/random_database.h"
#include "support/recording_notifications.h"
#include "support/scanned_list.h"
#include "support/service_list.h"

namespace {

// Returns the names of group g's members, in the group's order.
std::vector<std::string> GroupMembers(const ChannelDatabase& db, int g) {
  const TFavGroup& group = db.Config.FavGroups[static_cast<std::size_t>(g)];
  std::vector<int> slots;
  for (int i = 0; i < group.Count(); ++i) slots.push_back(group.Entry(i));
  return NamesAt(db, slots);
}

// Returns the group's raw name bytes, the whole field, so bytes after the name's end count too.
std::vector<std::uint8_t> NameField(const TFavGroup& group) {
  const auto name = group.Bytes.begin() + fav_group_layout::Name.offset;
  return {name, name + fav_group_layout::Name.size};
}

// The record of the service called name, to read or to change.
template <typename Database>
auto& Named(Database& db, const std::string& name) {
  // Only the first ServiceCount records are searched and the first match is returned; the name
  // must be present.
  const auto end = db.Services.begin() + db.ServiceCount;
  return *std::find_if(db.Services.begin(), end,
                       [&](const TService& s) { return s.Name() == name; });
}

class CarryOverRescan : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<std::string> renamed = NamesAt(*reference, edits.renamed);
    std::vector<int> gone = edits.removed;
    // Services 30 to 34 count as gone along with the removed ones.
    for (int slot = 30; slot < 35; ++slot) gone.push_back(slot);  // on transponder 6
    for (const std::string& name : NamesAt(*reference, gone)) goneNames.push_back(name);
    // Every reference service not gone is kept in the reference's order, under its name plus "
    // New" if the rescan renamed it.
    for (const std::string& name : AllNames(*reference)) {
      if (std::count(goneNames.begin(), goneNames.end(), name)) continue;
      const bool isRenamed = std::count(renamed.begin(), renamed.end(), name) > 0;
      rescanName[name] = isRenamed ? name + " New" : name;
      keptInOrder.push_back(rescanName[name]);
    }
  }

  std::unique_ptr<ChannelDatabase> reference = MakeScannedList({});
  RescanEdits edits = EveryKindOfChange();
  std::unique_ptr<ChannelDatabase> rescan = Rescan(*reference, edits);
  // result starts as a copy of the rescan and is what CarryOver changes; rescan itself stays as it
  // came.
  std::unique_ptr<ChannelDatabase> result = std::make_unique<ChannelDatabase>(*rescan);

  std::vector<std::string> goneNames;             // reference services the rescan lost
  std::map<std::string, std::string> rescanName;  // by reference name, of those it kept
  std::vector<std::string> keptInOrder;           // their rescan names in the reference's order
};

TEST_F(CarryOverRescan, PutsMatchedServicesInTheReferencesOrderAndTheNewOnesBehindInTheirOrder) {
  const CarryOverSummary summary = CarryOver(*reference, *result);
  std::vector<std::string> expected = keptInOrder;
  for (const std::string& name : AllNames(*rescan)) {
    // Services of the rescan whose names start with Fresh or Newsat are the ones it added,
    // expected behind the kept ones in the rescan's own order.
    if (name.starts_with("Fresh") || name.starts_with("Newsat")) expected.push_back(name);
  }
  EXPECT_EQ(AllNames(*result), expected);
  // 120 services, 8 gone; the two moved ones keep only their names.
  EXPECT_EQ(summary, (CarryOverSummary{.matchedByServiceId = 110,
                                       .matchedByName = 2,
                                       .unmatchedReference = 8,
                                       .unmatchedTarget = 10,
                                       .groupMembersKept = 55,
                                       .groupMembersDropped = 5}));
}

TEST_F(CarryOverRescan, TakesLocksGroupNamesAndMembersFromTheReference) {
  // An unmatched service keeps its own lock.
  Named(*result, "Fresh 2").SetLocked(true);
  CarryOver(*reference, *result);
  for (int slot = 0; slot < reference->ServiceCount; ++slot) {
    const TService& was = reference->Services[slot];
    // Only services the rescan kept are compared, and each must carry the reference's lock,
    // whether locked or not.
    if (!rescanName.count(was.Name())) continue;
    EXPECT_EQ(Named(*result, rescanName[was.Name()]).Locked(), was.Locked()) << was.Name();
  }
  EXPECT_TRUE(Named(*result, "Fresh 2").Locked());
  for (int g = 0; g < kFavGroupCount; ++g) {
    std::vector<std::string> members;
    // Each group keeps those reference members still present, in order, under their rescan names.
    for (const std::string& name : GroupMembers(*reference, g)) {
      if (rescanName.count(name)) members.push_back(rescanName[name]);
    }
    EXPECT_EQ(GroupMembers(*result, g), members) << "group " << g;
    // The group name field is taken over whole from the reference.
    EXPECT_EQ(NameField(result->Config.FavGroups[g]), NameField(reference->Config.FavGroups[g]));
  }
}

TEST_F(CarryOverRescan, KeepsEveryOtherByteOfTheTarget) {
  CarryOver(*reference, *result);
  for (int slot = 0; slot < result->ServiceCount; ++slot) {
    TService service = result->Services[slot];
    // Each record's index is its new slot.
    ASSERT_EQ(service.Index(), slot);
    const TService& scanned = Named(*rescan, service.Name());
    // With the index and lock put back to the scanned values, the record must equal the scanned
    // one byte for byte.
    service.SetIndex(scanned.Index());
    service.SetLocked(scanned.Locked());
    EXPECT_EQ(service, scanned) << service.Name();
  }
  EXPECT_EQ(result->Transponders, rescan->Transponders);
  EXPECT_EQ(result->TransponderCount, rescan->TransponderCount);
  // The record just past the last service is compared too.
  EXPECT_EQ(result->Services[result->ServiceCount], rescan->Services[rescan->ServiceCount]);
  // The groups are expected to differ, so they are copied over before the rest of the
  // configuration is compared.
  result->Config.FavGroups = rescan->Config.FavGroups;
  EXPECT_EQ(result->Config, rescan->Config);
}

TEST_F(CarryOverRescan, TheSavedResultOpensWithoutAMessageAsItWasCarriedOver) {
  CarryOver(*reference, *result);
  FakeFileSystem files;
  files.files["/scan/list.vcn"] = MakeChannelFile(*result);
  RecordingStatus status;
  RecordingMessages messages;
  auto opened = std::make_unique<ChannelDatabase>();
  ChannelFileSession session;
  // The carried result is written as a file and opened again; a false return is taken as a
  // successful open.
  ASSERT_FALSE(
      OpenChannelFile(SystemPath("/scan/list.vcn"), *opened, session, {files, status, messages}));
  // Open finds nothing to report about the carried result.
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(opened->Services, result->Services);
  EXPECT_EQ(opened->Config.FavGroups, result->Config.FavGroups);
}

TEST(CarryOver, AnEmptyReferenceLeavesTheOrderAndEmptiesTheGroupsUnderItsNames) {
  const auto target = MakeScannedList({});
  const auto reference = ServiceList({});
  // Naming one group shows that group names, not only members, come from the reference.
  reference->Config.FavGroups[2].SetName("Kids");
  auto result = std::make_unique<ChannelDatabase>(*target);
  const CarryOverSummary summary = CarryOver(*reference, *result);
  EXPECT_EQ(result->Services, target->Services);
  for (int g = 0; g < kFavGroupCount; ++g) {
    // Every group's bytes equal the reference's, so the groups are empty but keep its names.
    EXPECT_EQ(result->Config.FavGroups[g].Bytes, reference->Config.FavGroups[g].Bytes);
  }
  // All 120 target services are unmatched and stay where they were.
  EXPECT_EQ(summary, (CarryOverSummary{.unmatchedTarget = 120}));
}

TEST(CarryOver, AnEmptyTargetDropsEveryGroupMember) {
  const auto reference = MakeScannedList({});
  const auto target = ServiceList({});
  auto result = std::make_unique<ChannelDatabase>(*target);
  const CarryOverSummary summary = CarryOver(*reference, *result);
  EXPECT_EQ(result->ServiceCount, 0);
  EXPECT_EQ(result->Services, target->Services);
  // Each of the 120 reference services is unmatched, and the 60 group members are dropped.
  EXPECT_EQ(summary, (CarryOverSummary{.unmatchedReference = 120, .groupMembersDropped = 60}));
}

TEST(CarryOver, AServiceWithoutATransponderKeepsItsPlaceByName) {
  // The reference lost "Lumen"'s transponder; the scan finds it again.
  auto reference = ServiceList({{.name = "Nova", .serviceId = 1},
                                {.name = "Lumen", .serviceId = 2, .link = Link::NoTransponder},
                                {.name = "Kestrel", .serviceId = 3}});
  // Lumen, at slot 1, is locked and is the only member of group 0.
  reference->Services[1].SetLocked(true);
  AddToFavGroup(*reference, 1, 0);
  auto target = ServiceList({{.name = "Kestrel", .serviceId = 3},
                             {.name = "Lumen", .serviceId = 2, .position = 130},
                             {.name = "Nova", .serviceId = 1}});
  // Nova and Kestrel match by service ID. Lumen has no transponder in the reference and matches
  // only by name, as the summary's single name match shows.
  const CarryOverSummary summary = CarryOver(*reference, *target);
  EXPECT_EQ(AllNames(*target), (std::vector<std::string>{"Nova", "Lumen", "Kestrel"}));
  EXPECT_TRUE(target->Services[1].Locked());
  EXPECT_EQ(GroupMembers(*target, 0), (std::vector<std::string>{"Lumen"}));
  EXPECT_EQ(summary.matchedByName, 1);
}

TEST(CarryOver, AFullListWithFullGroupsComesBackInTheReferencesOrder) {
  // 20 satellites of 50 transponders of 5 services make 5000 services, and the 1000 kept members
  // are the groups filled to TFavGroup::kCapacity.
  const auto reference = MakeScannedList({.satellites = 20,
                                          .transpondersPerSatellite = 50,
                                          .servicesPerTransponder = 5,
                                          .groupSize = TFavGroup::kCapacity});
  // A rescan with seed 7 and no edits, so every service matches by ID and the reference's order
  // comes back exactly.
  auto result = Rescan(*reference, {.seed = 7});
  const CarryOverSummary summary = CarryOver(*reference, *result);
  EXPECT_EQ(AllNames(*result), AllNames(*reference));
  for (int g = 0; g < kFavGroupCount; ++g) {
    ASSERT_EQ(result->Config.FavGroups[g].Count(), TFavGroup::kCapacity);
    EXPECT_EQ(GroupMembers(*result, g), GroupMembers(*reference, g));
  }
  for (int slot = 0; slot < result->ServiceCount; ++slot) {
    ASSERT_EQ(result->Services[slot].Locked(), reference->Services[slot].Locked()) << slot;
  }
  EXPECT_EQ(summary, (CarryOverSummary{.matchedByServiceId = 5000, .groupMembersKept = 1000}));
}

TEST(CarryOver, AnyTwoListsGiveAReorderingOfTheTargetThatIsReconciled) {
  // Random lists hold every oddity a file may: dangling transponders and satellites, duplicate
  // names and IDs, groups that listed more than 200 or services long gone.
  std::mt19937 rng(42);
  auto reference = std::make_unique<ChannelDatabase>();
  auto target = std::make_unique<ChannelDatabase>();
  for (int round = 0; round < 30; ++round) {
    FillRandomDatabase(*reference, rng, RandomShapeWithin(rng, {}));
    FillRandomDatabase(*target, rng, RandomShapeWithin(rng, {}));
    // Both lists are reconciled before carrying over.
    ReconcileFavourites(*reference);
    ReconcileFavourites(*target);
    auto result = std::make_unique<ChannelDatabase>(*target);
    const CarryOverSummary summary = CarryOver(*reference, *result);

    std::vector<TService> before(target->Services.begin(),
                                 target->Services.begin() + target->ServiceCount);
    std::vector<TService> after(result->Services.begin(),
                                result->Services.begin() + result->ServiceCount);
    for (std::size_t slot = 0; slot < after.size(); ++slot) {
      // Each service's index is its slot in the result.
      ASSERT_EQ(after[slot].Index(), static_cast<int>(slot));
    }
    // Index and lock are cleared and the services sorted by bytes, so the two lists must be equal.
    // That makes the result the target's own services, only reordered.
    const auto withoutIndexAndLock = [](std::vector<TService>& services) {
      for (TService& s : services) {
        s.SetIndex(0);
        s.SetLocked(false);
      }
      std::sort(services.begin(), services.end(),
                [](const TService& a, const TService& b) { return a.Bytes < b.Bytes; });
    };
    withoutIndexAndLock(before);
    withoutIndexAndLock(after);
    ASSERT_EQ(after, before) << "round " << round;
    int members = 0;
    // Every group entry must point at a service of the result, and the entries counted must equal
    // groupMembersKept.
    for (const TFavGroup& group : result->Config.FavGroups) {
      members += group.Count();
      for (int i = 0; i < group.Count(); ++i) {
        ASSERT_GE(group.Entry(i), 0);
        ASSERT_LT(group.Entry(i), result->ServiceCount);
      }
    }
    ASSERT_EQ(members, summary.groupMembersKept);
  }
}

}  // namespace
