#pragma once

// Fixed-width numbers as bytes. The channel file stores every number little-endian; only its
// checksums are written big-endian.

#include <cstddef>
#include <cstdint>

constexpr std::uint16_t GetLe16(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

constexpr std::uint32_t GetLe32(const std::uint8_t* bytes) {
  return GetLe16(bytes) | static_cast<std::uint32_t>(GetLe16(bytes + 2)) << 16;
}

constexpr void PutLe16(std::uint8_t* bytes, std::uint16_t value) {
  bytes[0] = static_cast<std::uint8_t>(value);
  bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr void PutLe32(std::uint8_t* bytes, std::uint32_t value) {
  PutLe16(bytes, static_cast<std::uint16_t>(value));
  PutLe16(bytes + 2, static_cast<std::uint16_t>(value >> 16));
}

// Reverses length bytes in place: how the host's little-endian value becomes a big-endian field.
void SwapByteOrder(std::uint8_t* buffer, std::size_t length);

// b0 is the most significant byte.
std::uint32_t ReadBigEndian32(const std::uint8_t* bytes);

// Stores value big-endian into four bytes.
void WriteBigEndian32(std::uint8_t* bytes, std::uint32_t value);
