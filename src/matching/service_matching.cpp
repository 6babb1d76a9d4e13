/*
 * Matches the services of a reference file to those of a target file. FactsOf reads each file's
 * reception, kind and name key once per slot. TargetIndex files the target's slots twice: by
 * service ID group and frequency, and by name key under place keys. MatchServices runs the service
 * ID pass over every reference slot before the name pass over the slots left, writing both into
 * one SlotPairing and recording the rule per reference slot.
 */
#include "matching/service_matching.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "matching/frequency_queues.h"
#include "matching/match_keys.h"

namespace {

// What the rules ask of a service, read from its records once.
struct ServiceFacts {
  std::optional<Reception> reception;
  bool radio;
  std::string_view name;  // as a key
};

std::vector<ServiceFacts> FactsOf(const ChannelDatabase& db) {
  std::vector<ServiceFacts> facts;
  facts.reserve(db.ServiceCount);
  for (int slot = 0; slot < db.ServiceCount; ++slot) {
    const TService& service = db.Services[static_cast<std::size_t>(slot)];
    facts.push_back({ServiceReception(db, service), service.IsRadio(),
                     NameKey(service.TextView(service_layout::Name))});
  }
  return facts;
}

// Everything the service ID rule asks to be equal: place, polarity, kind and service ID.
std::uint64_t IdGroup(const ServiceFacts& facts, const TService& service) {
  // Only called where reception is set. Place goes from bit 18, polarity in bit 17, radio in bit
  // 16 and service ID in the low 16 bits: a radio service on polarity 1 with ID 0x1234 gives
  // (place << 18) | 0x31234. The assert keeps that width within what FrequencyQueues takes.
  static_assert(kPlaceBits + 2 + 16 <= FrequencyQueues::kGroupBits);
  return std::uint64_t{facts.reception->place} << 18 |
         std::uint64_t{facts.reception->polarity & 1u} << 17 |
         std::uint64_t{facts.radio ? 1u : 0u} << 16 | service.ServiceId();
}

// Name keys are filed three ways: under the place of a service received from one, under "no
// place" for one received from none, and under "any place" for every service, which is where a
// reference service without a place looks.
constexpr PlaceKey kNoPlace = PlaceKey{1} << kPlaceBits;
// Both set a bit at kPlaceBits or above, so they stay apart from a place held in kPlaceBits bits.
constexpr PlaceKey kAnyPlace = PlaceKey{2} << kPlaceBits;

struct NameKeyAt {
  PlaceKey place;
  bool radio;
  std::string_view name;
  friend bool operator==(const NameKeyAt&, const NameKeyAt&) = default;
};

struct NameKeyHash {
  std::size_t operator()(const NameKeyAt& key) const {
    const std::size_t where = std::size_t{key.place} << 1 | (key.radio ? 1u : 0u);
    // Place and kind are folded into one word, spread by the multiplication and mixed into the
    // name hash; equal keys hash equal because operator== compares the same three fields.
    return std::hash<std::string_view>{}(key.name) ^ where * 0x9E3779B97F4A7C15u;
  }
};

class TargetIndex {
 public:
  TargetIndex(const ChannelDatabase& target, const std::vector<ServiceFacts>& facts) {
    for (int slot = 0; slot < target.ServiceCount; ++slot) {
      const ServiceFacts& f = facts[static_cast<std::size_t>(slot)];
      // A target with no reception can pair only by name.
      if (f.reception) {
        byId_.File(IdGroup(f, target.Services[static_cast<std::size_t>(slot)]),
                   f.reception->frequencyKhz, slot);
      }
      if (f.name.empty()) continue;
      // Each named target is filed twice: under its own place (or kNoPlace), and under kAnyPlace.
      byName_.File({f.reception ? f.reception->place : kNoPlace, f.radio, f.name}, slot);
      byName_.File({kAnyPlace, f.radio, f.name}, slot);
    }
  }

  int ByServiceId(const ServiceFacts& f, const TService& service, const SlotPairing& pairs) {
    if (!f.reception) return kNoSlot;
    return byId_.FirstFreeNear(IdGroup(f, service), f.reception->frequencyKhz, pairs);
  }

  int ByName(const ServiceFacts& f, const SlotPairing& pairs) {
    if (f.name.empty()) return kNoSlot;
    if (!f.reception) return byName_.FirstFree({kAnyPlace, f.radio, f.name}, pairs);
    // A placed reference may take a target at its place or one with no place, whichever comes
    // first in list order: candidates in slots 9 and 4 give 4.
    return EarlierSlot(byName_.FirstFree({f.reception->place, f.radio, f.name}, pairs),
                       byName_.FirstFree({kNoPlace, f.radio, f.name}, pairs));
  }

 private:
  FrequencyQueues byId_;
  SlotQueues<NameKeyAt, NameKeyHash> byName_;
};

}  // namespace

int ServiceMatching::Count(MatchRule rule) const {
  // Counting MatchRule::None gives the reference slots left unmatched.
  return static_cast<int>(std::count(ruleOf.begin(), ruleOf.end(), rule));
}

ServiceMatching MatchServices(const ChannelDatabase& reference, const ChannelDatabase& target) {
  const std::vector<ServiceFacts> referenceFacts = FactsOf(reference);
  TargetIndex index(target, FactsOf(target));

  ServiceMatching matching{SlotPairing(reference.ServiceCount, target.ServiceCount),
                           std::vector<MatchRule>(reference.ServiceCount, MatchRule::None)};
  // A kNoSlot candidate is ignored, so a reference slot with nothing found keeps MatchRule::None.
  const auto pair = [&matching](int r, int t, MatchRule rule) {
    if (t == kNoSlot) return;
    matching.pairs.Pair(r, t);
    matching.ruleOf[static_cast<std::size_t>(r)] = rule;
  };
  for (int r = 0; r < reference.ServiceCount; ++r) {
    const ServiceFacts& facts = referenceFacts[static_cast<std::size_t>(r)];
    pair(r,
         index.ByServiceId(facts, reference.Services[static_cast<std::size_t>(r)], matching.pairs),
         MatchRule::ServiceId);
  }
  for (int r = 0; r < reference.ServiceCount; ++r) {
    // Slots paired by service ID keep that partner and rule.
    if (matching.pairs.FirstPaired(r)) continue;
    pair(r, index.ByName(referenceFacts[static_cast<std::size_t>(r)], matching.pairs),
         MatchRule::Name);
  }
  return matching;
}
