#pragma once

// The audit as lines for people: one line a finding, then one line that counts them.

#include <ostream>

#include "audit/file_audit.h"
#include "database/channel_database.h"

void WriteAuditText(const FileAudit& audit, const ChannelDatabase& stored, std::ostream& out);
