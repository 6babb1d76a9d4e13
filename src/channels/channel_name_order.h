#pragma once

// "A - Z" and "Z - A" on the channel page.
//
// A service's key is its Name with a to z upper-cased and every other byte as it is, leading
// spaces included, compared as unsigned bytes; a name that begins a longer one comes first. "Z - A"
// is the exact reverse. Services with equal keys keep their list order in both directions, so a
// refresh never shuffles them.

#include <cstdint>
#include <span>

#include "database/channel_database.h"

enum class NameDirection { Ascending, Descending };

// Sorts service slots by their services' names.
void SortByName(const ChannelDatabase& db, std::span<std::int32_t> slots, NameDirection direction);
