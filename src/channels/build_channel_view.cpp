/*
 * Fills a ChannelView from the service list. CollectBaseList walks the services of the chosen kind
 * in slot order and records every satellite it sees; for services on the chosen satellite, it
 * records their slots and collects provider, language and CA-system choices. BuildChannelView then
 * keeps that order, sorts it by name, or, for every other sort mode, drops the entries that fail
 * Keeps. Used entries always come first, count marks where they end, and the remaining entries
 * hold kFreeViewEntry.
 */
#include "channels/build_channel_view.h"

#include <algorithm>
#include <optional>
#include <span>

#include "channels/channel_name_order.h"
#include "channels/choice_collector.h"
#include "channels/service_satellite.h"

namespace {

class ChoiceCollectors {
 public:
  explicit ChoiceCollectors(ChannelView& view)
      : satellites_(view.SatelliteChoices),
        caSystems_(view.CaSystemChoices),
        providers_(view.ProviderChoices),
        languages_(view.LanguageChoices) {}

  void CollectSatellite(std::optional<std::uint8_t> satellite) {
    if (satellite) satellites_.Collect(*satellite);
  }
  void CollectProviderLanguageAndCaSystems(const TService& service) {
    providers_.Collect(ProviderChoice(service));
    languages_.Collect(LanguageChoice(service));
    for (int i = 0; i < TService::kCaSystemCount; ++i) {
      // A CA-system code of 0 is not collected, so empty CA slots add no choice.
      if (const std::uint8_t code = service.CaSystem(i); code != 0) caSystems_.Collect(code);
    }
  }

 private:
  ChoiceCollector<decltype(ChannelView::SatelliteChoices)> satellites_;
  ChoiceCollector<decltype(ChannelView::CaSystemChoices)> caSystems_;
  ChoiceCollector<decltype(ChannelView::ProviderChoices)> providers_;
  ChoiceCollector<decltype(ChannelView::LanguageChoices)> languages_;
};

// Radio takes type 2 only; TV takes every other type, as the receiver does.
bool IsOfKind(const TService& service, std::uint8_t kind) {
  return service.IsRadio() == (kind == ChannelFilter::kRadio);
}

void CollectBaseList(const ChannelDatabase& db, const ChannelFilter& filter, ChannelView& view) {
  ChoiceCollectors collectors(view);
  // ServiceCount is clamped to the capacity, so a damaged count cannot index past the services
  // array.
  const int services = std::min<int>(db.ServiceCount, kServiceCapacity);
  for (int slot = 0; slot < services; ++slot) {
    const TService& service = db.Services[static_cast<std::size_t>(slot)];
    if (!IsOfKind(service, filter.kind)) continue;
    const std::optional<std::uint8_t> satellite = ServiceSatellite(db, service);
    collectors.CollectSatellite(satellite);
    // The satellite was collected before this test, so the satellite choice list is not narrowed
    // by the chosen satellite.
    if (filter.satelliteChosen && satellite != filter.satellite) continue;
    collectors.CollectProviderLanguageAndCaSystems(service);
    view.entries[view.count++] = slot;
  }
}

bool CarriesCaSystem(const TService& service, std::uint8_t code) {
  for (int i = 0; i < TService::kCaSystemCount; ++i) {
    if (service.CaSystem(i) == code) return true;
  }
  return false;
}

// Whether the service stays in a view sorted by mode; every mode that does not filter keeps all.
bool Keeps(const TService& service, ChannelSortMode mode, const ChoiceText& choice) {
  switch (mode) {
    case ChannelSortMode::FreeToAirOnly:
      return !service.Scrambled();
    case ChannelSortMode::ScrambledOnly:
      return service.Scrambled();
    case ChannelSortMode::ByCaSystem:
      // With a CA-system choice, the choice's first byte is the code looked for; only scrambled
      // services pass, even when no choice is made.
      return service.Scrambled() &&
             (choice.Empty() ||
              CarriesCaSystem(service, static_cast<std::uint8_t>(choice.View().front())));
    case ChannelSortMode::ByProvider:
      return choice.Empty() || ProviderChoice(service) == ProviderText(choice.View());
    case ChannelSortMode::ByLanguage:
      // Language texts agree over at most their first three bytes.
      return choice.Empty() || LanguageChoice(service) == LanguageText(choice.View());
    default:
      return true;
  }
}

// One stable pass: the kept entries close up in their order and the freed tail becomes free. A
// removal that moved the whole tail each time would be quadratic on a full list.
void KeepOnly(const ChannelDatabase& db, const ChannelFilter& filter, ChannelView& view) {
  const auto used = view.entries.begin() + view.count;
  // remove_if keeps the kept entries in their order: entries 3, 5, 7 with 5 dropped become 3, 7,
  // and the third slot is then refilled with kFreeViewEntry.
  const auto kept = std::remove_if(view.entries.begin(), used, [&](std::int32_t slot) {
    return !Keeps(db.Services[static_cast<std::size_t>(slot)], filter.sortMode,
                  filter.additionalChoice);
  });
  std::fill(kept, used, kFreeViewEntry);
  view.count = static_cast<std::uint16_t>(kept - view.entries.begin());
}

}  // namespace

void BuildChannelView(const ChannelDatabase& db, const ChannelFilter& filter, ChannelView& view) {
  view.entries.fill(kFreeViewEntry);
  view.count = 0;
  CollectBaseList(db, filter, view);

  // The span covers only the used entries, so sorting never moves free slots into the list.
  const std::span<std::int32_t> used(view.entries.data(), view.count);
  switch (filter.sortMode) {
    case ChannelSortMode::ListOrder:
      break;
    case ChannelSortMode::NameAscending:
      SortByName(db, used, NameDirection::Ascending);
      break;
    case ChannelSortMode::NameDescending:
      SortByName(db, used, NameDirection::Descending);
      break;
    default:
      KeepOnly(db, filter, view);
      break;
  }
  // naturalOrder holds only when entries are in plain slot order and not narrowed by satellite;
  // filtering by kind alone still counts as natural.
  view.naturalOrder = filter.sortMode == ChannelSortMode::ListOrder && !filter.satelliteChosen;
}
