/*
 * Builds one group bitmask per service slot by walking every favourite group's entries, setting
 * bit g for group g and skipping any entry outside 0..ServiceCount-1.
 */
#include "rescan/favourite_groups_of.h"

std::vector<std::uint8_t> FavouriteGroupsOf(const ChannelDatabase& db) {
  std::vector<std::uint8_t> groups(db.ServiceCount, 0);
  for (int g = 0; g < kFavGroupCount; ++g) {
    const TFavGroup& group = db.Config.FavGroups[static_cast<std::size_t>(g)];
    for (int i = 0; i < group.Count(); ++i) {
      const int slot = group.Entry(i);
      if (slot >= 0 && slot < db.ServiceCount) groups[static_cast<std::size_t>(slot)] |= 1u << g;
    }
  }
  return groups;
}
