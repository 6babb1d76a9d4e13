/*
 * Fills a database with random but deliberately odd content drawn from a caller's generator. A
 * small Dice wrapper turns the generator into inclusive ranges, one-in-n chances and picks from a
 * vector. Filling runs satellites, then transponders, then services, then favourite groups, and
 * the order matters: services draw transponder slots from the count just set, and group entries
 * copy Index values from the services already written. Rare branches plant the oddities the header
 * lists; RandomShapeWithin draws a smaller shape with the same dice.
 */
#include "support/random_database.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Dice {
 public:
  explicit Dice(std::mt19937& rng) : rng_(rng) {}

  // Both bounds are inclusive: OneIn(4) is true only for a draw of 1 from 1 to 4, one chance in
  // four.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool OneIn(int n) { return Between(1, n) == 1; }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Between(0, 255)); }
  template <typename T>
  const T& Pick(const std::vector<T>& from) {
    // Requires a non-empty vector; the pools below always hold at least one entry.
    return from[static_cast<std::size_t>(Between(0, static_cast<int>(from.size()) - 1))];
  }

 private:
  std::mt19937& rng_;
};

// Bytes a receiver's names are made of: letters of both cases, digits, punctuation, spaces and
// bytes of the upper half, never a zero.
char NameByte(Dice& dice) {
  static const std::string kPlain =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789  .-_+[]{}@`~";
  // One byte in eight comes from 0x80 to 0xFF and the rest from kPlain, which holds no zero, so no
  // name ends early.
  if (dice.OneIn(8)) return static_cast<char>(dice.Between(0x80, 0xFF));
  return kPlain[static_cast<std::size_t>(dice.Between(0, static_cast<int>(kPlain.size()) - 1))];
}

std::string RandomText(Dice& dice, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += NameByte(dice);
  return text;
}

// Writes text into a field as raw bytes: a text as long as the field leaves no terminator.
void PutField(TService& service, ByteField field, const std::string& text) {
  // Zeroes the whole field first so a shorter text leaves none of the old bytes behind; a text of
  // field size or longer is cut and keeps no zero.
  std::fill_n(service.Bytes.begin() + static_cast<std::ptrdiff_t>(field.offset), field.size, 0);
  std::copy_n(text.begin(), std::min(text.size(), field.size),
              service.Bytes.begin() + static_cast<std::ptrdiff_t>(field.offset));
}

std::string RandomName(Dice& dice) {
  // Stems that make equal keys and names that begin other names.
  static const std::vector<std::string> kStems = {"BBC", "bbc",  "BBC ONE", "abc", "ABD",
                                                  " ",   "1 TV", "Z",       "z"};
  std::string name;
  // A third of names start from a stem and a sixth get 1 to 3 leading spaces. One in twenty is
  // instead replaced outright by 31 random bytes, which can fill a field with no terminator.
  if (dice.OneIn(3)) name = dice.Pick(kStems);
  if (dice.OneIn(6)) name = std::string(static_cast<std::size_t>(dice.Between(1, 3)), ' ') + name;
  if (dice.OneIn(20)) return RandomText(dice, 31);
  return name + RandomText(dice, dice.Between(0, 12));
}

std::vector<std::string> ProviderPool(Dice& dice, int size) {
  // Seeds the pool with fixed edge texts: an empty one, case and spacing variants and one with a
  // high byte. It then pads with random texts, now and then 20 or 21 bytes long.
  std::vector<std::string> pool = {"", "Others", "7TV", " Sky", "\xE9tv", "Sky", "sky"};
  while (static_cast<int>(pool.size()) < size) {
    const int length = dice.OneIn(6) ? dice.Between(20, 21) : dice.Between(1, 10);
    pool.push_back(RandomText(dice, length));
  }
  // Truncating to the requested size can drop fixed entries: a size of 3 keeps only "", "Others"
  // and "7TV", and a size under 1 still keeps the empty text.
  pool.resize(static_cast<std::size_t>(std::max(size, 1)));
  return pool;
}

std::vector<std::string> LanguagePool(Dice& dice, int size) {
  std::vector<std::string> pool = {"", "eng", "ENG", "aud", "1ab", "\xE9ng", " en", "engl", "e"};
  while (static_cast<int>(pool.size()) < size) pool.push_back(RandomText(dice, dice.Between(1, 4)));
  pool.resize(static_cast<std::size_t>(std::max(size, 1)));
  return pool;
}

void FillSatellites(ChannelDatabase& db, const RandomShape& shape) {
  for (int s = 0; s < kSatelliteCapacity; ++s) {
    TSatellite& satellite = db.Config.Satellites[static_cast<std::size_t>(s)];
    satellite = TSatellite{};
    if (s >= shape.satellites) continue;
    satellite.SetName("Sat " + std::to_string(s));
    satellite.SetInUse(true);
  }
}

void FillTransponders(ChannelDatabase& db, Dice& dice, const RandomShape& shape) {
  TTransponder free;
  // Every slot starts as all 0xFF bytes, the fill that DeleteTransponderLiterally writes, so slots
  // past shape.transponders hold no transponder.
  free.Bytes.fill(0xFF);
  db.Transponders.fill(free);
  for (int t = 0; t < shape.transponders; ++t) {
    TTransponder& tp = db.Transponders[static_cast<std::size_t>(t)];
    tp = TTransponder{};
    // Now and then a satellite slot past the table or a deleted transponder's marker.
    const int sat = dice.OneIn(10) || shape.satellites == 0 ? dice.Between(kSatelliteCapacity, 255)
                                                            : dice.Between(0, shape.satellites - 1);
    tp.SetSatIndex(static_cast<std::uint8_t>(sat));
    tp.SetFrequency(10700000u + static_cast<std::uint32_t>(t) * 1000u);
  }
  db.TransponderCount = static_cast<std::uint16_t>(shape.transponders);
}

std::int16_t RandomIndex(Dice& dice, int slot, int services) {
  // One service in ten gets an Index drawn from the range of slots, which makes duplicates likely.
  // Of the rest, one in twenty gets a negative Index and one in twenty a large one. Otherwise the
  // Index equals the slot.
  if (dice.OneIn(10)) return static_cast<std::int16_t>(dice.Between(0, std::max(services - 1, 0)));
  if (dice.OneIn(20)) return static_cast<std::int16_t>(dice.Between(-32768, -1));
  if (dice.OneIn(20)) return static_cast<std::int16_t>(dice.Between(0, 32767));
  return static_cast<std::int16_t>(slot);
}

std::uint16_t RandomTpIndex(Dice& dice, int transponders) {
  // With no transponders every service is unattached: half get kNoTransponder, the other half a
  // slot at or past the count, up to 0xFFFE.
  if (transponders == 0 || dice.OneIn(12)) {
    return dice.OneIn(2) ? kNoTransponder
                         : static_cast<std::uint16_t>(dice.Between(transponders, 0xFFFE));
  }
  return static_cast<std::uint16_t>(dice.Between(0, transponders - 1));
}

void FillServices(ChannelDatabase& db, Dice& dice, const RandomShape& shape) {
  const std::vector<std::string> providers = ProviderPool(dice, shape.providers);
  const std::vector<std::string> languages = LanguagePool(dice, shape.languages);
  // Repeats weight the draw: 1 comes up three times in seven and 2 twice.
  static const std::vector<std::uint8_t> kServiceTypes = {0, 1, 1, 1, 2, 2, 3};
  ClearServices(db);
  for (int s = 0; s < shape.services; ++s) {
    TService& service = db.Services[static_cast<std::size_t>(s)];
    service.SetIndex(RandomIndex(dice, s, shape.services));
    for (int i = 0; i < TService::kCaSystemCount; ++i) {
      service.SetCaSystem(i, dice.OneIn(2) ? 0 : dice.Byte());
    }
    PutField(service, service_layout::Provider, dice.Pick(providers));
    PutField(service, service_layout::Name, RandomName(dice));
    PutField(service, service_layout::Language, dice.Pick(languages));
    service.SetServiceType(dice.Pick(kServiceTypes));
    service.SetTpIndex(RandomTpIndex(dice, shape.transponders));
    service.SetServiceId(static_cast<std::uint16_t>(dice.Between(0, 0xFFFF)));
    // The whole flags byte is written at random rather than through setters, so any combination of
    // flag bits appears.
    service.Bytes[service_layout::ServiceFlags.offset] = dice.Byte();
  }
  db.ServiceCount = static_cast<std::uint16_t>(shape.services);
}

std::int16_t RandomEntry(Dice& dice, const ChannelDatabase& db) {
  // Three entries in four copy the Index of a random existing service. The rest are -1 half the
  // time, otherwise any 16-bit value, which may match nothing.
  if (db.ServiceCount > 0 && !dice.OneIn(4)) {
    return db.Services[static_cast<std::size_t>(dice.Between(0, db.ServiceCount - 1))].Index();
  }
  if (dice.OneIn(2)) return -1;
  return static_cast<std::int16_t>(dice.Between(-32768, 32767));
}

void FillGroups(ChannelDatabase& db, Dice& dice) {
  for (TFavGroup& group : db.Config.FavGroups) {
    // Reads db.Services through RandomEntry, so it must run after FillServices.
    for (int i = 0; i < TFavGroup::kCapacity; ++i) group.SetEntry(i, RandomEntry(dice, db));
    // A file may claim more members than a group holds.
    group.SetCount(dice.OneIn(6) ? dice.Between(TFavGroup::kCapacity + 1, 0xFFFF)
                                 : dice.Between(0, TFavGroup::kCapacity));
  }
}

}  // namespace

void FillRandomDatabase(ChannelDatabase& db, std::mt19937& rng, const RandomShape& shape) {
  Dice dice(rng);
  FillSatellites(db, shape);
  FillTransponders(db, dice, shape);
  FillServices(db, dice, shape);
  FillGroups(db, dice);
}

RandomShape RandomShapeWithin(std::mt19937& rng, const RandomShape& largest) {
  Dice dice(rng);
  // Providers and languages are drawn from 1 up, while the other counts may reach zero.
  return {.satellites = dice.Between(0, largest.satellites),
          .transponders = dice.Between(0, largest.transponders),
          .services = dice.Between(0, largest.services),
          .providers = dice.Between(1, largest.providers),
          .languages = dice.Between(1, largest.languages)};
}
