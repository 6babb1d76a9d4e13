#pragma once

// How many findings of each kind an audit made, in the order both reports list them.

#include <cstddef>
#include <vector>

#include "audit/file_audit.h"

struct AuditCount {
  const char* key;    // the kind's key in the JSON report
  const char* words;  // the kind as the text report's count line names it
  std::size_t count;
};

std::vector<AuditCount> AuditCounts(const FileAudit& audit);

std::size_t TotalFindings(const std::vector<AuditCount>& counts);
