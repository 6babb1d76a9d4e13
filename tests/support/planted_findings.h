#pragma once

// Audit findings planted in a clean database, each with what the audit must report for it, for
// the audit's tests and the vcntool contract.

#include <vector>

#include "audit/file_audit.h"
#include "database/channel_database.h"

// The builder's database of three satellites with 200 transponders each (the most the editor adds
// to one) and 20 services, each alone on its transponder, with no video PID on the radios: an
// audit finds nothing in it.
ChannelDatabase MakeCleanDatabase();

struct PlantedFinding {
  const char* name;
  void (*plant)(ChannelDatabase& db);
  // What the audit reports for this planting alone: nothing for a look-alike it must pass over.
  FileAudit expected;
};

// Each touches records of its own, so all of them fit in one database. The findings of one kind
// stand in the order the audit lists them, so all the plantings together report their expected
// findings one after another.
const std::vector<PlantedFinding>& PlantedFindings();

// The clean database with every planting.
ChannelDatabase MakeDatabaseWithEveryFinding();
