#include "rescan/carry_over.h"

#include <algorithm>
#include <vector>

#include "database/fav_groups.h"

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

// The slot of a reference group's member in the target, or kNoSlot: an open leaves every entry a
// slot in use; anything else has no match either.
int PartnerOfMember(const ChannelDatabase& reference, const SlotPairing& pairs, int member) {
  return member >= 0 && member < reference.ServiceCount
             ? pairs.secondOf[static_cast<std::size_t>(member)]
             : kNoSlot;
}

// Puts the target's services in order (the one they have when order is not carried), each with
// Index = its new slot and, when locks are carried and it has a partner, the partner's lock.
// Returns the new slot of every old one.
std::vector<int> Reorder(const ChannelDatabase& reference, const SlotPairing& pairs,
                         const std::vector<int>& order, bool locks, ChannelDatabase& target) {
  std::vector<TService> services(order.size());
  std::vector<int> newSlot(order.size());
  for (std::size_t slot = 0; slot < order.size(); ++slot) {
    const auto from = static_cast<std::size_t>(order[slot]);
    TService& service = services[slot];
    service = target.Services[from];
    service.SetIndex(static_cast<std::int16_t>(slot));
    if (const int partner = pairs.firstOf[from]; locks && partner != kNoSlot) {
      service.SetLocked(reference.Services[static_cast<std::size_t>(partner)].Locked());
    }
    newSlot[from] = static_cast<int>(slot);
  }
  std::copy(services.begin(), services.end(), target.Services.begin());
  return newSlot;
}

void CarryGroups(const ChannelDatabase& reference, const SlotPairing& pairs,
                 const std::vector<int>& newSlot, ChannelDatabase& target) {
  for (int g = 0; g < kFavGroupCount; ++g) {
    const TFavGroup& from = reference.Config.FavGroups[static_cast<std::size_t>(g)];
    TFavGroup& to = target.Config.FavGroups[static_cast<std::size_t>(g)];
    // The whole name field, so the name is the reference's to the last byte.
    const auto name = from.Bytes.begin() + fav_group_layout::Name.offset;
    std::copy(name, name + fav_group_layout::Name.size,
              to.Bytes.begin() + fav_group_layout::Name.offset);
    ClearFavGroup(target, g);
    for (int i = 0; i < from.Count(); ++i) {
      const int partner = PartnerOfMember(reference, pairs, from.Entry(i));
      if (partner != kNoSlot) AddToFavGroup(target, newSlot[static_cast<std::size_t>(partner)], g);
    }
  }
}

}  // namespace

std::string CarryOverSummaryText(const CarryOverSummary& s) {
  const auto line = [](const char* label, int count) {
    std::string text = label;
    text += ": ";
    text += std::to_string(count);
    text += '\n';
    return text;
  };
  return line("Matched by service ID", s.matchedByServiceId) +
         line("Matched by name", s.matchedByName) +
         line("Unmatched in the reference", s.unmatchedReference) +
         line("Unmatched in the target", s.unmatchedTarget) +
         line("Favourite group members kept", s.groupMembersKept) +
         line("Favourite group members dropped", s.groupMembersDropped);
}

CarryOverPlan PlanCarryOver(const ChannelDatabase& reference, const ChannelDatabase& target) {
  CarryOverPlan plan{MatchServices(reference, target), {}, {}};
  CarryOverSummary& summary = plan.summary;
  summary.matchedByServiceId = plan.matching.Count(MatchRule::ServiceId);
  summary.matchedByName = plan.matching.Count(MatchRule::Name);
  const int matched = summary.matchedByServiceId + summary.matchedByName;
  summary.unmatchedReference = reference.ServiceCount - matched;
  summary.unmatchedTarget = target.ServiceCount - matched;
  for (const TFavGroup& group : reference.Config.FavGroups) {
    for (int i = 0; i < group.Count(); ++i) {
      if (PartnerOfMember(reference, plan.matching.pairs, group.Entry(i)) == kNoSlot) {
        ++summary.groupMembersDropped;
      } else {
        ++summary.groupMembersKept;
      }
    }
  }
  plan.order = NewOrder(plan.matching.pairs);
  return plan;
}

void ApplyCarryOver(const ChannelDatabase& reference, const CarryOverPlan& plan,
                    CarryOverChoice choice, ChannelDatabase& target) {
  std::vector<int> order = plan.order;
  if (!choice.order) {
    for (std::size_t slot = 0; slot < order.size(); ++slot) order[slot] = static_cast<int>(slot);
  }
  const SlotPairing& pairs = plan.matching.pairs;
  const std::vector<int> newSlot = Reorder(reference, pairs, order, choice.locks, target);
  if (choice.favourites) {
    CarryGroups(reference, pairs, newSlot, target);
  } else {
    // The groups keep their members, wherever the reorder put them: entries are slots.
    for (int g = 0; g < kFavGroupCount; ++g) {
      TFavGroup& group = target.Config.FavGroups[static_cast<std::size_t>(g)];
      for (int i = 0; i < group.Count(); ++i) {
        const int entry = group.Entry(i);
        if (entry >= 0 && entry < static_cast<int>(newSlot.size())) {
          group.SetEntry(i, static_cast<std::int16_t>(newSlot[static_cast<std::size_t>(entry)]));
        }
      }
    }
  }
  // Entries and Index values are slots already; the editor's own upkeep makes that certain.
  ReconcileFavourites(target);
}

CarryOverSummary CarryOver(const ChannelDatabase& reference, ChannelDatabase& target) {
  const CarryOverPlan plan = PlanCarryOver(reference, target);
  ApplyCarryOver(reference, plan, {}, target);
  return plan.summary;
}
