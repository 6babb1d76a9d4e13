#pragma once

// Deleting a transponder exactly as the receiver's editor always described it: mark the slot
// deleted, then scan the services from the first, remove a match and start the scan again, and
// stop at the first free slot (Index -1) that does not match. Every removal moves the whole tail
// of the service list, so this is far too slow to ship; the tests hold the shipped deletion to
// its result.

#include <cstdint>

#include "database/channel_database.h"

void DeleteTransponderLiterally(ChannelDatabase& db, std::uint16_t slot);
