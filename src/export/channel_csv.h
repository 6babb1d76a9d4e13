#pragma once

// The channel list as a spreadsheet sees it: one row per service, in the order given, after a
// header row. Texts are UTF-8; a service whose transponder or satellite does not exist gets empty
// cells for them. Several CA systems or favourite groups in one cell are separated by ';'.

#include <ostream>
#include <span>
#include <vector>

#include "database/channel_database.h"

void WriteChannelCsv(const ChannelDatabase& db, std::span<const int> slots, std::ostream& out);

// Every service slot in use, in slot order.
std::vector<int> AllServiceSlots(const ChannelDatabase& db);
