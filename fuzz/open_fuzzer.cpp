// Any bytes at all, opened as a channel file: the open must refuse or accept them without reading
// outside a buffer, and what it accepts must save and reopen to the same database. Each input is
// opened twice: as it is, and with every checksum that fits put right, so that mutations reach
// the section checks behind the file checksum. The audit reads every index a file gives, so it
// runs on everything the open accepts, and what it says the open unlinks, the open unlinks.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "audit/file_audit.h"
#include "channelfile/channel_file_format.h"
#include "channelfile/crc32.h"
#include "channelfile/open_channel_file.h"
#include "channelfile/save_channel_file.h"
#include "support/fake_file_system.h"
#include "support/recording_notifications.h"
#include "support/same_bytes.h"

namespace {

std::size_t Le16At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return at + 2 <= b.size() ? static_cast<std::size_t>(b[at] | b[at + 1] << 8) : 0;
}

void PutLe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Puts right the list checksum of a list image at `list`, when the whole image is there.
void FixList(std::vector<std::uint8_t>& b, std::size_t list, std::size_t recordSize) {
  const std::size_t size = kListPrefixSize + recordSize * Le16At(b, list + 2);
  if (list + size <= b.size()) PutLe32(b, list - 4, Crc32(0, b.data() + list, size));
}

void FixChecksums(std::vector<std::uint8_t>& b) {
  if (b.size() >= TChannelFile::kTransponderHeaderOffset) {
    const std::size_t from = TChannelFile::kConfigOffset + TConfigBlock::kCrcRangeBegin;
    PutLe32(b, TChannelFile::kConfigOffset + 4,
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

// Everything an input needs lives as long as the fuzzer, as it lives as long as the editor: fresh
// megabytes for every input would make the allocator, not the open, what is being run.
struct Workbench {
  FakeFileSystem files;
  RecordingStatus status;
  RecordingMessages messages;
  const ChannelFileServices services{files, status, messages};
  std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
  std::unique_ptr<ChannelDatabase> reopened = std::make_unique<ChannelDatabase>();
  ChannelFileSession session;
  ChannelFileSession again;

  void Reset() {
    status.texts.clear();
    messages.shown.clear();
    session.FileHandle.reset();
    again.FileHandle.reset();
  }
};

// The audit of the file as stored, or none where that open refuses it; the file is let go again.
std::optional<FileAudit> AuditAsStored(Workbench& bench) {
  if (OpenChannelFileAsStored(SystemPath("/f/in.vcn"), *bench.reopened, bench.again,
                              bench.services)) {
    return std::nullopt;
  }
  bench.again.FileHandle.reset();
  return AuditStoredFile(*bench.reopened);
}

bool UnlinksWhatTheAuditReports(const FileAudit& audit, const ChannelDatabase& opened) {
  std::size_t unlinked = 0;
  for (int slot = 0; slot < opened.ServiceCount; ++slot) {
    if (opened.Services[slot].TpIndex() == kNoTransponder) ++unlinked;
  }
  for (const ServiceWithoutTransponder& s : audit.servicesWithoutTransponder) {
    if (opened.Services[s.slot].TpIndex() != kNoTransponder) return false;
  }
  return unlinked == audit.servicesWithoutTransponder.size();
}

void OpenSaveAndReopen(Workbench& bench, const std::vector<std::uint8_t>& bytes) {
  bench.Reset();
  bench.files.files["/f/in.vcn"] = bytes;
  const std::optional<FileAudit> audit = AuditAsStored(bench);
  // Both opens refuse the same files.
  if (OpenChannelFile(SystemPath("/f/in.vcn"), *bench.db, bench.session, bench.services)) {
    if (audit) abort();
    return;
  }

  const ChannelDatabase& db = *bench.db;
  if (db.TransponderCount > kTransponderCapacity || db.ServiceCount > kServiceCapacity) abort();
  if (!audit || !UnlinksWhatTheAuditReports(*audit, db)) abort();
  if (WriteChannelFile(*bench.db, bench.session, bench.services)) abort();
  if (OpenChannelFile(SystemPath("/f/NEW_in.vcn"), *bench.reopened, bench.again, bench.services)) {
    abort();
  }
  if (!SameBytes(*bench.reopened, db)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Workbench bench;
  static std::vector<std::uint8_t> bytes;
  bytes.assign(data, data + size);
  OpenSaveAndReopen(bench, bytes);
  // Only an input whose checksums were wrong has anything new to show once they are put right.
  static std::vector<std::uint8_t> fixed;
  fixed = bytes;
  FixChecksums(fixed);
  if (fixed != bytes) OpenSaveAndReopen(bench, fixed);
  return 0;
}
