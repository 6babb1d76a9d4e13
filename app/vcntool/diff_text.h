#pragma once

// The diff as lines for people: one line a change, then one line that counts them.

#include <ostream>

#include "database/channel_database.h"
#include "rescan/channel_diff.h"

void WriteDiffText(const ChannelDiff& diff, const ChannelDatabase& older,
                   const ChannelDatabase& newer, std::ostream& out);
