#pragma once

// Carries a curated channel list (the reference) over to a fresh scan of the same dish (the
// target): the target's services are put in the reference's order, matched services take the
// reference's lock, and the five favourite groups take the reference's names and members. The
// plan says what would be done before anything is; vcntool carries everything at once, the window
// after the user has reviewed the plan and chosen what to carry.

#include <string>
#include <vector>

#include "database/channel_database.h"
#include "matching/service_matching.h"

struct CarryOverSummary {
  int matchedByServiceId = 0;
  int matchedByName = 0;
  int unmatchedReference = 0;
  int unmatchedTarget = 0;
  int groupMembersKept = 0;
  int groupMembersDropped = 0;  // members of the reference's groups that match no target service

  friend bool operator==(const CarryOverSummary&, const CarryOverSummary&) = default;
};

// The summary as vcntool prints it and the window shows it: a line each, ended by a line feed.
std::string CarryOverSummaryText(const CarryOverSummary& summary);

// What is carried: each part on its own.
struct CarryOverChoice {
  bool order = true;
  bool locks = true;
  bool favourites = true;
};

struct CarryOverPlan {
  ServiceMatching matching;
  CarryOverSummary summary;
  // Target slots in their order after the carry-over: the reference's matches in its order, then
  // the unmatched ones in their own.
  std::vector<int> order;
};

// Both databases as an open leaves them, favourites reconciled.
CarryOverPlan PlanCarryOver(const ChannelDatabase& reference, const ChannelDatabase& target);

// Carries what choice names. Order: the target's services in the plan's order, Index = slot.
// Locks: each matched service's Locked bit is the reference's. Favourites: the groups' name fields
// are copied from the reference and their members, in the reference's order, are the matches of
// the reference's members (a member without a match is dropped). The result is reconciled.
// Nothing else of the target changes: satellites, transponders, settings and every other byte of
// every service stay.
void ApplyCarryOver(const ChannelDatabase& reference, const CarryOverPlan& plan,
                    CarryOverChoice choice, ChannelDatabase& target);

// The plan, carried whole.
CarryOverSummary CarryOver(const ChannelDatabase& reference, ChannelDatabase& target);
