#include "channels/channel_name_order.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// The key packed big-endian into four words, zero-padded: comparing the words in order compares
// the bytes as unsigned values, and since a name stops at its first zero byte the padding sorts
// below every byte of a longer name, so a prefix comes first. Words compare in a few instructions
// where a byte-wise comparison of every pair would dominate the sort.
struct KeyedSlot {
  std::array<std::uint64_t, 4> key{};
  std::int32_t slot = 0;
};
static_assert(sizeof(KeyedSlot::key) > TService::kMaxNameLength);

unsigned char SortByte(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

KeyedSlot Keyed(const ChannelDatabase& db, std::int32_t slot) {
  KeyedSlot keyed;
  keyed.slot = slot;
  const std::string_view name =
      db.Services[static_cast<std::size_t>(slot)].TextView(service_layout::Name);
  std::array<unsigned char, sizeof(keyed.key)> bytes{};
  std::transform(name.begin(), name.end(), bytes.begin(), SortByte);
  for (std::size_t word = 0; word < keyed.key.size(); ++word) {
    for (std::size_t i = 0; i < 8; ++i) {
      keyed.key[word] = keyed.key[word] << 8 | bytes[8 * word + i];
    }
  }
  return keyed;
}

// Below zero when a sorts before b, zero for equal keys.
int CompareKeys(const KeyedSlot& a, const KeyedSlot& b) {
  for (std::size_t i = 0; i < a.key.size(); ++i) {
    if (a.key[i] != b.key[i]) return a.key[i] < b.key[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace

void SortByName(const ChannelDatabase& db, std::span<std::int32_t> slots, NameDirection direction) {
  std::vector<KeyedSlot> keyed;
  keyed.reserve(slots.size());
  for (const std::int32_t slot : slots) keyed.push_back(Keyed(db, slot));

  const bool descending = direction == NameDirection::Descending;
  std::sort(keyed.begin(), keyed.end(), [descending](const KeyedSlot& a, const KeyedSlot& b) {
    const int order = CompareKeys(a, b);
    if (order != 0) return descending ? order > 0 : order < 0;
    return a.slot < b.slot;
  });
  std::transform(keyed.begin(), keyed.end(), slots.begin(),
                 [](const KeyedSlot& k) { return k.slot; });
}
