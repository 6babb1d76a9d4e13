/*
 * Removes one entry from a channel view, shifting later slots forward and freeing the last one.
 */
#include "channels/channel_view.h"

#include <algorithm>

void RemoveFromView(ChannelView& view, int p) {
  if (p < 0 || p >= kServiceCapacity) return;
  auto at = view.entries.begin() + p;
  if (*at != kFreeViewEntry) --view.count;
  std::copy(at + 1, view.entries.end(), at);
  view.entries.back() = kFreeViewEntry;
}
