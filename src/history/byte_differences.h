#pragma once

// Where two byte strings of one length differ, compared a block at a time first, since an edit
// leaves nearly all of a table or of the configuration as it was.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// The first byte at or after `from` at which a and b differ, or their size.
inline std::size_t FirstDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                                   std::size_t from, std::size_t block) {
  std::size_t at = from;
  while (at + block <= a.size() && std::memcmp(a.data() + at, b.data() + at, block) == 0) {
    at += block;
  }
  while (at < a.size() && a[at] == b[at]) ++at;
  return at;
}

// One past the last byte at which a and b differ, or 0.
inline std::size_t LastDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                                  std::size_t block) {
  std::size_t end = a.size();
  while (end >= block && std::memcmp(a.data() + end - block, b.data() + end - block, block) == 0) {
    end -= block;
  }
  while (end > 0 && a[end - 1] == b[end - 1]) --end;
  return end;
}
