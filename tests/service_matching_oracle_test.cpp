// The indexed matching against the rules written out literally: every reference service against
// every target service, in list order, the service ID rule for all first, then the name rule.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>

#include "matching/service_matching.h"
#include "support/random_database.h"

namespace {

namespace literal {

// The parts of a service's reception that the two rules compare.
struct Where {
  std::uint16_t position;
  unsigned orientation;
  unsigned polarity;
  std::uint32_t frequency;
};

// A service has no place when its transponder index is at or past TransponderCount, when the
// satellite index is at or past the table's capacity, or when that satellite slot is not in use.
std::optional<Where> Reception(const ChannelDatabase& db, const TService& s) {
  if (s.TpIndex() >= db.TransponderCount) return std::nullopt;
  const TTransponder& t = db.Transponders[s.TpIndex()];
  if (t.SatIndex() >= kSatelliteCapacity) return std::nullopt;
  const TSatellite& sat = db.Config.Satellites[t.SatIndex()];
  if (!sat.InUse()) return std::nullopt;
  return Where{sat.Position(), sat.Orientation(), t.Polarity(), t.Frequency()};
}

// Only trailing blanks are stripped; leading blanks and letter case stay significant.
std::string Name(const TService& s) {
  std::string name = s.Name();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// Both services need a place. The rule then requires the same position, orientation and polarity,
// frequencies at most 3000 apart either way, the same service ID and the same radio flag.
bool ById(const ChannelDatabase& a, const TService& x, const ChannelDatabase& b,
          const TService& y) {
  const auto p = Reception(a, x);
  const auto q = Reception(b, y);
  if (!p || !q) return false;
  // Subtracting in 64 bits keeps the difference signed, so 1000 minus 3000 gives -2000 instead of
  // wrapping around as unsigned 32-bit values would.
  const std::int64_t apart = std::int64_t{p->frequency} - std::int64_t{q->frequency};
  return p->position == q->position && p->orientation == q->orientation &&
         p->polarity == q->polarity && apart >= -3000 && apart <= 3000 &&
         x.ServiceId() == y.ServiceId() && x.IsRadio() == y.IsRadio();
}

// Needs the same kind and equal, non-empty trimmed names. If either service has no place, the name
// alone decides; otherwise only position and orientation must agree, and polarity and frequency
// are ignored.
bool ByName(const ChannelDatabase& a, const TService& x, const ChannelDatabase& b,
            const TService& y) {
  if (x.IsRadio() != y.IsRadio() || Name(x).empty() || Name(x) != Name(y)) return false;
  const auto p = Reception(a, x);
  const auto q = Reception(b, y);
  return !p || !q || (p->position == q->position && p->orientation == q->orientation);
}

// Applies the ID rule to every reference service first, then the name rule to those still without
// a partner. Each reference service takes the first target not yet taken, in list order, and
// unpaired entries stay -1.
std::vector<int> Match(const ChannelDatabase& a, const ChannelDatabase& b) {
  std::vector<int> partner(a.ServiceCount, -1);
  std::vector<bool> taken(b.ServiceCount, false);
  for (auto rule : {ById, ByName}) {
    for (int i = 0; i < a.ServiceCount; ++i) {
      // Checking partner[i] here stops the scan at the first hit and skips, in the name pass,
      // services already paired by ID.
      for (int j = 0; j < b.ServiceCount && partner[i] < 0; ++j) {
        if (!taken[j] && rule(a, a.Services[i], b, b.Services[j])) {
          partner[i] = j;
          taken[j] = true;
        }
      }
    }
  }
  return partner;
}

}  // namespace literal

// A later version of db as a rescan and an editor might leave it: services shuffled, and some
// frequencies, polarities, positions, sides, IDs, kinds and names changed or padded with blanks.
void Rework(ChannelDatabase& db, std::mt19937& rng) {
  // oneIn(n) is true with a chance of one in n, and between draws inclusively from low to high.
  const auto oneIn = [&](int n) { return std::uniform_int_distribution<int>(1, n)(rng) == 1; };
  const auto between = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
  };
  // The small ranges make many satellites share a position and side, so places often coincide.
  for (TSatellite& s : db.Config.Satellites) {
    s.SetPosition(static_cast<std::uint16_t>(between(0, 3)));
    s.SetOrientation(static_cast<unsigned>(between(1, 2)));
  }
  for (int t = 0; t < db.TransponderCount; ++t) {
    TTransponder& tp = db.Transponders[t];
    // Frequencies fall on nine 1 MHz steps, each shifted by up to 20 either way, so pairs land on
    // both sides of the 3000 window: for example, 10703020 and 10699980 differ by 3040 and fail.
    tp.SetFrequency(static_cast<std::uint32_t>(10700000 + 1000 * between(0, 8) + between(-20, 20)));
    if (oneIn(4)) tp.SetPolarity(tp.Polarity() ^ 1u);
  }
  // Only the used prefix of Services is shuffled, so the service count stays the same.
  std::shuffle(db.Services.begin(), db.Services.begin() + db.ServiceCount, rng);
  for (int i = 0; i < db.ServiceCount; ++i) {
    TService& s = db.Services[i];
    // IDs drawn from 0 to 5 make many services share an ID, which tests how ties are broken by
    // list order.
    if (oneIn(3)) s.SetServiceId(static_cast<std::uint16_t>(between(0, 5)));
    if (oneIn(8)) s.SetServiceType(static_cast<std::uint8_t>(between(0, 3)));
    if (oneIn(5))
      s.SetName(s.Name().substr(0, 20) + std::string(static_cast<std::size_t>(between(0, 2)), ' '));
    if (oneIn(5)) s.SetName(std::string(1, static_cast<char>('a' + between(0, 2))));
    // Indexes up to TransponderCount + 2 can point past the table, which leaves the service with
    // no place.
    if (oneIn(10)) s.SetTpIndex(static_cast<std::uint16_t>(between(0, db.TransponderCount + 2)));
  }
}

TEST(ServiceMatchingOracle, AgreesWithTheLiteralRulesOnRandomLists) {
  // A fixed seed makes every round reproducible, and each failure names its round.
  std::mt19937 rng(13);
  auto reference = std::make_unique<ChannelDatabase>();
  auto target = std::make_unique<ChannelDatabase>();
  for (int round = 0; round < 60; ++round) {
    const RandomShape shape = RandomShapeWithin(
        rng,
        {.satellites = 6, .transponders = 12, .services = 150, .providers = 3, .languages = 3});
    FillRandomDatabase(*reference, rng, shape);
    // The reference is reworked, copied and then reworked again, so the two lists share much but
    // still differ.
    Rework(*reference, rng);
    *target = *reference;
    Rework(*target, rng);
    const ServiceMatching m = MatchServices(*reference, *target);
    // The indexed result must equal the literal one for every reference service, including which
    // ones stay unpaired.
    ASSERT_EQ(m.pairs.secondOf, literal::Match(*reference, *target)) << "round " << round;
    // firstOf must be the exact inverse of secondOf: each paired target points back to the
    // reference service that points to it.
    for (int t = 0; t < target->ServiceCount; ++t) {
      const int r = m.pairs.firstOf[t];
      ASSERT_TRUE(r == kNoSlot || m.pairs.secondOf[r] == t) << "round " << round;
    }
  }
}

}  // namespace
