#pragma once

// The audit as people read it: a line a finding, with the slots and names that locate it, each
// tied to the one record it lies in. vcntool audit prints the lines; the window's "Check Channel
// List" lists them and shows the record of the one the user picks.

#include <cstdint>
#include <string>
#include <vector>

#include "audit/file_audit.h"
#include "database/channel_database.h"

enum class FindingPlace : std::uint8_t { Service, Transponder, Satellite, FavouriteGroup };

// A slot of the stored database the audit judged, or a favourite group from 0 to 4. The open's
// upkeep moves no service, but drops the transponders marked deleted, which moves the transponders
// after them.
struct FindingLocation {
  FindingPlace place;
  int slot;
  friend bool operator==(const FindingLocation&, const FindingLocation&) = default;
};

// vcntool prints "kind: text".
struct AuditReportLine {
  const char* kind;  // "service without a transponder", ...
  std::string text;  // UTF-8
  // Where the finding lies: the service, transponder or satellite it names, the group of a
  // favourite entry or group name; for a service ID repeated on a transponder, the first service
  // that repeats it.
  FindingLocation location;
};

// In the order of AuditCounts, each kind in the audit's own order.
std::vector<AuditReportLine> AuditReport(const FileAudit& audit, const ChannelDatabase& stored);
