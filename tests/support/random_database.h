#pragma once

// Databases of random content, for checking a shipped algorithm against its literal form. Every
// oddity a file may hold turns up: duplicate and negative Index values, group entries that match
// nothing, group counts past 200, services whose transponder or satellite does not exist, texts
// that fill their whole field without a terminator, names with leading spaces and high bytes.

#include <random>

#include "database/channel_database.h"

struct RandomShape {
  int satellites = 8;
  int transponders = 40;
  int services = 200;
  // How many distinct provider and language texts the services draw from.
  int providers = 30;
  int languages = 12;
};

// Overwrites the whole database.
void FillRandomDatabase(ChannelDatabase& db, std::mt19937& rng, const RandomShape& shape);

// A shape of random size within the given one.
RandomShape RandomShapeWithin(std::mt19937& rng, const RandomShape& largest);
