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

bool KeyBefore(const KeyedSlot& a, const KeyedSlot& b) {
  for (std::size_t i = 0; i < a.key.size(); ++i) {
    if (a.key[i] != b.key[i]) return a.key[i] < b.key[i];
  }
  return a.slot < b.slot;
}

constexpr std::size_t kKeyBytes = sizeof(KeyedSlot::key);
// Runs this short are finished by comparison.
constexpr std::size_t kShortRun = 32;

unsigned KeyByte(const KeyedSlot& keyed, std::size_t d) {
  return static_cast<unsigned>(keyed.key[d / 8] >> (56 - 8 * (d % 8))) & 0xFF;
}

// Sorts a run of names that agree in their first d key bytes: a counting pass spreads them over
// 256 buckets by byte d, and each bucket is sorted by the bytes after it. Every pass is
// predictable, where a comparison sort of thousands of names mispredicts about every other
// comparison; only short runs are left to comparing. scratch is at least as long as run.
void SortFromByte(std::span<KeyedSlot> run, std::span<KeyedSlot> scratch, std::size_t d) {
  if (run.size() <= kShortRun || d == kKeyBytes) {
    std::sort(run.begin(), run.end(), KeyBefore);
    return;
  }
  std::array<std::uint32_t, 257> start{};
  for (const KeyedSlot& keyed : run) ++start[KeyByte(keyed, d) + 1];
  // Names that all share byte d ("CHANNEL 1", "CHANNEL 2" ...) need no pass over it.
  if (std::find(start.begin(), start.end(), run.size()) != start.end()) {
    SortFromByte(run, scratch, d + 1);
    return;
  }
  for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
  std::array<std::uint32_t, 257> next = start;
  for (const KeyedSlot& keyed : run) scratch[next[KeyByte(keyed, d)]++] = keyed;
  std::copy_n(scratch.begin(), run.size(), run.begin());
  for (std::size_t b = 0; b + 1 < start.size(); ++b) {
    const std::size_t size = start[b + 1] - start[b];
    if (size > 1) {
      SortFromByte(run.subspan(start[b], size), scratch.subspan(start[b], size), d + 1);
    }
  }
}

}  // namespace

void SortByName(const ChannelDatabase& db, std::span<std::int32_t> slots, NameDirection direction) {
  // The buffers stay from one sort to the next: fresh ones of this size come from the system each
  // time, page by page, and cost about as much as the sort itself.
  thread_local std::vector<KeyedSlot> keyed;
  thread_local std::vector<KeyedSlot> scratch;
  keyed.clear();
  for (const std::int32_t slot : slots) keyed.push_back(Keyed(db, slot));
  // The complement of every word turns the descending order of the keys into an ascending one,
  // and equal keys still keep their slot order.
  if (direction == NameDirection::Descending) {
    for (KeyedSlot& k : keyed) {
      for (std::uint64_t& word : k.key) word = ~word;
    }
  }
  scratch.resize(keyed.size());
  SortFromByte(keyed, scratch, 0);
  std::transform(keyed.begin(), keyed.end(), slots.begin(),
                 [](const KeyedSlot& k) { return k.slot; });
}
