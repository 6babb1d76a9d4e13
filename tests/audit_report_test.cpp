/*
 * Checks the audit report of a stored channel list. Each planted finding must be reported at the
 * record the window shows it in, in the report's fixed order. A clean list must give no report
 * lines and a count line that lists every kind at zero.
 */
#include "audit/audit_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audit/audit_counts.h"
#include "support/planted_findings.h"

namespace {

// A report line cut down to its kind and place, so whole lists compare with ==.
struct Located {
  std::string kind;
  FindingPlace place;
  int slot;
  friend bool operator==(const Located&, const Located&) = default;
};

// Lets gtest print a Located in a failed comparison, with the place shown as its number.
void PrintTo(const Located& l, std::ostream* os) {
  *os << l.kind << " @" << static_cast<int>(l.place) << ":" << l.slot;
}

constexpr auto kService = FindingPlace::Service;
constexpr auto kTransponder = FindingPlace::Transponder;
constexpr auto kSatellite = FindingPlace::Satellite;
constexpr auto kGroup = FindingPlace::FavouriteGroup;

// Every planted finding lies where the window must show it: in the record its line names first,
// in the group of a favourite entry or group name, and for a service ID repeated on a transponder
// in the service that repeats it.
TEST(AuditReport, EachFindingLiesInItsRecord) {
  const auto db = std::make_unique<ChannelDatabase>(MakeDatabaseWithEveryFinding());
  const FileAudit audit = AuditStoredFile(*db);
  std::vector<Located> located;
  for (const AuditReportLine& line : AuditReport(audit, *db)) {
    located.push_back({line.kind, line.location.place, line.location.slot});
  }
  // Expected in report order: kind by kind, and each kind's findings in slot order.
  const std::vector<Located> expected = {
      {"service without a transponder", kService, 1},
      {"service without a transponder", kService, 2},
      {"service without a transponder", kService, 3},
      {"transponder of an unused satellite slot", kTransponder, 6},
      {"transponder of an unused satellite slot", kTransponder, 9},
      {"satellite with more than 200 transponders", kSatellite, 1},
      {"service ID repeated on a transponder", kService, 13},
      {"favourite entry matching no service", kGroup, 1},
      {"favourite entry matching no service", kGroup, 2},
      {"favourite entry matching no service", kGroup, 3},
      {"favourite group past 200 entries", kGroup, 4},
      {"name with bytes after its end", kService, 8},
      {"name with bytes after its end", kService, 11},
      {"name with bytes after its end", kSatellite, 2},
      {"name with bytes after its end", kGroup, 0},
      {"radio service with a video PID", kService, 19},
      {"TV service without a video PID", kService, 17},
      {"TV service without a video PID", kService, 18},
  };
  EXPECT_EQ(located, expected);
  // Checks one report line per finding against the audit's total count.
  EXPECT_EQ(TotalFindings(AuditCounts(audit)), expected.size());
}

TEST(AuditReport, CleanListHasNoLineButTheCount) {
  const auto db = std::make_unique<ChannelDatabase>(MakeCleanDatabase());
  const FileAudit audit = AuditStoredFile(*db);
  EXPECT_TRUE(AuditReport(audit, *db).empty());
  // Even with nothing found, the count line names all nine kinds, each with 0.
  EXPECT_EQ(AuditCountLine(audit),
            "0 findings: services without a transponder 0, transponders of unused satellite slots "
            "0, satellites with more than 200 transponders 0, service IDs repeated on a "
            "transponder 0, favourite entries matching no service 0, favourite groups past 200 "
            "entries 0, names with bytes after their end 0, radio services with a video PID 0, TV "
            "services without a video PID 0");
}

}  // namespace
