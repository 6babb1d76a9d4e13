/*
 * Writes each audit report line as "kind: text" and ends with the count line, all to the given
 * stream.
 */
#include "audit_text.h"

#include "audit/audit_counts.h"
#include "audit/audit_report.h"

void WriteAuditText(const FileAudit& audit, const ChannelDatabase& stored, std::ostream& out) {
  for (const AuditReportLine& line : AuditReport(audit, stored)) {
    out << line.kind << ": " << line.text << '\n';
  }
  out << AuditCountLine(audit) << '\n';
}
