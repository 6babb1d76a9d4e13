#include "history/record_list_change.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "database/byte_order.h"

#include "history/byte_differences.h"

namespace {

// A table of thousands of records: large blocks find the changed stretch in few comparisons.
constexpr std::size_t kTableBlock = 4096;

// The operations, each a code byte and its operands (16-bit values little-endian).
enum Op : std::uint8_t {
  kCopy = 'C',     // target, source, length: whole records from elsewhere in the source
  kPatch = 'P',    // target, source, n, n x (offset, byte): a source record, a few bytes changed
  kRaw = 'R',      // target, the record's bytes
  kCounter = 'N',  // start, length, first value, step (0 or 1): the counter field of a run
};

// A record that differs from the one it is compared with in at most this many bytes is taken to
// be that record, changed: a lock, a renumbered transponder.
constexpr std::size_t kFewBytes = 4;

class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
  void U8(std::uint8_t v) { out_.push_back(v); }
  void U16(std::size_t v) {
    std::uint8_t bytes[2];
    PutLe16(bytes, static_cast<std::uint16_t>(v));
    Bytes(bytes, 2);
  }
  void Bytes(const std::uint8_t* p, std::size_t n) { out_.insert(out_.end(), p, p + n); }

 private:
  std::vector<std::uint8_t>& out_;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}
  bool More() const { return at_ < in_.size(); }
  std::uint8_t U8() { return in_[at_++]; }
  std::size_t U16() {
    const std::size_t v = GetLe16(&in_[at_]);
    at_ += 2;
    return v;
  }
  const std::uint8_t* Bytes(std::size_t n) {
    const std::uint8_t* p = in_.data() + at_;
    at_ += n;
    return p;
  }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t at_ = 0;
};

// Which bytes of a record take part when two records are compared: every byte but the fields
// left out, as runs.
class KeyShape {
 public:
  KeyShape(std::size_t recordSize, std::initializer_list<std::optional<std::size_t>> leftOut) {
    std::vector<std::size_t> fields;
    for (const auto& field : leftOut) {
      if (field) fields.push_back(*field);
    }
    std::sort(fields.begin(), fields.end());
    std::size_t from = 0;
    for (std::size_t field : fields) {
      if (field > from) runs_.emplace_back(from, field - from);
      from = field + 2;
    }
    if (from < recordSize) runs_.emplace_back(from, recordSize - from);
  }

  bool Same(const std::uint8_t* a, const std::uint8_t* b) const {
    for (const auto& [from, length] : runs_) {
      if (std::memcmp(a + from, b + from, length) != 0) return false;
    }
    return true;
  }
  std::size_t Hash(const std::uint8_t* record) const {
    std::size_t h = 0;
    for (const auto& [from, length] : runs_) {
      h = h * 31 +
          std::hash<std::string_view>{}({reinterpret_cast<const char*>(record) + from, length});
    }
    return h;
  }

 private:
  std::vector<std::pair<std::size_t, std::size_t>> runs_;
};

class Records {
 public:
  Records(std::span<const std::uint8_t> bytes, std::size_t size) : bytes_(bytes), size_(size) {}
  std::size_t Count() const { return bytes_.size() / size_; }
  const std::uint8_t* At(std::size_t i) const { return bytes_.data() + i * size_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t size_;
};

// Where each distinct record of the source first stands, by open addressing on its hash.
class FirstPositions {
 public:
  FirstPositions(const Records& records, const KeyShape& shape)
      : records_(records), shape_(shape), slots_(std::bit_ceil(2 * records.Count() + 2), kEmpty) {
    for (std::size_t i = 0; i < records.Count(); ++i) {
      std::size_t at = shape.Hash(records.At(i)) & (slots_.size() - 1);
      // Equal records are kept once, at their first place: a table of free slots stays cheap.
      while (slots_[at] != kEmpty && !shape.Same(records.At(slots_[at]), records.At(i))) {
        at = (at + 1) & (slots_.size() - 1);
      }
      if (slots_[at] == kEmpty) slots_[at] = static_cast<std::uint32_t>(i);
    }
  }

  std::optional<std::size_t> Find(const std::uint8_t* record) const {
    std::size_t at = shape_.Hash(record) & (slots_.size() - 1);
    while (slots_[at] != kEmpty) {
      if (shape_.Same(records_.At(slots_[at]), record)) return slots_[at];
      at = (at + 1) & (slots_.size() - 1);
    }
    return std::nullopt;
  }

 private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
  const Records& records_;
  const KeyShape& shape_;
  std::vector<std::uint32_t> slots_;
};

// The bytes in which target record i differs from source record j, counter aside; nothing when
// there are more than most.
std::optional<std::vector<std::pair<std::uint8_t, std::uint8_t>>> ChangedBytes(
    const Records& source, std::size_t j, const Records& target, std::size_t i,
    const RecordListChange::Layout& layout, std::size_t most) {
  const auto counted = [&](std::size_t b) {
    return layout.counterField && (b == *layout.counterField || b == *layout.counterField + 1);
  };
  std::vector<std::pair<std::uint8_t, std::uint8_t>> changed;
  for (std::size_t b = 0; b < layout.recordSize; ++b) {
    if (counted(b) || source.At(j)[b] == target.At(i)[b]) continue;
    if (changed.size() == most) return std::nullopt;
    changed.emplace_back(static_cast<std::uint8_t>(b), target.At(i)[b]);
  }
  return changed;
}

// Writes target record i as the bytes in which it differs from source record j; false when they
// differ in more than most bytes.
bool WritePatch(Writer& out, const Records& source, std::optional<std::size_t> j,
                const Records& target, std::size_t i, const RecordListChange::Layout& layout,
                std::size_t most) {
  if (!j || *j >= source.Count()) return false;
  const auto changed = ChangedBytes(source, *j, target, i, layout, most);
  if (!changed) return false;
  out.U8(kPatch);
  out.U16(i);
  out.U16(*j);
  out.U8(static_cast<std::uint8_t>(changed->size()));
  for (const auto& [offset, value] : *changed) {
    out.U8(offset);
    out.U8(value);
  }
  return true;
}

// The counter values of target records [begin, end).
void WriteCounterRuns(Writer& out, const Records& target, std::size_t field, std::size_t begin,
                      std::size_t n) {
  const auto counter = [&](std::size_t i) { return GetLe16(target.At(i) + field); };
  std::size_t start = begin;
  while (start < n) {
    const std::uint16_t first = counter(start);
    std::size_t end = start + 1;
    int step = 0;
    if (end < n) step = counter(end) == static_cast<std::uint16_t>(first + 1) ? 1 : 0;
    while (end < n && counter(end) == static_cast<std::uint16_t>(first + step * (end - start))) {
      ++end;
    }
    out.U8(kCounter);
    out.U16(start);
    out.U16(end - start);
    out.U16(first);
    out.U8(static_cast<std::uint8_t>(step));
    start = end;
  }
}

}  // namespace

RecordListChange RecordListChange::Between(std::span<const std::uint8_t> source,
                                           std::span<const std::uint8_t> target,
                                           const Layout& layout) {
  RecordListChange change;
  change.layout_ = layout;
  const Records from(source, layout.recordSize);
  const Records to(target, layout.recordSize);
  // Records match whatever their counter says; failing that, a record that differs from another
  // only where a renumbering wrote is kept as those few bytes.
  const KeyShape exact(layout.recordSize, {layout.counterField});
  const KeyShape loose(layout.recordSize, {layout.counterField, layout.renumberedField});
  // The lookups are built the first time a record is found neither where it was nor changed a
  // little there: most edits never need them.
  std::optional<FirstPositions> exactly;
  std::optional<FirstPositions> roughly;
  // A patch of more changed bytes than this takes more room than the record itself.
  const std::size_t worthPatching = (layout.recordSize - 5) / 2;
  Writer out(change.ops_);

  // Records before the first changed byte and after the last one are as they were, counter and
  // all, and need nothing.
  const std::size_t first = FirstDifference(source, target, 0, kTableBlock) / layout.recordSize;
  const std::size_t n =
      (LastDifference(source, target, kTableBlock) + layout.recordSize - 1) / layout.recordSize;
  std::size_t i = first;
  // The source record after the one the previous target record came from: where a shifted list
  // lines up.
  std::optional<std::size_t> following;
  while (i < n) {
    std::optional<std::size_t> j;
    if (exact.Same(from.At(i), to.At(i))) {
      j = i;
    } else if (following && *following < from.Count() &&
               exact.Same(from.At(*following), to.At(i))) {
      j = following;
    } else if (WritePatch(out, from, following, to, i, layout, kFewBytes)) {
      following = *following + 1;
      ++i;
      continue;
    } else if (WritePatch(out, from, i, to, i, layout, kFewBytes)) {
      following = i + 1;
      ++i;
      continue;
    } else {
      if (!exactly) exactly.emplace(from, exact);
      j = exactly->Find(to.At(i));
    }
    if (!j) {
      // Changed in more than a few bytes where it stands: perhaps a record from elsewhere with
      // its renumbered field rewritten, or else a record of its own.
      if (!roughly) roughly.emplace(from, loose);
      const std::optional<std::size_t> similar = roughly->Find(to.At(i));
      if (WritePatch(out, from, similar, to, i, layout, worthPatching)) {
        following = *similar + 1;
      } else if (WritePatch(out, from, i, to, i, layout, worthPatching)) {
        following = i + 1;
      } else {
        out.U8(kRaw);
        out.U16(i);
        out.Bytes(to.At(i), layout.recordSize);
        following.reset();
      }
      ++i;
      continue;
    }
    // Copied in a run from where it stood; a record where it was needs nothing.
    std::size_t length = 1;
    while (i + length < n && *j + length < from.Count() &&
           exact.Same(from.At(*j + length), to.At(i + length))) {
      ++length;
    }
    if (*j != i) {
      out.U8(kCopy);
      out.U16(i);
      out.U16(*j);
      out.U16(length);
    }
    following = *j + length;
    i += length;
  }
  if (layout.counterField && first < n) WriteCounterRuns(out, to, *layout.counterField, first, n);
  change.ops_.shrink_to_fit();
  return change;
}

void RecordListChange::Apply(std::span<const std::uint8_t> source,
                             std::span<std::uint8_t> out) const {
  std::copy(source.begin(), source.end(), out.begin());
  Reader ops(ops_);
  while (ops.More()) {
    switch (ops.U8()) {
      case kCopy: {
        const std::size_t target = ops.U16();
        const std::size_t from = ops.U16();
        const std::size_t length = ops.U16();
        std::memcpy(out.data() + target * layout_.recordSize,
                    source.data() + from * layout_.recordSize, length * layout_.recordSize);
        break;
      }
      case kPatch: {
        std::uint8_t* record = out.data() + ops.U16() * layout_.recordSize;
        std::memcpy(record, source.data() + ops.U16() * layout_.recordSize, layout_.recordSize);
        for (std::size_t n = ops.U8(); n > 0; --n) {
          const std::uint8_t offset = ops.U8();
          record[offset] = ops.U8();
        }
        break;
      }
      case kRaw: {
        const std::size_t target = ops.U16();
        std::memcpy(out.data() + target * layout_.recordSize, ops.Bytes(layout_.recordSize),
                    layout_.recordSize);
        break;
      }
      case kCounter: {
        const std::size_t start = ops.U16();
        const std::size_t length = ops.U16();
        const std::size_t first = ops.U16();
        const std::size_t step = ops.U8();
        for (std::size_t k = 0; k < length; ++k) {
          const std::size_t value = first + step * k;
          PutLe16(out.data() + (start + k) * layout_.recordSize + *layout_.counterField,
                  static_cast<std::uint16_t>(value));
        }
        break;
      }
      default:
        return;
    }
  }
}
