#pragma once

// Which service of one channel file is which service of another, for keeping a curated list
// across a fresh scan.
//
// A reference service and a target service match by service ID when both are received from a
// satellite at the same orbital position and side, on transponders of the same polarity whose
// frequencies lie at most 3 MHz apart, and carry the same service ID and kind (TV or radio).
// Failing that, they match by name when they have the same kind and the same non-empty name
// (stored bytes, trailing blanks ignored) and lie at the same position and side; a service received
// from no satellite (no transponder, or a transponder on no satellite) has no position, so for it
// kind and name are enough.
//
// Each service matches at most one. The service ID rule goes first for every service, so that a
// name never takes a partner another service has by its ID; the name rule then pairs what is
// left. Within a rule, reference services are taken in list order, and each takes the first
// target service in list order that the rule allows and nobody has taken yet.

#include <cstdint>
#include <vector>

#include "database/channel_database.h"
#include "matching/slot_pairing.h"

enum class MatchRule : std::uint8_t { None, ServiceId, Name };

struct ServiceMatching {
  SlotPairing pairs;              // the reference is the first file, the target the second
  std::vector<MatchRule> ruleOf;  // by reference slot

  int Count(MatchRule rule) const;
};

ServiceMatching MatchServices(const ChannelDatabase& reference, const ChannelDatabase& target);
