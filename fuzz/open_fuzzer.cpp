// Any bytes at all, opened as a channel file: the open must refuse or accept them without reading
// outside a buffer, and what it accepts must save and reopen to the same database.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "channelfile/open_channel_file.h"
#include "channelfile/save_channel_file.h"
#include "checksums_put_right.h"
#include "support/fake_file_services.h"
#include "support/same_bytes.h"

namespace {

// Everything an input needs lives as long as the fuzzer, as it lives as long as the editor: fresh
// megabytes for every input would make the allocator, not the open, what is being run.
struct Workbench {
  FakeFileServices disk;
  std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
  std::unique_ptr<ChannelDatabase> reopened = std::make_unique<ChannelDatabase>();
  ChannelFileSession session;
  ChannelFileSession again;

  void Reset() {
    disk.ForgetNotifications();
    session.FileHandle.reset();
    again.FileHandle.reset();
  }
};

bool OpenSaveAndReopen(Workbench& bench, const std::vector<std::uint8_t>& bytes) {
  bench.Reset();
  bench.disk.files.files["/f/in.vcn"] = bytes;
  if (OpenChannelFile(SystemPath("/f/in.vcn"), *bench.db, bench.session, bench.disk.services))
    return false;

  const ChannelDatabase& db = *bench.db;
  if (db.TransponderCount > kTransponderCapacity || db.ServiceCount > kServiceCapacity) abort();
  if (WriteChannelFile(*bench.db, bench.session, bench.disk.services)) abort();
  if (OpenChannelFile(SystemPath("/f/NEW_in.vcn"), *bench.reopened, bench.again,
                      bench.disk.services)) {
    abort();
  }
  if (!SameBytes(*bench.reopened, db)) abort();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Workbench bench;
  AsGivenAndWithChecksumsRight(data, size, [](const std::vector<std::uint8_t>& bytes) {
    return OpenSaveAndReopen(bench, bytes);
  });
  return 0;
}
