#pragma once

// Which satellite of an older channel file is which satellite of a newer one. Only slots in use
// take part. A satellite pairs first with one at the same orbital position and side; those left
// over then pair by name (stored bytes, trailing blanks ignored, never an empty one), so a
// satellite whose position was corrected is still the same satellite. Within each rule the older
// file's satellites are taken in slot order, each taking the first free one of the newer file.

#include "database/channel_database.h"
#include "matching/slot_pairing.h"

// Indexed by satellite slot, all 80 of them.
SlotPairing PairSatellites(const ChannelDatabase& older, const ChannelDatabase& newer);
