#pragma once

// The diff as people read it: a line a change, in the order satellites, transponders, services,
// and a line that counts them. vcntool diff prints it; the window's "Compare With File" groups it.

#include <string>
#include <vector>

#include "database/channel_database.h"
#include "rescan/channel_diff.h"

struct DiffReportLine {
  const char* kind;  // "satellite added", "service renamed", ...
  std::string text;  // UTF-8
  // The service of the older file the line speaks of, or -1: a line on a satellite, a
  // transponder, or a service only the newer file has.
  int olderSlot = -1;
};

std::vector<DiffReportLine> DiffReport(const ChannelDiff& diff, const ChannelDatabase& older,
                                       const ChannelDatabase& newer);

// "satellites: 1 added, 0 removed, 1 changed; transponders: ...; services: ..."
std::string DiffCountLine(const ChannelDiff& diff);
