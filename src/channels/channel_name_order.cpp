#include "channels/channel_name_order.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The key is zero-padded to the width of the field. Names stop at their first zero byte, so the
// padding sorts below every byte of a longer name and a plain memcmp puts a prefix first.
struct KeyedSlot {
  std::array<unsigned char, TService::kMaxNameLength + 1> key{};
  std::int32_t slot = 0;
};

KeyedSlot Keyed(const ChannelDatabase& db, std::int32_t slot) {
  KeyedSlot keyed;
  keyed.slot = slot;
  const std::string name = db.Services[static_cast<std::size_t>(slot)].Name();
  std::transform(name.begin(), name.end(), keyed.key.begin(), [](char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
  });
  return keyed;
}

}  // namespace

void SortByName(const ChannelDatabase& db, std::span<std::int32_t> slots, NameDirection direction) {
  std::vector<KeyedSlot> keyed;
  keyed.reserve(slots.size());
  for (const std::int32_t slot : slots) keyed.push_back(Keyed(db, slot));

  const bool descending = direction == NameDirection::Descending;
  std::sort(keyed.begin(), keyed.end(), [descending](const KeyedSlot& a, const KeyedSlot& b) {
    const int order = std::memcmp(a.key.data(), b.key.data(), a.key.size());
    if (order != 0) return descending ? order > 0 : order < 0;
    return a.slot < b.slot;
  });
  std::transform(keyed.begin(), keyed.end(), slots.begin(),
                 [](const KeyedSlot& k) { return k.slot; });
}
