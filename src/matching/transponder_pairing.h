#pragma once

// Which transponder of an older channel file is which transponder of a newer one: both lie on
// paired satellites (or both on no satellite), have the same polarity, and their frequencies lie
// at most 3 MHz apart. The older file's transponders are taken in slot order, each taking the
// first free one of the newer file.

#include "database/channel_database.h"
#include "matching/slot_pairing.h"

// Indexed by transponder slot; satellites is the pairing of PairSatellites.
SlotPairing PairTransponders(const ChannelDatabase& older, const ChannelDatabase& newer,
                             const SlotPairing& satellites);
