#pragma once

// What a fresh scan changed: an older and a newer channel file compared record by record.
//
// Satellites (slots in use) pair by position and side, then the rest by name; transponders pair
// on paired satellites (or both on none) by polarity and frequency within 3 MHz; services pair by
// the matching rules (the older file is the reference). Whatever has no partner was removed
// (older) or added (newer). Of paired records, the diff names the changes below; anything else (a
// service's place in the list, a transponder's symbol rate) is not a change here.

#include <vector>

#include "database/channel_database.h"

struct SatelliteChange {
  int oldSlot = 0;
  int newSlot = 0;
  bool name = false;      // stored bytes, trailing blanks ignored
  bool position = false;  // position or side
  bool lnb = false;       // LNB type or either oscillator frequency
  bool diseqc = false;    // DiSEqC type or port
};

struct ServicePair {
  int oldSlot;
  int newSlot;
  friend bool operator==(const ServicePair&, const ServicePair&) = default;
};

// Slots are those of the file a record is in; lists run in slot order (pairs in the older file's).
struct ChannelDiff {
  std::vector<int> satellitesAdded;
  std::vector<int> satellitesRemoved;
  std::vector<SatelliteChange> satellitesChanged;
  std::vector<int> transpondersAdded;
  std::vector<int> transpondersRemoved;
  std::vector<int> servicesAdded;
  std::vector<int> servicesRemoved;
  std::vector<ServicePair> renamed;  // name: stored bytes, trailing blanks ignored
  // Now on a transponder that is not the partner of its old one, or on one where it had none, or
  // the other way round.
  std::vector<ServicePair> moved;
  std::vector<ServicePair> pidsChanged;  // video, audio or PCR PID
  std::vector<ServicePair> caFlagChanged;
  std::vector<ServicePair> lockChanged;
  std::vector<ServicePair> favouritesChanged;  // the set of groups listing it

  bool Empty() const;
};

// Both databases as an open leaves them, favourites reconciled.
ChannelDiff CompareChannelDatabases(const ChannelDatabase& older, const ChannelDatabase& newer);
