#include <iostream>
#include <string>

#include "commands.h"
#include "diff_json.h"
#include "diff_text.h"
#include "exit_codes.h"
#include "rescan/carry_over.h"
#include "rescan/channel_diff.h"
#include "standard_output.h"
#include "tool_session.h"

namespace {

// The refusal's message names no file; with two files the user must learn which one it was.
int OpenNamed(ToolSession& session, const char* command, const std::string& path) {
  const int refused = session.Open(path);
  if (refused) std::cerr << "vcntool " << command << ": " << path << " was refused.\n";
  return refused;
}

// Lets go of the first file before the second is opened: both may be the same file, and the
// second's save may replace the first (carry-over NEW_x.vcn x.vcn).
int OpenBoth(const char* command, ToolSession& first, const std::string& firstPath,
             ToolSession& second, const std::string& secondPath) {
  if (const int refused = OpenNamed(first, command, firstPath)) return refused;
  first.Release();
  return OpenNamed(second, command, secondPath);
}

}  // namespace

int DiffCommand(const std::string& oldPath, const std::string& newPath, bool json) {
  SilentStatus status;
  ToolSession older(status);
  ToolSession newer(status);
  if (const int refused = OpenBoth("diff", older, oldPath, newer, newPath)) return refused;

  const ChannelDiff diff = CompareChannelDatabases(older.Database(), newer.Database());
  if (json) {
    std::cout << DiffJson(diff, older.Database(), newer.Database()).dump(2) << '\n';
  } else {
    WriteDiffText(diff, older.Database(), newer.Database(), std::cout);
  }
  // A script must not take a failed report for "no difference", nor for "some".
  if (!FlushOutput()) return kExitReportNotWritten;
  return diff.Empty() ? kExitOk : kExitDifferent;
}

int CarryOverCommand(const std::string& referencePath, const std::string& targetPath, bool dryRun) {
  SilentStatus status;
  ToolSession reference(status);
  ToolSession target(status);
  if (const int refused = OpenBoth("carry-over", reference, referencePath, target, targetPath)) {
    return refused;
  }

  const CarryOverSummary summary = CarryOver(reference.Database(), target.Database());
  std::cout << CarryOverSummaryText(summary);
  if (!dryRun) {
    if (const int refused = target.Save()) return refused;
  }
  return FinishOutput();
}
