#pragma once

// Channel lists as a receiver's scan leaves them, and a later rescan of the same dish, for the
// matching, carry-over and diff tests and the carry-over benchmark.

#include <memory>
#include <vector>

#include "database/channel_database.h"

struct ScanShape {
  int satellites = 4;
  int transpondersPerSatellite = 6;
  int servicesPerTransponder = 5;
  int groupSize = 12;  // members of each favourite group, at most 200
};

// Satellites at distinct positions, east and west in turn; on each, transponders 20 MHz apart with
// alternating polarity, laid out satellite by satellite. Every transponder carries service IDs
// 101, 102, ..., so only place, polarity and frequency tell two services apart by ID. Names
// ("Channel 1", ...) are unique; every seventh service is radio, every fifth locked, every third
// scrambled. Group g lists every (g + 2)-th service from the end of the list backwards, so its
// order is not the list's. Index = slot; free slots are as an open leaves them.
std::unique_ptr<ChannelDatabase> MakeScannedList(const ScanShape& shape);

// What a rescan changes, by the reference's slots. The edits are meant to be disjoint.
struct RescanEdits {
  std::vector<int> removed = {};
  std::vector<int> renamed = {};      // " New" appended
  std::vector<int> pidsChanged = {};  // video and audio PID one higher
  std::vector<int> caFlagChanged = {};
  // To the next transponder of its satellite (which has the other polarity), with a service ID
  // of its own there.
  std::vector<int> moved = {};
  int removedTransponder = -1;     // dropped with every service on it
  int lnbChangedSatellite = -1;    // given a User LNB
  int added = 0;                   // "Fresh 1", ... on existing transponders
  int addedSatelliteServices = 0;  // "Newsat 1", ... on a new satellite's two transponders
  unsigned seed = 1;
};

// Edits of the default shape's 120 services that make every kind of change a diff reports: three
// services removed, and the five on transponder 6 with it; three renamed; one with new PIDs, one
// with the other CA flag; two moved; satellite 1's LNB changed; four services added and a
// satellite with six.
RescanEdits EveryKindOfChange();

// The reference as a fresh scan finds it after edits: every transponder 1 to 3 MHz off, locks
// cleared, favourite groups empty and named "Fav 1" to "Fav 5", transponders and services
// shuffled, Index = slot.
std::unique_ptr<ChannelDatabase> Rescan(const ChannelDatabase& reference, const RescanEdits& edits);

// The names of the services in the given slots, in that order, or of all services in slot order.
std::vector<std::string> NamesAt(const ChannelDatabase& db, const std::vector<int>& slots);
std::vector<std::string> AllNames(const ChannelDatabase& db);
