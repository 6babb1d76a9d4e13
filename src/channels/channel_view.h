#pragma once

// What the channel page lists: service slots in the order shown, and the values its filter boxes
// offer. Rebuilt from the database and the filter on every refresh; nothing in it outlives one.

#include <array>
#include <cstdint>

#include "channels/choice_keys.h"
#include "channels/choice_list.h"
#include "database/channel_database.h"

constexpr std::int32_t kFreeViewEntry = -1;

struct ChannelView {
  // Slots 0 .. count - 1 hold service slots, every later one kFreeViewEntry.
  std::array<std::int32_t, kServiceCapacity> entries = AllFree();
  std::uint16_t count = 0;
  // Every service of the kind in list order: only then may rows be dragged or a service inserted.
  bool naturalOrder = false;
  // True while the grid's rows match the view; the grid filling owns it.
  bool gridFilled = false;

  ChoiceList<std::uint8_t, 80> SatelliteChoices;
  ChoiceList<std::uint8_t, 50> CaSystemChoices;  // never 0
  ChoiceList<ProviderText, 500> ProviderChoices;
  ChoiceList<LanguageText, 500> LanguageChoices;

  static constexpr std::array<std::int32_t, kServiceCapacity> AllFree() {
    std::array<std::int32_t, kServiceCapacity> free{};
    free.fill(kFreeViewEntry);
    return free;
  }
};

// Takes out the entry at position p: the later slots move one place toward the front and the last
// slot becomes free. A position outside the view's slots changes nothing.
void RemoveFromView(ChannelView& view, int p);
