#pragma once

// The diff as one JSON object for scripts, with what the text report says: the records in the
// dump's form, each service with its transponder, satellite and favourite groups.

#include <nlohmann/json.hpp>

#include "database/channel_database.h"
#include "rescan/channel_diff.h"

nlohmann::ordered_json DiffJson(const ChannelDiff& diff, const ChannelDatabase& older,
                                const ChannelDatabase& newer);
