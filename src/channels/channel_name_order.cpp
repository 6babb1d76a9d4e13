#include "channels/channel_name_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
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

// a to z upper-cased, every other byte as it is; without a branch, so that a whole key is
// upper-cased at once.
unsigned char SortByte(unsigned char byte) {
  const bool lower = static_cast<unsigned char>(byte - 'a') < 26;
  return static_cast<unsigned char>(byte - (lower ? 'a' - 'A' : 0));
}

std::uint64_t BigEndianWord(const unsigned char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
}

KeyedSlot Keyed(const ChannelDatabase& db, std::int32_t slot) {
  KeyedSlot keyed;
  keyed.slot = slot;
  const std::string_view name =
      db.Services[static_cast<std::size_t>(slot)].TextView(service_layout::Name);
  std::array<unsigned char, sizeof(keyed.key)> bytes{};
  std::memcpy(bytes.data(), name.data(), name.size());
  for (unsigned char& byte : bytes) byte = SortByte(byte);
  for (std::size_t word = 0; word < keyed.key.size(); ++word) {
    keyed.key[word] = BigEndianWord(bytes.data() + 8 * word);
  }
  return keyed;
}

// The first two key words of a name and where its whole key is kept. Names mostly differ within
// their first sixteen bytes ("SKY SPORTS 1" and "SKY SPORTS 2" too), so most comparisons look at
// these words alone, and moving these 24 bytes instead of whole keyed slots halves the work of the
// sort.
struct Head {
  std::uint64_t first = 0;
  std::uint64_t second = 0;
  std::uint32_t at = 0;
};

// For names whose first two words are equal: the other words decide, then the slot.
bool RestBefore(const KeyedSlot& a, const KeyedSlot& b) {
  for (std::size_t i = 2; i < a.key.size(); ++i) {
    if (a.key[i] != b.key[i]) return a.key[i] < b.key[i];
  }
  return a.slot < b.slot;
}

}  // namespace

void SortByName(const ChannelDatabase& db, std::span<std::int32_t> slots, NameDirection direction) {
  std::vector<KeyedSlot> keyed;
  keyed.reserve(slots.size());
  for (const std::int32_t slot : slots) keyed.push_back(Keyed(db, slot));
  // The complement of every word turns the descending order of the keys into an ascending one,
  // and equal keys still keep their slot order.
  if (direction == NameDirection::Descending) {
    for (KeyedSlot& k : keyed) {
      for (std::uint64_t& word : k.key) word = ~word;
    }
  }

  std::vector<Head> heads(keyed.size());
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    heads[i] = {keyed[i].key[0], keyed[i].key[1], static_cast<std::uint32_t>(i)};
  }
  std::sort(heads.begin(), heads.end(), [&keyed](const Head& a, const Head& b) {
    if (a.first != b.first) return a.first < b.first;
    if (a.second != b.second) return a.second < b.second;
    return RestBefore(keyed[a.at], keyed[b.at]);
  });
  std::transform(heads.begin(), heads.end(), slots.begin(),
                 [&keyed](const Head& h) { return keyed[h.at].slot; });
}
