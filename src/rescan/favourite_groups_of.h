#pragma once

#include <cstdint>
#include <vector>

#include "database/channel_database.h"

// By service slot, the groups that list it: bit g for group g. The database is reconciled, so
// entries are slots; one that is not a slot in use lists nothing.
std::vector<std::uint8_t> FavouriteGroupsOf(const ChannelDatabase& db);
