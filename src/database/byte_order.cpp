/*
 * Byte reversal plus the big-endian 32-bit reads and writes used for checksums.
 */
#include "database/byte_order.h"

#include <utility>

void SwapByteOrder(std::uint8_t* buffer, std::size_t length) {
  for (std::size_t i = 0; i < length / 2; ++i) std::swap(buffer[i], buffer[length - 1 - i]);
}

std::uint32_t ReadBigEndian32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

void WriteBigEndian32(std::uint8_t* bytes, std::uint32_t value) {
  // The value is laid down little-endian, then reversed: 0x12345678 goes 78 56 34 12, then 12 34
  // 56 78.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  SwapByteOrder(bytes, 4);
}
