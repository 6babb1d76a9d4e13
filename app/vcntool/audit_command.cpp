#include <iostream>
#include <string>

#include "audit/file_audit.h"
#include "audit_json.h"
#include "audit_text.h"
#include "commands.h"
#include "exit_codes.h"
#include "standard_output.h"
#include "tool_session.h"

int AuditCommand(const std::string& path, bool json) {
  SilentStatus status;
  ToolSession session(status);
  // The open's upkeep would mend, and so hide, what the file itself holds.
  if (const int refused = session.OpenAsStored(path)) return refused;

  const FileAudit audit = AuditStoredFile(session.Database());
  if (json) {
    std::cout << AuditJson(audit, session.Database()).dump(2) << '\n';
  } else {
    WriteAuditText(audit, session.Database(), std::cout);
  }
  // A script must not take a failed report for "nothing found", nor for "something".
  if (!FlushOutput()) return kExitReportNotWritten;
  return audit.Empty() ? kExitOk : kExitFound;
}
