// The shipped rebuild of the channel view against the rebuild in its literal form, over many
// random databases. The literal form searches every choice list once per service and removes
// filtered entries one at a time, moving the whole tail of the view each time: quadratic on a full
// list, so it lives here only, as the yardstick.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "channels/build_channel_view.h"
#include "support/random_database.h"

namespace {

namespace literal {

// Only ASCII letters count; the cast keeps bytes of 128 and above from comparing as negative.
bool IsLetter(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// The SatIndex of the service's transponder, where both exist.
std::optional<std::uint8_t> SatelliteOf(const ChannelDatabase& db, const TService& service) {
  // 0xFFFF marks a service without a transponder; an index at or past TransponderCount, or a
  // satellite index of 80 or more, also gives no satellite.
  const int tp = service.TpIndex();
  if (tp == 0xFFFF || tp >= db.TransponderCount) return std::nullopt;
  const int sat = db.Transponders[static_cast<std::size_t>(tp)].SatIndex();
  if (sat >= 80) return std::nullopt;
  return static_cast<std::uint8_t>(sat);
}

// Appended unless the same value is already listed or the list is full.
template <typename T, std::size_t N>
void Collect(ChoiceList<T, N>& list, const T& value) {
  // Linear search for each value; once count reaches N, further new values are dropped, so the
  // list holds the first N distinct values met.
  for (int i = 0; i < list.count; ++i) {
    if (list.entries[static_cast<std::size_t>(i)] == value) return;
  }
  if (list.count < N) list.entries[list.count++] = value;
}

std::string ProviderOf(const TService& service) {
  // Only the first 20 characters count, so providers that differ later share one entry; an empty
  // name or one starting with a non-letter is filed as "Others".
  const std::string provider = service.Provider().substr(0, 20);
  return !provider.empty() && IsLetter(provider[0]) ? provider : "Others";
}

std::string LanguageOf(const TService& service) {
  // Three characters decide the language, kept in their case; an empty language or one starting
  // with a non-letter becomes "aud".
  const std::string language = service.Language().substr(0, 3);
  return !language.empty() && IsLetter(language[0]) ? language : "aud";
}

void CollectProviderLanguageAndCaSystems(const TService& service, ChannelView& view) {
  Collect(view.ProviderChoices, ProviderText(ProviderOf(service)));
  Collect(view.LanguageChoices, LanguageText(LanguageOf(service)));
  // All four CA slots are scanned, and zero codes are never listed.
  for (int i = 0; i < 4; ++i) {
    if (service.CaSystem(i) != 0) Collect(view.CaSystemChoices, service.CaSystem(i));
  }
}

void CollectSatellite(std::optional<std::uint8_t> satellite, ChannelView& view) {
  if (satellite) Collect(view.SatelliteChoices, *satellite);
}

// Upper-cases ASCII letters only, so name order ignores their case while every other byte compares
// unchanged.
std::string NameKey(const TService& service) {
  std::string key = service.Name();
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

bool NameBefore(const TService& a, const TService& b) {
  const std::string ka = NameKey(a);
  const std::string kb = NameKey(b);
  // Bytes compare unsigned, so characters of 128 and above sort after all of ASCII.
  return std::lexicographical_compare(
      ka.begin(), ka.end(), kb.begin(), kb.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

// Walks the view from position 0: a failing entry is removed and its position examined again.
void RemoveEvery(ChannelView& view, const ChannelDatabase& db,
                 const std::function<bool(const TService&)>& fails) {
  // The walk ends at the first -1 slot or at 5000, relying on slots past the view's count holding
  // -1. After a removal p stays put, because the next entry has moved into position p.
  int p = 0;
  while (p < 5000 && view.entries[static_cast<std::size_t>(p)] != -1) {
    if (fails(db.Services[static_cast<std::size_t>(view.entries[static_cast<std::size_t>(p)])])) {
      RemoveFromView(view, p);
    } else {
      ++p;
    }
  }
}

void Build(const ChannelDatabase& db, const ChannelFilter& filter, ChannelView& view) {
  // Starts from a fresh view each time, so nothing from the previous filter survives.
  view = ChannelView{};
  int used = 0;
  for (int i = 0; i < db.ServiceCount; ++i) {
    const TService& service = db.Services[static_cast<std::size_t>(i)];
    const bool radio = service.ServiceType() == 2;
    // Kind 2 selects radio services (type 2); any other kind selects every non-radio service.
    if (radio != (filter.kind == 2)) continue;
    const std::optional<std::uint8_t> satellite = SatelliteOf(db, service);
    // Without a chosen satellite, every service of the kind feeds all lists and the entries. With
    // one, the satellite list still collects from every service of the kind, while the other lists
    // and the entries only take services on that satellite.
    if (!filter.satelliteChosen) {
      CollectProviderLanguageAndCaSystems(service, view);
      CollectSatellite(satellite, view);
      view.entries[static_cast<std::size_t>(used++)] = i;
    } else {
      CollectSatellite(satellite, view);
      if (satellite && *satellite == filter.satellite) {
        CollectProviderLanguageAndCaSystems(service, view);
        view.entries[static_cast<std::size_t>(used++)] = i;
      }
    }
  }
  view.count = static_cast<std::uint16_t>(used);

  const auto byName = [&](std::int32_t a, std::int32_t b) {
    return NameBefore(db.Services[static_cast<std::size_t>(a)],
                      db.Services[static_cast<std::size_t>(b)]);
  };
  const std::string choice(filter.additionalChoice.View());
  // Cases 1 and 2 sort by name, stably, so equal names keep list order. Case 3 drops scrambled
  // services, and 4 and 5 drop free ones, ByCaSystem then keeping only carriers of the chosen
  // code. Cases 6 and 7 keep the chosen provider or language, and mode 0 leaves list order.
  switch (static_cast<int>(filter.sortMode)) {
    case 1:
      std::stable_sort(view.entries.begin(), view.entries.begin() + used, byName);
      break;
    case 2:
      std::stable_sort(view.entries.begin(), view.entries.begin() + used,
                       [&](std::int32_t a, std::int32_t b) { return byName(b, a); });
      break;
    case 3:
      RemoveEvery(view, db, [](const TService& s) { return s.Scrambled(); });
      break;
    case 5:
    case 4:
      RemoveEvery(view, db, [](const TService& s) { return !s.Scrambled(); });
      if (filter.sortMode == ChannelSortMode::ByCaSystem && !choice.empty()) {
        // The chosen CA code is the first byte of the choice text.
        const std::uint8_t code = static_cast<std::uint8_t>(choice[0]);
        RemoveEvery(view, db, [code](const TService& s) {
          return s.CaSystem(0) != code && s.CaSystem(1) != code && s.CaSystem(2) != code &&
                 s.CaSystem(3) != code;
        });
      }
      break;
    case 6:
      if (!choice.empty()) {
        RemoveEvery(view, db, [&](const TService& s) { return ProviderOf(s) != choice; });
      }
      break;
    case 7:
      if (!choice.empty()) {
        RemoveEvery(view, db, [&](const TService& s) {
          // strncmp over three characters matches LanguageOf's three-character cut and is
          // case-sensitive.
          return std::strncmp(LanguageOf(s).c_str(), choice.c_str(), 3) != 0;
        });
      }
      break;
  }
  // Only list order over all satellites counts as natural.
  view.naturalOrder = filter.sortMode == ChannelSortMode::ListOrder && !filter.satelliteChosen;
}

}  // namespace literal

// Turns a choice list's listed entries into plain strings, and Codes below into ints, so a
// mismatch prints readable values.
template <typename T, std::size_t N>
std::vector<std::string> Texts(const ChoiceList<T, N>& list) {
  std::vector<std::string> texts;
  for (const T& text : list.Listed()) texts.emplace_back(text.View());
  return texts;
}

template <std::size_t N>
std::vector<int> Codes(const ChoiceList<std::uint8_t, N>& list) {
  return {list.Listed().begin(), list.Listed().end()};
}

void ExpectSameView(const ChannelView& shipped, const ChannelView& oracle) {
  EXPECT_EQ(shipped.count, oracle.count);
  // Compares the whole entries array, slots past count included, so both builds must leave an
  // identical tail.
  EXPECT_TRUE(shipped.entries == oracle.entries);
  EXPECT_EQ(shipped.naturalOrder, oracle.naturalOrder);
  EXPECT_EQ(Codes(shipped.SatelliteChoices), Codes(oracle.SatelliteChoices));
  EXPECT_EQ(Codes(shipped.CaSystemChoices), Codes(oracle.CaSystemChoices));
  EXPECT_EQ(Texts(shipped.ProviderChoices), Texts(oracle.ProviderChoices));
  EXPECT_EQ(Texts(shipped.LanguageChoices), Texts(oracle.LanguageChoices));
}

// The additional choices worth trying in a mode: all, a few listed values, one nobody carries.
std::vector<ChoiceText> ChoicesFor(ChannelSortMode mode, const ChannelView& view,
                                   std::mt19937& rng) {
  // An empty choice applies no additional filter in the build.
  std::vector<ChoiceText> choices = {ChoiceText{}};
  const auto pick = [&](std::size_t count) {
    // Callers check count is nonzero first, since count - 1 would otherwise wrap.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng);
  };
  // Three random picks, possibly repeating, drawn from what the oracle listed for this mode and
  // satellite.
  for (int n = 0; n < 3; ++n) {
    if (mode == ChannelSortMode::ByCaSystem && view.CaSystemChoices.count > 0) {
      choices.push_back(
          CaSystemChoiceText(view.CaSystemChoices.entries[pick(view.CaSystemChoices.count)]));
    } else if (mode == ChannelSortMode::ByProvider && view.ProviderChoices.count > 0) {
      choices.emplace_back(view.ProviderChoices.entries[pick(view.ProviderChoices.count)].View());
    } else if (mode == ChannelSortMode::ByLanguage && view.LanguageChoices.count > 0) {
      choices.emplace_back(view.LanguageChoices.entries[pick(view.LanguageChoices.count)].View());
    }
  }
  // Code 0 is never collected, so this choice names no listed code.
  if (mode == ChannelSortMode::ByCaSystem) choices.push_back(CaSystemChoiceText(0));
  // Modes from ByProvider on also try a text that no listed entry holds.
  if (mode >= ChannelSortMode::ByProvider) choices.emplace_back("no such text");
  return choices;
}

ChannelFilter Filter(std::uint8_t kind, std::optional<std::uint8_t> satellite,
                     ChannelSortMode mode) {
  ChannelFilter filter;
  filter.kind = kind;
  filter.satelliteChosen = satellite.has_value();
  filter.satellite = satellite.value_or(kNoSatellite);
  filter.sortMode = mode;
  return filter;
}

// Every kind, satellite and mode, with several additional choices, against the literal form.
void CompareEveryFilter(const ChannelDatabase& db, std::mt19937& rng) {
  // Both views are heap-allocated because each one is large.
  auto shipped = std::make_unique<ChannelView>();
  auto oracle = std::make_unique<ChannelView>();
  for (const std::uint8_t kind : {ChannelFilter::kTv, ChannelFilter::kRadio}) {
    // A first unfiltered build supplies the satellites worth choosing.
    literal::Build(db, Filter(kind, std::nullopt, ChannelSortMode::ListOrder), *oracle);
    // Slots 80 and up, which some transponders of a file name, never match a chosen satellite.
    std::vector<std::optional<std::uint8_t>> satellites = {std::nullopt, std::uint8_t{80},
                                                           kNoSatellite};
    for (const std::uint8_t s : oracle->SatelliteChoices.Listed()) {
      // At most three listed satellites join the no-satellite, 80 and kNoSatellite entries.
      if (satellites.size() < 6) satellites.emplace_back(s);
    }
    for (const auto& satellite : satellites) {
      for (int mode = 0; mode < 8; ++mode) {
        ChannelFilter filter = Filter(kind, satellite, static_cast<ChannelSortMode>(mode));
        // Built before the choices are drawn, so they come from the lists as filtered by this
        // satellite and mode.
        literal::Build(db, filter, *oracle);
        for (const ChoiceText& choice : ChoicesFor(filter.sortMode, *oracle, rng)) {
          filter.additionalChoice = choice;
          SCOPED_TRACE(testing::Message() << "kind " << int{kind} << ", satellite "
                                          << (satellite ? int{*satellite} : -1) << ", mode " << mode
                                          << ", choice \"" << choice.View() << "\"");
          literal::Build(db, filter, *oracle);
          BuildChannelView(db, filter, *shipped);
          ExpectSameView(*shipped, *oracle);
          // Stops at the first mismatch so one fault does not flood the output.
          if (testing::Test::HasFailure()) return;
        }
      }
    }
  }
}

TEST(ChannelViewAgainstLiteralForm, SmallRandomDatabases) {
  // A fixed seed makes every round reproducible.
  std::mt19937 rng(20240611);
  auto db = std::make_unique<ChannelDatabase>();
  // Each round refills the same database with a random shape within these bounds; the loop ends
  // early once a failure is recorded.
  for (int round = 0; round < 150 && !HasFailure(); ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    FillRandomDatabase(*db, rng,
                       RandomShapeWithin(rng, {.satellites = 12,
                                               .transponders = 40,
                                               .services = 120,
                                               .providers = 25,
                                               .languages = 14}));
    CompareEveryFilter(*db, rng);
  }
}

// A full list, where every choice list overflows its capacity.
TEST(ChannelViewAgainstLiteralForm, FullRandomDatabase) {
  std::mt19937 rng(77);
  auto db = std::make_unique<ChannelDatabase>();
  FillRandomDatabase(*db, rng,
                     {.satellites = 80,
                      .transponders = 3500,
                      .services = 5000,
                      .providers = 1200,
                      .languages = 1200});
  auto view = std::make_unique<ChannelView>();
  // The default filter's build fills the lists to 80, 50, 500 and 500 entries, which the checks
  // below take as each list's capacity.
  BuildChannelView(*db, ChannelFilter{}, *view);
  EXPECT_EQ(view->SatelliteChoices.count, 80);
  EXPECT_EQ(view->CaSystemChoices.count, 50);
  EXPECT_EQ(view->ProviderChoices.count, 500);
  EXPECT_EQ(view->LanguageChoices.count, 500);
  CompareEveryFilter(*db, rng);
}

}  // namespace
