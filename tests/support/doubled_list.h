#pragma once

// Channel lists a second scan has doubled: the receiver appends what it finds again, so the same
// channels stand twice in the list, and the favourite groups may list either copy. For the
// contract of vcntool dedupe and the duplicates benchmark.

#include <memory>

#include "database/channel_database.h"
#include "support/scanned_list.h"

struct DoubledShape {
  ScanShape scan;
  // Services of the scan appended again, spread evenly over the list (at most all of them).
  int copies = 12;
  // Services of the scan appended with their name on their transponder under another service ID,
  // as an HD version comes next to an SD one; spread over the list as the copies are.
  int versions = 3;
};

// The scanned list, then its copies, then its versions. Every third copy is locked. In each
// group the members at odd positions that have a copy name the copy instead; where the group has
// room, the copy of its first member at an even position that has one is listed at its end too,
// so the group holds both. Index = slot, as an open leaves it.
std::unique_ptr<ChannelDatabase> MakeDoubledList(const DoubledShape& shape);
