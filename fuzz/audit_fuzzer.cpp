// Any bytes at all, audited as a stored channel file. The audit reads every index a file gives, so
// it must never read outside a table; it refuses what the editor's open refuses, and the services
// it reports without a transponder are exactly those the open unlinks.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "audit/file_audit.h"
#include "channelfile/open_channel_file.h"
#include "checksums_put_right.h"
#include "support/fake_file_services.h"

namespace {

struct Workbench {
  FakeFileServices disk;
  std::unique_ptr<ChannelDatabase> stored = std::make_unique<ChannelDatabase>();
  std::unique_ptr<ChannelDatabase> opened = std::make_unique<ChannelDatabase>();
  ChannelFileSession session;

  // Opens the file one way or the other; true when the open accepted it. The file is let go again.
  template <class Open>
  bool Accepts(Open open, ChannelDatabase& db) {
    disk.ForgetNotifications();
    const bool refused = open(SystemPath("/f/in.vcn"), db, session, disk.services).has_value();
    session.FileHandle.reset();
    return !refused;
  }
};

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

bool AuditAndOpen(Workbench& bench, const std::vector<std::uint8_t>& bytes) {
  bench.disk.files.files["/f/in.vcn"] = bytes;
  const bool stored = bench.Accepts(OpenChannelFileAsStored, *bench.stored);
  const bool opened = bench.Accepts(OpenChannelFile, *bench.opened);
  if (stored != opened) abort();
  if (!stored) return false;
  if (!UnlinksWhatTheAuditReports(AuditStoredFile(*bench.stored), *bench.opened)) abort();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Workbench bench;
  AsGivenAndWithChecksumsRight(data, size, [](const std::vector<std::uint8_t>& bytes) {
    return AuditAndOpen(bench, bytes);
  });
  return 0;
}
