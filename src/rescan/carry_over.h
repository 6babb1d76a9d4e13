#pragma once

// Carries a curated channel list (the reference) over to a fresh scan of the same dish (the
// target): the target's services are put in the reference's order, matched services take the
// reference's lock, and the five favourite groups take the reference's names and members.

#include "database/channel_database.h"

struct CarryOverSummary {
  int matchedByServiceId = 0;
  int matchedByName = 0;
  int unmatchedReference = 0;
  int unmatchedTarget = 0;
  int groupMembersKept = 0;
  int groupMembersDropped = 0;  // members of the reference's groups that match no target service

  friend bool operator==(const CarryOverSummary&, const CarryOverSummary&) = default;
};

// Both databases as an open leaves them, favourites reconciled. In the target the matched services
// come first, in the reference's order, then the unmatched ones in their own order; each matched
// service's Locked bit is the reference's; the groups' name fields are copied from the reference
// and their members, in the reference's order, are the matches of the reference's members (a
// member without a match is dropped). The result is reconciled. Nothing else of the target
// changes: satellites, transponders, settings and every other byte of every service stay.
CarryOverSummary CarryOver(const ChannelDatabase& reference, ChannelDatabase& target);
