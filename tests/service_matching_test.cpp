/*
 * Tests MatchServices, which pairs reference services with target services and reports
 * pairs.secondOf per reference service, pairs.firstOf per target service, ruleOf per reference
 * service and a Count per rule. Lists are built from ServiceShape values, which are defaults with
 * a few fields overridden. Parameterized cases pit one reference service against one target
 * service and check whether the ID rule, the name rule or neither pairs them. The named tests
 * check list-order tie-breaking, that ID pairing runs before name pairing, empty lists, and a
 * 5000-service rescan.
 */
#include "matching/service_matching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scanned_list.h"
#include "support/service_list.h"

namespace {

using Rule = MatchRule;

// The rules for one reference service against one target service.
struct PairCase {
  const char* name;
  ServiceShape reference;
  ServiceShape target;
  Rule expected;
};

class MatchOnePair : public ::testing::TestWithParam<PairCase> {};

// With one service on each side, both index vectors must hold 0 when a rule applies and kNoSlot
// when none does.
TEST_P(MatchOnePair, MatchesByTheExpectedRuleOrNotAtAll) {
  const PairCase& c = GetParam();
  const ServiceMatching m = MatchServices(*ServiceList({c.reference}), *ServiceList({c.target}));
  EXPECT_EQ(m.ruleOf[0], c.expected);
  EXPECT_EQ(m.pairs.secondOf[0], c.expected == Rule::None ? kNoSlot : 0);
  EXPECT_EQ(m.pairs.firstOf[0], c.expected == Rule::None ? kNoSlot : 0);
}

// Frequencies are in kHz, so a MHz is 1000 of them.
constexpr std::uint32_t kMHz = 1000;
constexpr std::uint32_t kF = 11000000;
const ServiceShape kNova{};
// Differs from the default shape in both name and service ID, so neither rule can pair it with a
// default service.
const ServiceShape kOther{.name = "Lumen", .serviceId = 200};

// Returns a copy of the shape with only its frequency replaced.
ServiceShape With(ServiceShape s, std::uint32_t frequencyKhz) {
  s.frequencyKhz = frequencyKhz;
  return s;
}

// Frequencies exactly 3 MHz apart still pair by ID, while one kHz more fails, and falls back to
// the name rule if the names agree. 1000 against 0 pairs by ID, so the gap is taken without
// unsigned wraparound. Only type 2 counts as radio, and names are compared byte for byte after
// trailing blanks are stripped. A service with no transponder, an unused satellite slot or a
// satellite index past the table never pairs by ID, but by name it pairs whatever the other
// service's place.
INSTANTIATE_TEST_SUITE_P(
    ServiceMatching, MatchOnePair,
    ::testing::Values(
        PairCase{"SameEverything", kNova, kNova, Rule::ServiceId},
        PairCase{"IdThreeMHzHigher", kNova, With({.name = "Lumen"}, kF + 3 * kMHz),
                 Rule::ServiceId},
        PairCase{"IdThreeMHzLower", kNova, With({.name = "Lumen"}, kF - 3 * kMHz), Rule::ServiceId},
        PairCase{"IdOneKHzTooFar", kNova, With({.name = "Lumen"}, kF + 3 * kMHz + 1), Rule::None},
        PairCase{"IdOneKHzTooFarButSameName", kNova, With(kNova, kF - 3 * kMHz - 1), Rule::Name},
        PairCase{"IdNearFrequencyZero", With(kNova, 1000), With({.name = "Lumen"}, 0),
                 Rule::ServiceId},
        PairCase{"OtherPolarity", kNova, {.name = "Lumen", .polarity = 1}, Rule::None},
        PairCase{"OtherPolaritySameName", kNova, {.polarity = 1}, Rule::Name},
        PairCase{"OtherServiceIdSameName", kNova, {.serviceId = 101}, Rule::Name},
        PairCase{"RadioAgainstTv", kNova, {.type = kServiceRadio}, Rule::None},
        // Every type but 2 is TV.
        PairCase{"TypesZeroAndThreeAreTv",
                 {.name = "A", .type = 0},
                 {.name = "B", .type = 3},
                 Rule::ServiceId},
        PairCase{"SamePositionOtherSide", kNova, {.orientation = kOrientationWest}, Rule::None},
        PairCase{"OtherPosition", kNova, {.position = 130}, Rule::None},
        PairCase{"TrailingBlanksIgnored",
                 {.name = "Nova  "},
                 {.name = "Nova", .serviceId = 7},
                 Rule::Name},
        PairCase{
            "LeadingBlankCounts", {.name = " Nova"}, {.name = "Nova", .serviceId = 7}, Rule::None},
        PairCase{
            "LetterCaseCounts", {.name = "NOVA"}, {.name = "Nova", .serviceId = 7}, Rule::None},
        PairCase{"EightBitBytesCompared",
                 {.name = "T\xE9l\xE9"},
                 {.name = "T\xE9l\xE9", .serviceId = 7},
                 Rule::Name},
        PairCase{"EmptyNamesNameNothing", {.name = ""}, {.name = "", .serviceId = 7}, Rule::None},
        PairCase{
            "BlankNamesNameNothing", {.name = "  "}, {.name = " ", .serviceId = 7}, Rule::None},
        // Without a satellite a service has no place: kind and name decide, wherever the other is.
        PairCase{"ReferenceWithoutTransponder",
                 {.link = Link::NoTransponder},
                 {.position = 130},
                 Rule::Name},
        PairCase{"TargetWithoutTransponder",
                 {.serviceId = 7},
                 {.link = Link::NoTransponder},
                 Rule::Name},
        PairCase{"NeitherHasATransponder",
                 {.link = Link::NoTransponder},
                 {.link = Link::NoTransponder},
                 Rule::Name},
        PairCase{"WithoutTransponderOtherKind",
                 {.link = Link::NoTransponder},
                 {.type = kServiceRadio},
                 Rule::None},
        PairCase{"WithoutTransponderOtherName", {.link = Link::NoTransponder}, kOther, Rule::None},
        PairCase{"SatelliteSlotNotInUseIsNoSatellite",
                 {.link = Link::EmptySatelliteSlot},
                 {.serviceId = 7, .position = 130},
                 Rule::Name},
        PairCase{"SatellitePastTheTableIsNoSatellite",
                 {.link = Link::PastSatelliteTable},
                 {.serviceId = 7, .position = 130},
                 Rule::Name},
        PairCase{"NoSatelliteNeverMatchesById",
                 {.link = Link::PastSatelliteTable},
                 {.name = "Lumen", .link = Link::PastSatelliteTable},
                 Rule::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServiceMatching, TwoServicesWithOneServiceIdOnATransponderPairInListOrder) {
  // Names play no part once the IDs match: the first takes the first.
  const auto reference = ServiceList({{.name = "A"}, {.name = "B"}});
  const auto target = ServiceList({{.name = "B"}, {.name = "A"}});
  // Moving the second service onto transponder 0 gives both reference services the same place and
  // ID; with the targets set up the same way, list order alone decides.
  reference->Services[1].SetTpIndex(0);
  target->Services[1].SetTpIndex(0);
  const ServiceMatching m = MatchServices(*reference, *target);
  EXPECT_EQ(m.pairs.secondOf, (std::vector<int>{0, 1}));
  EXPECT_EQ(m.Count(Rule::ServiceId), 2);
}

TEST(ServiceMatching, TheFirstReferenceServiceTakesTheFirstTargetService) {
  // The IDs all differ but the services share the default name, so they pair by name in list order
  // and the third reference service is left over.
  const auto reference = ServiceList({{.serviceId = 1}, {.serviceId = 2}, {.serviceId = 3}});
  const auto target = ServiceList({{.serviceId = 4}, {.serviceId = 5}});
  const ServiceMatching m = MatchServices(*reference, *target);
  EXPECT_EQ(m.pairs.secondOf, (std::vector<int>{0, 1, kNoSlot}));
  EXPECT_EQ(m.pairs.firstOf, (std::vector<int>{0, 1}));
}

TEST(ServiceMatching, NoServiceLosesItsServiceIdPartnerToAnotherServicesName) {
  // "Nova" (ID 1) finds no ID partner; taken in list order by either rule it would grab the
  // target's "Nova" (ID 2), the only partner "Nova HD" (ID 2) has. Its ID goes first.
  const auto reference = ServiceList({{.name = "Nova", .serviceId = 1},
                                      {.name = "Nova HD", .serviceId = 2},
                                      {.name = "Lumen", .serviceId = 3}});
  const auto target = ServiceList({{.name = "Nova", .serviceId = 2},
                                   {.name = "Nova", .serviceId = 9},
                                   {.name = "Lumen", .serviceId = 3}});
  const ServiceMatching m = MatchServices(*reference, *target);
  // The ID pass pairs reference 1 with target 0 and reference 2 with target 2; the name pass then
  // gives reference 0 the only Nova left, target 1.
  EXPECT_EQ(m.pairs.secondOf, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(m.ruleOf, (std::vector<Rule>{Rule::Name, Rule::ServiceId, Rule::ServiceId}));
}

TEST(ServiceMatching, APlaceOrNoneIsPreferredOnlyByListOrder) {
  // The reference's "Nova" at 19.2 E may take the target's "Nova" without a transponder or the
  // one at 19.2 E, whichever comes first; the one at 13.0 E never.
  const auto reference = ServiceList({{.serviceId = 1}, {.serviceId = 2}});
  const auto target = ServiceList({{.serviceId = 7, .position = 130},
                                   {.serviceId = 8, .link = Link::NoTransponder},
                                   {.serviceId = 9}});
  const ServiceMatching m = MatchServices(*reference, *target);
  // No IDs match, so the name rule decides: reference 0 skips target 0 at 13.0 E and takes target
  // 1, which has no place; reference 1 then takes target 2.
  EXPECT_EQ(m.pairs.secondOf, (std::vector<int>{1, 2}));
}

TEST(ServiceMatching, AnEmptyListMatchesNothing) {
  const auto empty = ServiceList({});
  const auto list = ServiceList({kNova, kOther});
  // Each index vector is sized by its own side, so the non-empty list gets all kNoSlot and the
  // empty one gets no entries.
  EXPECT_EQ(MatchServices(*empty, *list).pairs.firstOf, (std::vector<int>{kNoSlot, kNoSlot}));
  EXPECT_EQ(MatchServices(*list, *empty).pairs.secondOf, (std::vector<int>{kNoSlot, kNoSlot}));
}

TEST(ServiceMatching, AFullRescanMatchesEveryServiceBackByItsId) {
  // 5000 services whose IDs repeat on every transponder: only place, polarity and frequency
  // (moved by 1 to 3 MHz) tell them apart.
  const auto reference = MakeScannedList(
      {.satellites = 20, .transpondersPerSatellite = 50, .servicesPerTransponder = 5});
  const auto rescan = Rescan(*reference, {});
  const ServiceMatching m = MatchServices(*reference, *rescan);
  ASSERT_EQ(m.Count(Rule::ServiceId), 5000);
  for (int r = 0; r < reference->ServiceCount; ++r) {
    // Each pair must land on the rescanned service that carries the same name.
    ASSERT_EQ(rescan->Services[m.pairs.secondOf[r]].Name(), reference->Services[r].Name()) << r;
  }
}

}  // namespace
