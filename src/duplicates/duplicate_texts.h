#pragma once

// What a removal of duplicates says: vcntool dedupe prints a line for each removed copy and the
// count; the window shows the count in its status bar.

#include <cstddef>
#include <string>

#include "database/channel_database.h"
#include "duplicates/remove_duplicates.h"

// duplicate removed: slot 13 "Channel 14" TV, slot 5 kept
// before is the database as it was before the removal, whose slots the RemovedDuplicate names.
std::string RemovedDuplicateLine(const ChannelDatabase& before, const RemovedDuplicate& removed);

// "3 duplicates removed", "1 duplicate removed", "0 duplicates removed"
std::string DuplicatesRemovedText(std::size_t count);
