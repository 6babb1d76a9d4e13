#pragma once

// Receiver text of at most N bytes, held in place. The channel page's choice lists and its filter
// keep hundreds of short texts that are rebuilt on every refresh; holding them inline keeps the
// lists at a fixed size and off the heap.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kCapacity = N;

  FixedText() = default;
  // The first N bytes of text; the bytes are taken as they are, never converted.
  explicit FixedText(std::string_view text)
      : size_(static_cast<std::uint8_t>(std::min(text.size(), N))) {
    std::copy_n(text.begin(), size_, bytes_.begin());
  }

  std::string_view View() const { return {bytes_.data(), size_}; }
  bool Empty() const { return size_ == 0; }

  // Bytes past the text stay zero, so comparing the members compares the texts.
  friend bool operator==(const FixedText&, const FixedText&) = default;

 private:
  static_assert(N <= 255);
  std::array<char, N> bytes_{};
  std::uint8_t size_ = 0;
};
