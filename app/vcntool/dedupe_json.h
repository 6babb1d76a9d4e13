#pragma once

// A removal of duplicates as one JSON object for scripts: each removed copy as dump gives a
// service, by its slot in the opened file, with keptSlot, the copy kept in its place; then count.

#include <nlohmann/json.hpp>

#include <vector>

#include "database/channel_database.h"
#include "duplicates/remove_duplicates.h"

nlohmann::ordered_json DedupeJson(const std::vector<RemovedDuplicate>& removed,
                                  const ChannelDatabase& before);
