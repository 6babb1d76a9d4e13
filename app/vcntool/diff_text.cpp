/*
 * Writes each diff report line as "kind: text", then the diff's count line, to the given stream.
 */
#include "diff_text.h"

#include "rescan/diff_report.h"

void WriteDiffText(const ChannelDiff& diff, const ChannelDatabase& older,
                   const ChannelDatabase& newer, std::ostream& out) {
  for (const DiffReportLine& line : DiffReport(diff, older, newer)) {
    out << line.kind << ": " << line.text << '\n';
  }
  out << DiffCountLine(diff) << '\n';
}
