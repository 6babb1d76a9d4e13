#include "checksums_put_right.h"

#include "channelfile/channel_file_format.h"
#include "channelfile/crc32.h"
#include "database/byte_order.h"

namespace {

std::size_t Le16At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return at + 2 <= b.size() ? GetLe16(&b[at]) : 0;
}

// Puts right the list checksum of a list image at `list`, when the whole image is there.
void FixList(std::vector<std::uint8_t>& b, std::size_t list, std::size_t recordSize) {
  const std::size_t size = kListPrefixSize + recordSize * Le16At(b, list + 2);
  if (list + size <= b.size()) PutLe32(&b[list - 4], Crc32(0, b.data() + list, size));
}

void FixChecksums(std::vector<std::uint8_t>& b) {
  if (b.size() >= TChannelFile::kTransponderHeaderOffset) {
    const std::size_t from = TChannelFile::kConfigOffset + TConfigBlock::kCrcRangeBegin;
    PutLe32(&b[TChannelFile::kConfigOffset + 4],
            Crc32(0, b.data() + from, TChannelFile::kTransponderHeaderOffset - from));
  }
  FixList(b, TChannelFile::kTransponderListOffset, TTransponder::kSize);
  const TChannelFile layout{Le16At(b, TChannelFile::kTransponderListOffset + 2), 0};
  FixList(b, layout.ServiceListOffset(), TService::kSize);
  if (b.size() >= 64) {
    const std::uint32_t crc = Crc32(0, b.data() + 64, b.size() - 64);
    for (std::size_t i = 0; i < 4; ++i) b[60 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  }
}

}  // namespace

void AsGivenAndWithChecksumsRight(
    const std::uint8_t* data, std::size_t size,
    const std::function<bool(const std::vector<std::uint8_t>&)>& open) {
  // Kept from input to input: fresh megabytes each time would be most of what is run.
  static std::vector<std::uint8_t> given;
  static std::vector<std::uint8_t> fixed;
  given.assign(data, data + size);
  if (open(given)) return;
  fixed = given;
  FixChecksums(fixed);
  if (fixed != given) open(fixed);
}
