#pragma once

// How many changes of each kind a diff found, in the order both reports list them.

#include <cstddef>
#include <vector>

#include "rescan/channel_diff.h"

struct DiffCount {
  const char* section;  // "satellites", "transponders" or "services"
  const char* key;      // the change's key in the JSON report
  const char* words;    // the change as the text report names it
  std::size_t count;
};

std::vector<DiffCount> DiffCounts(const ChannelDiff& diff);
