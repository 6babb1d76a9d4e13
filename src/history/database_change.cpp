#include "history/database_change.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "database/byte_order.h"

#include "history/byte_differences.h"

namespace {

// The configuration's signature and checksum: a save sets them, an edit never does.
constexpr std::size_t kEditableConfigFrom = TConfigBlock::kCrcRangeBegin;
// A service's Index, which a reconciliation renumbers to the slot, and its transponder, which
// deleting a transponder renumbers.
constexpr RecordListChange::Layout kServiceLayout{TService::kSize, service_layout::Index.offset,
                                                  service_layout::TpIndex.offset};
constexpr RecordListChange::Layout kTransponderLayout{TTransponder::kSize, {}, {}};

std::span<const std::uint8_t> ConfigBytes(const ChannelDatabase& db) {
  return {reinterpret_cast<const std::uint8_t*>(&db.Config), TConfigBlock::kSize};
}

// Every edit leaves the slots past a list's count free, so two states can differ only in records
// one of them uses. The history never looks past those: its cost follows the lists, not their
// capacity.
template <class Table>
std::size_t RecordsInUse(const Table& table, std::size_t countA, std::size_t countB) {
  return std::min(std::max(countA, countB), table.size());
}

template <class Table>
std::span<const std::uint8_t> TableBytes(const Table& table, std::size_t records) {
  return {reinterpret_cast<const std::uint8_t*>(table.data()), records * sizeof(table[0])};
}

template <class Table>
std::span<std::uint8_t> TableBytes(Table& table, std::size_t records) {
  return {reinterpret_cast<std::uint8_t*>(table.data()), records * sizeof(table[0])};
}

void PutU16(std::vector<std::uint8_t>& out, std::size_t v) {
  std::uint8_t bytes[2];
  PutLe16(bytes, static_cast<std::uint16_t>(v));
  out.insert(out.end(), bytes, bytes + 2);
}

// Runs of bytes in which target differs from source: offset, length, the target's bytes.
std::vector<std::uint8_t> ChangedRuns(std::span<const std::uint8_t> source,
                                      std::span<const std::uint8_t> target, std::size_t from) {
  // An edit changes a name or a few numbers: short blocks skip the rest quickly.
  constexpr std::size_t kBlock = 64;
  std::vector<std::uint8_t> runs;
  std::size_t at = FirstDifference(source, target, from, kBlock);
  while (at < target.size()) {
    std::size_t end = at;
    while (end < target.size() && source[end] != target[end]) ++end;
    PutU16(runs, at);
    PutU16(runs, end - at);
    runs.insert(runs.end(), target.begin() + static_cast<std::ptrdiff_t>(at),
                target.begin() + static_cast<std::ptrdiff_t>(end));
    at = FirstDifference(source, target, end, kBlock);
  }
  runs.shrink_to_fit();
  return runs;
}

void WriteRuns(const std::vector<std::uint8_t>& runs, std::uint8_t* out) {
  std::size_t at = 0;
  while (at < runs.size()) {
    const std::size_t offset = GetLe16(&runs[at]);
    const std::size_t length = GetLe16(&runs[at + 2]);
    std::memcpy(out + offset, runs.data() + at + 4, length);
    at += 4 + length;
  }
}

template <class Table>
void ApplyToTable(const RecordListChange& change, Table& table, std::size_t records) {
  // The change reads the old records while it writes the new ones.
  const std::span<std::uint8_t> inUse = TableBytes(table, records);
  const std::vector<std::uint8_t> old(inUse.begin(), inUse.end());
  change.Apply(old, inUse);
}

}  // namespace

bool DatabaseChange::SameEdits(const ChannelDatabase& a, const ChannelDatabase& b) {
  // One comparison of each whole block: it runs after every handler.
  const auto same = [](std::span<const std::uint8_t> x, std::span<const std::uint8_t> y) {
    return std::memcmp(x.data(), y.data(), x.size()) == 0;
  };
  if (a.TransponderCount != b.TransponderCount || a.ServiceCount != b.ServiceCount) return false;
  const std::size_t transponders = RecordsInUse(a.Transponders, a.TransponderCount, 0);
  const std::size_t services = RecordsInUse(a.Services, a.ServiceCount, 0);
  return same(ConfigBytes(a).subspan(kEditableConfigFrom),
              ConfigBytes(b).subspan(kEditableConfigFrom)) &&
         same(TableBytes(a.Transponders, transponders), TableBytes(b.Transponders, transponders)) &&
         same(TableBytes(a.Services, services), TableBytes(b.Services, services));
}

void DatabaseChange::CopyInUse(const ChannelDatabase& from, ChannelDatabase& to) {
  const auto copy = [](const auto& source, auto& target, std::size_t records) {
    std::copy_n(source.begin(), records, target.begin());
  };
  to.Config = from.Config;
  copy(from.Transponders, to.Transponders,
       RecordsInUse(from.Transponders, from.TransponderCount, to.TransponderCount));
  copy(from.Services, to.Services, RecordsInUse(from.Services, from.ServiceCount, to.ServiceCount));
  to.TransponderCount = from.TransponderCount;
  to.ServiceCount = from.ServiceCount;
}

std::optional<DatabaseChange> DatabaseChange::Between(const ChannelDatabase& before,
                                                      const ChannelDatabase& after) {
  if (SameEdits(before, after)) return std::nullopt;
  DatabaseChange change;
  change.forward_ = From(before, after);
  change.backward_ = From(after, before);
  return change;
}

DatabaseChange::Direction DatabaseChange::From(const ChannelDatabase& source,
                                               const ChannelDatabase& target) {
  Direction d;
  d.config = ChangedRuns(ConfigBytes(source), ConfigBytes(target), kEditableConfigFrom);
  const std::size_t transponders =
      RecordsInUse(source.Transponders, source.TransponderCount, target.TransponderCount);
  const std::size_t services =
      RecordsInUse(source.Services, source.ServiceCount, target.ServiceCount);
  d.transponders =
      RecordListChange::Between(TableBytes(source.Transponders, transponders),
                                TableBytes(target.Transponders, transponders), kTransponderLayout);
  d.services = RecordListChange::Between(TableBytes(source.Services, services),
                                         TableBytes(target.Services, services), kServiceLayout);
  d.transponderCount = target.TransponderCount;
  d.serviceCount = target.ServiceCount;
  return d;
}

void DatabaseChange::Apply(const Direction& direction, ChannelDatabase& db) {
  WriteRuns(direction.config, reinterpret_cast<std::uint8_t*>(&db.Config));
  // db holds the direction's source, so its counts and the target's cover what the change covers.
  ApplyToTable(direction.transponders, db.Transponders,
               RecordsInUse(db.Transponders, db.TransponderCount, direction.transponderCount));
  ApplyToTable(direction.services, db.Services,
               RecordsInUse(db.Services, db.ServiceCount, direction.serviceCount));
  db.TransponderCount = direction.transponderCount;
  db.ServiceCount = direction.serviceCount;
}

std::size_t DatabaseChange::Bytes() const {
  std::size_t total = sizeof(*this);
  for (const Direction* d : {&forward_, &backward_}) {
    total += d->config.capacity() + d->transponders.Bytes() + d->services.Bytes();
  }
  return total;
}
