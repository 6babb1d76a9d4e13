#pragma once

// How the reports on one file name a service for people: by its slot, from 0, as vcntool dump
// numbers it, then its name and kind.

#include <string>

#include "database/channel_database.h"

// slot 4 "Channel 5" radio
std::string ServiceSlotLabel(const ChannelDatabase& db, int slot);
