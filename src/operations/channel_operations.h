#pragma once

// What the channel page does to the service list: add, lock, favourite, delete, move and sort.
// Each changes the database in place; the page reconciles the favourites and rebuilds its view
// after.

#include <cstdint>
#include <span>

#include "database/channel_database.h"

// Appends a "Noname" service of the given kind on transponder slot, with Index = its slot. Refused
// (false) when the list is full.
bool AddService(ChannelDatabase& db, std::uint16_t transponder, std::uint8_t kind);

// Flips the Locked bit of the service in slot; every other flag stays.
void ToggleLock(ChannelDatabase& db, int slot);

// Takes the service in slot out of group, or puts it at the group's end (refused silently when the
// group is full).
void ToggleFavourite(ChannelDatabase& db, int slot, int group);

// Removes the services in the given slots, as removing them one by one from the highest would.
void DeleteServices(ChannelDatabase& db, std::span<const int> slots);

// Takes the record in slot from out and puts it into slot to; the records between close up.
// Nothing happens unless both slots are in use and differ.
void MoveService(ChannelDatabase& db, int from, int to);

// Puts the services in the ascending slots in "A - Z" order among those same slots; every other
// slot keeps its service.
void SortServicesByName(ChannelDatabase& db, std::span<const int> slots);

enum class BlockDirection { Up, Down };

// Moves the services in the ascending slots to target: up, the block then starts at target; down,
// it ends there. The result is exactly that of the step-by-step moves, for up MoveService(slots[i],
// target + i) and for down MoveService(slots[i] - i, target), in order, also where target lies
// inside the block.
void MoveServiceBlock(ChannelDatabase& db, std::span<const int> slots, int target,
                      BlockDirection direction);
