#include "rescan/carry_over.h"

#include <algorithm>
#include <vector>

#include "database/fav_groups.h"
#include "matching/service_matching.h"

namespace {

// Target slots in their new order: the reference's matches, then the rest as they were.
std::vector<int> NewOrder(const SlotPairing& pairs) {
  std::vector<int> order;
  order.reserve(pairs.firstOf.size());
  for (const int target : pairs.secondOf) {
    if (target != kNoSlot) order.push_back(target);
  }
  for (int target = 0; target < static_cast<int>(pairs.firstOf.size()); ++target) {
    if (!pairs.SecondPaired(target)) order.push_back(target);
  }
  return order;
}

// Puts the target's services in order, each with Index = its new slot and, when it has a partner,
// the partner's lock. Returns the new slot of every old one.
std::vector<int> Reorder(const ChannelDatabase& reference, const SlotPairing& pairs,
                         ChannelDatabase& target) {
  const std::vector<int> order = NewOrder(pairs);
  std::vector<TService> services(order.size());
  std::vector<int> newSlot(order.size());
  for (std::size_t slot = 0; slot < order.size(); ++slot) {
    const auto from = static_cast<std::size_t>(order[slot]);
    TService& service = services[slot];
    service = target.Services[from];
    service.SetIndex(static_cast<std::int16_t>(slot));
    if (const int partner = pairs.firstOf[from]; partner != kNoSlot) {
      service.SetLocked(reference.Services[static_cast<std::size_t>(partner)].Locked());
    }
    newSlot[from] = static_cast<int>(slot);
  }
  std::copy(services.begin(), services.end(), target.Services.begin());
  return newSlot;
}

void CarryGroups(const ChannelDatabase& reference, const SlotPairing& pairs,
                 const std::vector<int>& newSlot, ChannelDatabase& target,
                 CarryOverSummary& summary) {
  for (int g = 0; g < kFavGroupCount; ++g) {
    const TFavGroup& from = reference.Config.FavGroups[static_cast<std::size_t>(g)];
    TFavGroup& to = target.Config.FavGroups[static_cast<std::size_t>(g)];
    // The whole name field, so the name is the reference's to the last byte.
    const auto name = from.Bytes.begin() + fav_group_layout::Name.offset;
    std::copy(name, name + fav_group_layout::Name.size,
              to.Bytes.begin() + fav_group_layout::Name.offset);
    ClearFavGroup(target, g);
    for (int i = 0; i < from.Count(); ++i) {
      // An open leaves every entry a slot in use; anything else has no match either.
      const int member = from.Entry(i);
      const int partner = member >= 0 && member < reference.ServiceCount
                              ? pairs.secondOf[static_cast<std::size_t>(member)]
                              : kNoSlot;
      if (partner == kNoSlot) {
        ++summary.groupMembersDropped;
        continue;
      }
      AddToFavGroup(target, newSlot[static_cast<std::size_t>(partner)], g);
      ++summary.groupMembersKept;
    }
  }
}

}  // namespace

CarryOverSummary CarryOver(const ChannelDatabase& reference, ChannelDatabase& target) {
  const ServiceMatching matching = MatchServices(reference, target);
  CarryOverSummary summary;
  summary.matchedByServiceId = matching.Count(MatchRule::ServiceId);
  summary.matchedByName = matching.Count(MatchRule::Name);
  const int matched = summary.matchedByServiceId + summary.matchedByName;
  summary.unmatchedReference = reference.ServiceCount - matched;
  summary.unmatchedTarget = target.ServiceCount - matched;

  const std::vector<int> newSlot = Reorder(reference, matching.pairs, target);
  CarryGroups(reference, matching.pairs, newSlot, target, summary);
  // Entries and Index values are slots already; the editor's own upkeep makes that certain.
  ReconcileFavourites(target);
  return summary;
}
