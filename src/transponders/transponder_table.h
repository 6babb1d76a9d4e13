#pragma once

// The transponder table as the transponder page and the satellite-and-transponder chooser use it:
// the transponders of one satellite, a new transponder, and deleting transponders together with
// the services that use them.

#include <array>
#include <cstdint>
#include <span>

#include "database/channel_database.h"

// Transponder slots in table order, kNoTransponder past the count. There is room for the whole
// table: the editor adds at most 200 transponders to a satellite, but a loaded file may give one
// satellite more, and every one of them must be listed so that the user can see and delete it.
using TransponderSlots = std::array<std::uint16_t, kTransponderCapacity>;

// Fills slots with the transponders whose SatIndex is satellite and returns how many there are.
int ListSatelliteTransponders(const ChannelDatabase& db, std::uint8_t satellite,
                              TransponderSlots& slots);

// Takes the slot after the transponders in use for a blank transponder of the satellite. The slot
// holds 0xFF in every byte after the last compaction; the bytes the editor does not set keep that,
// and of its flags only the two bits a new transponder needs are set. Does nothing when the table
// is full.
void AppendTransponder(ChannelDatabase& db, std::uint8_t satellite);

// Marks each slot deleted (every byte 0xFF) and removes the services that use it, with exactly the
// result of deleting the slots one after another, each by a scan from the first service that
// removes a match and starts again, and stops at the first free slot (Index -1) that does not
// match. It gets there in one pass over the services instead of moving the tail of the list once
// for every service removed. The slots stay in the table until the next CompactTransponders.
void DeleteTransponders(ChannelDatabase& db, std::span<const std::uint16_t> slots);
