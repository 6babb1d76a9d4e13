#pragma once

// The audit as one JSON object for scripts, with what the text report says: an array a kind of
// finding, records in the dump's form, and the counts.

#include <nlohmann/json.hpp>

#include "audit/file_audit.h"
#include "database/channel_database.h"

nlohmann::ordered_json AuditJson(const FileAudit& audit, const ChannelDatabase& stored);
