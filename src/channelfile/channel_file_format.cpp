/*
 * Lays out and reads the fixed-size file header: Template writes the tag, a run of 0xFF bytes,
 * filler in the checksum slot and the kind letters; the other members read or write big-endian
 * fields at their layout offsets.
 */
#include "channelfile/channel_file_format.h"

#include <algorithm>

#include "database/byte_order.h"

TFileHeader TFileHeader::Template(std::string_view kind) {
  TFileHeader header;
  std::copy(kFileTag.begin(), kFileTag.end(), header.Bytes.begin());
  std::fill_n(header.Bytes.begin() + file_header_layout::Ones48.offset,
              file_header_layout::Ones48.size, 0xFF);
  // The checksum slot holds this filler until SetCrc overwrites it; section headers from the
  // writer keep it.
  constexpr std::array<std::uint8_t, 4> kFiller = {0x11, 0x22, 0x33, 0x44};
  std::copy(kFiller.begin(), kFiller.end(), header.Bytes.begin() + file_header_layout::Crc.offset);
  // A kind longer than three letters is cut to three.
  std::copy_n(kind.begin(), std::min<std::size_t>(kind.size(), 3),
              header.Bytes.begin() + file_header_layout::Kind.offset);
  return header;
}

bool TFileHeader::TagStartMatches() const {
  // Only the first four bytes of the tag are compared.
  return std::equal(kFileTag.begin(), kFileTag.begin() + 4, Bytes.begin());
}

bool TFileHeader::KindIs(std::string_view kind) const {
  // The kind is three letters and a zero byte.
  const auto* at = Bytes.data() + file_header_layout::Kind.offset;
  return kind.size() == 3 && std::equal(kind.begin(), kind.end(), at) && at[3] == 0;
}

std::uint32_t TFileHeader::Crc() const {
  return ReadBigEndian32(Bytes.data() + file_header_layout::Crc.offset);
}

void TFileHeader::SetDataLength(std::uint32_t length) {
  WriteBigEndian32(Bytes.data() + file_header_layout::DataLength.offset, length);
}

void TFileHeader::SetCrc(std::uint32_t crc) {
  WriteBigEndian32(Bytes.data() + file_header_layout::Crc.offset, crc);
}
