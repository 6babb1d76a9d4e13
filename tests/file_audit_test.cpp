/*
 * Tests AuditStoredFile on databases written to a channel file and opened as stored. A clean file
 * gives an empty audit, each planted finding gives exactly its expected audit, and a file with
 * every finding gives all of them in order. The audit's unlinked services and dropped favourites
 * must match what the normal Open does, on the planted file and on random files. PrintTo prints an
 * audit as its counts, so a failed comparison shows how many entries each list has.
 */
#include <gtest/gtest.h>

#include <random>

#include "audit/file_audit.h"
#include "support/open_fixture.h"
#include "support/planted_findings.h"
#include "support/random_database.h"

// The printers stand beside their types, where GoogleTest's lookup finds them. An audit prints
// as its counts, which say enough to see what went wrong.
static void PrintTo(const FileAudit& a, std::ostream* os) {
  *os << "{without transponder " << a.servicesWithoutTransponder.size() << ", unused satellite "
      << a.transpondersOfUnusedSatellites.size() << ", crowded " << a.crowdedSatellites.size()
      << ", repeated ID " << a.repeatedServiceIds.size() << ", unmatched favourite "
      << a.unmatchedFavourites.size() << ", overfull group " << a.overfullGroups.size() << ", name "
      << a.namesWithBytesAfterEnd.size() << ", radio video " << a.radioWithVideoPid.size()
      << ", TV without video " << a.tvWithoutVideoPid.size() << "}";
}

// A planted finding prints as its name, so a failed parameter names the kind of finding.
static void PrintTo(const PlantedFinding& p, std::ostream* os) {
  *os << p.name;
}

namespace {

template <typename T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// Builds the expected audit for the file with every finding by appending each planting's expected
// entries list by list, in the order PlantedFindings gives them.
FileAudit Concatenated(const std::vector<PlantedFinding>& plantings) {
  FileAudit all;
  for (const PlantedFinding& p : plantings) {
    Append(all.servicesWithoutTransponder, p.expected.servicesWithoutTransponder);
    Append(all.transpondersOfUnusedSatellites, p.expected.transpondersOfUnusedSatellites);
    Append(all.crowdedSatellites, p.expected.crowdedSatellites);
    Append(all.repeatedServiceIds, p.expected.repeatedServiceIds);
    Append(all.unmatchedFavourites, p.expected.unmatchedFavourites);
    Append(all.overfullGroups, p.expected.overfullGroups);
    Append(all.namesWithBytesAfterEnd, p.expected.namesWithBytesAfterEnd);
    Append(all.radioWithVideoPid, p.expected.radioWithVideoPid);
    Append(all.tvWithoutVideoPid, p.expected.tvWithoutVideoPid);
  }
  return all;
}

// The database goes through a file and the open, as vcntool audit sees it.
class FileAuditTest : public ChannelFileFixture {
 protected:
  // The database is written as a file and opened as stored, so the audit sees the file's bytes
  // rather than the database in memory.
  FileAudit AuditAsStored(const ChannelDatabase& source) {
    Put("/d/audit.vcn", MakeChannelFile(source));
    // The open is expected to return false before the audit runs.
    EXPECT_FALSE(OpenChannelFileAsStored(SystemPath("/d/audit.vcn"), *db, session, services));
    return AuditStoredFile(*db);
  }
};

TEST_F(FileAuditTest, CleanFileHasNoFinding) {
  EXPECT_TRUE(AuditAsStored(MakeCleanDatabase()).Empty());
}

class PlantedFindingTest : public FileAuditTest,
                           public ::testing::WithParamInterface<PlantedFinding> {};

TEST_P(PlantedFindingTest, ReportsExactlyWhatWasPlanted) {
  ChannelDatabase source = MakeCleanDatabase();
  GetParam().plant(source);
  EXPECT_EQ(AuditAsStored(source), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PlantedFindingTest, ::testing::ValuesIn(PlantedFindings()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileAuditTest, EveryFindingInOneFile) {
  const FileAudit audit = AuditAsStored(MakeDatabaseWithEveryFinding());
  EXPECT_EQ(audit, Concatenated(PlantedFindings()));
  // Three services without a transponder are planted across the findings.
  EXPECT_EQ(audit.servicesWithoutTransponder.size(), 3u);
}

// What the audit says the open unlinks and drops is what the open does, on the planted file and
// on random ones full of entries that match nothing, duplicate Index values, groups past 200 and
// indexes that point nowhere.
class AuditAgainstTheOpen : public FileAuditTest {
 protected:
  void ExpectTheOpenToAgree(const ChannelDatabase& source) {
    const FileAudit audit = AuditAsStored(source);
    // The group counts are read from the stored open before the normal Open below replaces *db.
    std::array<int, kFavGroupCount> storedMembers{};
    for (int g = 0; g < kFavGroupCount; ++g) storedMembers[g] = db->Config.FavGroups[g].Count();

    Put("/d/opened.vcn", MakeChannelFile(source));
    ASSERT_FALSE(Open("/d/opened.vcn"));
    std::vector<int> reported;
    for (const ServiceWithoutTransponder& s : audit.servicesWithoutTransponder) {
      reported.push_back(s.slot);
    }
    std::vector<int> unlinked;
    for (int slot = 0; slot < db->ServiceCount; ++slot) {
      if (db->Services[slot].TpIndex() == kNoTransponder) unlinked.push_back(slot);
    }
    // Every slot left without a transponder after the open must be one the audit reported, in the
    // same slot order.
    EXPECT_EQ(unlinked, reported);

    std::array<int, kFavGroupCount> dropped{};
    for (const UnmatchedFavourite& u : audit.unmatchedFavourites) ++dropped[u.group];
    for (int g = 0; g < kFavGroupCount; ++g) {
      // Each group loses exactly the members the audit listed as unmatched, for example 10 stored
      // with 2 unmatched leaves 8.
      EXPECT_EQ(db->Config.FavGroups[g].Count(), storedMembers[g] - dropped[g]) << "group " << g;
    }
  }
};

TEST_F(AuditAgainstTheOpen, PlantedFile) {
  ExpectTheOpenToAgree(MakeDatabaseWithEveryFinding());
}

TEST_F(AuditAgainstTheOpen, RandomFiles) {
  // A fixed seed gives the same 40 random files every run, each within 80 satellites, 400
  // transponders and 600 services.
  std::mt19937 rng(11);
  auto source = std::make_unique<ChannelDatabase>();
  for (int round = 0; round < 40; ++round) {
    FillRandomDatabase(
        *source, rng,
        RandomShapeWithin(rng, {.satellites = 80, .transponders = 400, .services = 600}));
    ExpectTheOpenToAgree(*source);
  }
}

}  // namespace
