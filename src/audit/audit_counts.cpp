/*
 * Reduces a FileAudit to one count per kind of finding, each with a JSON key, a phrase and the
 * size of the audit's matching list. The counts can be summed, or written as one summary line led
 * by the total.
 */
#include "audit/audit_counts.h"

// The order here fixes the order of the count line and the reports; adding a kind means adding an
// entry here.
std::vector<AuditCount> AuditCounts(const FileAudit& a) {
  return {
      {"servicesWithoutTransponder", "services without a transponder",
       a.servicesWithoutTransponder.size()},
      {"transpondersOfUnusedSatellites", "transponders of unused satellite slots",
       a.transpondersOfUnusedSatellites.size()},
      {"crowdedSatellites", "satellites with more than 200 transponders",
       a.crowdedSatellites.size()},
      {"repeatedServiceIds", "service IDs repeated on a transponder", a.repeatedServiceIds.size()},
      {"unmatchedFavourites", "favourite entries matching no service",
       a.unmatchedFavourites.size()},
      {"overfullFavouriteGroups", "favourite groups past 200 entries", a.overfullGroups.size()},
      {"namesWithBytesAfterEnd", "names with bytes after their end",
       a.namesWithBytesAfterEnd.size()},
      {"radioWithVideoPid", "radio services with a video PID", a.radioWithVideoPid.size()},
      {"tvWithoutVideoPid", "TV services without a video PID", a.tvWithoutVideoPid.size()},
  };
}

// An empty list, or an audit with no findings, gives 0.
std::size_t TotalFindings(const std::vector<AuditCount>& counts) {
  std::size_t total = 0;
  for (const AuditCount& c : counts) total += c.count;
  return total;
}

std::string AuditCountLine(const FileAudit& audit) {
  const std::vector<AuditCount> counts = AuditCounts(audit);
  std::string line = std::to_string(TotalFindings(counts));
  line += " findings:";
  // The first kind is preceded by a space and the rest by ", ". For example, "3 findings: services
  // without a transponder 1, transponders of unused satellite slots 2, ...".
  for (std::size_t i = 0; i < counts.size(); ++i) {
    line += i ? ", " : " ";
    line += counts[i].words;
    line += ' ';
    line += std::to_string(counts[i].count);
  }
  return line;
}
