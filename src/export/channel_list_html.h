#pragma once

// The channel list as a page to read and print: a heading with the file's name and the filter the
// list was made with, then a table of the services in the order given, numbered from 1, with
// their lock and favourite marks, satellite and transponder. Self-contained UTF-8 HTML.

#include <span>
#include <string>

#include "database/channel_database.h"

struct ChannelListHeading {
  std::string fileName;  // UTF-8
  std::string filter;    // UTF-8, e.g. "TV, All Satellites, 1-2-3"
};

std::string ChannelListHtml(const ChannelDatabase& db, std::span<const int> slots,
                            const ChannelListHeading& heading);
