/*
 * Builds a complete channel file image in memory: the config block, then the transponder and
 * service list sections, then the outer file header, whose checksum covers everything after it.
 * Each checksum is computed only after the bytes it covers are final, and PutListSection does the
 * same work for both lists.
 */
#include "channelfile/channel_file_writer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "channelfile/channel_file_format.h"
#include "channelfile/crc32.h"
#include "database/byte_order.h"

namespace {

// Writes one list section (header, signature, checksum, list image) at headerOffset; the records
// are copied behind the Format and Count words and the checksum covers that image.
void PutListSection(std::uint8_t* file, std::size_t headerOffset, std::string_view kind,
                    std::string_view signature, const void* records, std::size_t count,
                    std::size_t recordSize) {
  // The list image is the Format and Count words followed by the records; its checksum covers
  // exactly this.
  const std::size_t imageSize = kListPrefixSize + count * recordSize;
  TFileHeader header = TFileHeader::Template(kind);
  // The data length counts the signature, the 4-byte checksum and the image.
  header.SetDataLength(static_cast<std::uint32_t>(kSignatureSize + 4 + imageSize));
  std::memcpy(file + headerOffset, header.Bytes.data(), header.Bytes.size());

  std::uint8_t* at = file + headerOffset + kSectionHeaderSize;
  std::copy(signature.begin(), signature.end(), at);
  std::uint8_t* image = at + kSignatureSize + 4;
  PutLe16(image, kListFormat);
  // The count is stored in 16 bits, so a list of more than 65535 records would not be counted
  // correctly.
  PutLe16(image + 2, static_cast<std::uint16_t>(count));
  // Skipped for an empty list, whose records pointer need not point at anything.
  if (count > 0) std::memcpy(image + kListPrefixSize, records, count * recordSize);
  PutLe32(at + kSignatureSize, Crc32(0, image, imageSize));
}

}  // namespace

std::vector<std::uint8_t> BuildChannelFileImage(ChannelDatabase& db) {
  std::vector<std::uint8_t> file;
  BuildChannelFileImage(db, file);
  return file;
}

void BuildChannelFileImage(ChannelDatabase& db, std::vector<std::uint8_t>& file) {
  // The layout gives the file size and the service header offset from the two counts.
  const TChannelFile layout{db.TransponderCount, db.ServiceCount};
  // Every byte is written below, the zero bytes of the section headers included.
  file.resize(layout.FileSize());

  constexpr std::string_view kConfigSignature = "-CFG";
  // The signature is written into db itself before the checksum, so the checksum covers it
  // whenever it lies in the checksummed range.
  std::copy(kConfigSignature.begin(), kConfigSignature.end(), db.Config.Signature.begin());
  const auto* config = reinterpret_cast<const std::uint8_t*>(&db.Config);
  const std::size_t from = TConfigBlock::kCrcRangeBegin;
  // The checksum covers the block from kCrcRangeBegin to its end and is set before the block is
  // copied out.
  db.Config.SetCrc(Crc32(0, config + from, TConfigBlock::kSize - from));
  std::memcpy(file.data() + TChannelFile::kConfigOffset, &db.Config, TConfigBlock::kSize);

  PutListSection(file.data(), TChannelFile::kTransponderHeaderOffset, "TSL", "-TSL",
                 db.Transponders.data(), db.TransponderCount, TTransponder::kSize);
  PutListSection(file.data(), layout.ServiceHeaderOffset(), "SER", "-SER", db.Services.data(),
                 db.ServiceCount, TService::kSize);

  // Written last because its checksum covers every byte after the header, both list sections
  // included.
  TFileHeader header = TFileHeader::Template("SER");
  const std::size_t bodySize = file.size() - TFileHeader::kSize;
  header.SetDataLength(static_cast<std::uint32_t>(bodySize));
  header.SetCrc(Crc32(0, file.data() + TFileHeader::kSize, bodySize));
  std::memcpy(file.data(), header.Bytes.data(), header.Bytes.size());
}
