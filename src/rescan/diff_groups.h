#pragma once

// The favourite groups listing each service of the two files a diff compares, which both reports
// show beside a service's record.

#include <cstdint>
#include <vector>

#include "database/channel_database.h"
#include "rescan/favourite_groups_of.h"

class DiffGroups {
 public:
  DiffGroups(const ChannelDatabase& older, const ChannelDatabase& newer)
      : older_(&older), old_(FavouriteGroupsOf(older)), new_(FavouriteGroupsOf(newer)) {}

  // Bit g for group g, of the service in slot of db, which is one of the two files.
  std::uint8_t Of(const ChannelDatabase& db, int slot) const {
    return (&db == older_ ? old_ : new_)[static_cast<std::size_t>(slot)];
  }

 private:
  const ChannelDatabase* older_;
  std::vector<std::uint8_t> old_;
  std::vector<std::uint8_t> new_;
};
