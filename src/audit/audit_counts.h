#pragma once

// How many findings of each kind an audit made, in the order the reports list them.

#include <cstddef>
#include <string>
#include <vector>

#include "audit/file_audit.h"

struct AuditCount {
  const char* key;    // the kind's key in vcntool's JSON report
  const char* words;  // the kind as the count line names it
  std::size_t count;
};

std::vector<AuditCount> AuditCounts(const FileAudit& audit);

std::size_t TotalFindings(const std::vector<AuditCount>& counts);

// "18 findings: services without a transponder 3, ..., TV services without a video PID 2"
std::string AuditCountLine(const FileAudit& audit);
