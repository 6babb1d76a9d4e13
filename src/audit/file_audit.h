#pragma once

// What a careful user would want to know about a channel file before the receiver loads it. The
// audit judges the database as the file stores it (OpenChannelFileAsStored): after the open's
// upkeep the services without a transponder would already be unlinked and the favourite entries
// the open cannot place already gone. Every finding names slots of that stored database; each
// list is in slot order (repeated service IDs by transponder, then service ID).

#include <cstdint>
#include <vector>

#include "database/channel_database.h"

// Why a service has no transponder.
enum class MissingTransponder {
  None,           // TpIndex 0xFFFF
  PastTheList,    // any other TpIndex at or past the transponder count
  MarkedDeleted,  // a transponder whose SatIndex is 0xFF, which the open drops
};

struct ServiceWithoutTransponder {
  int slot;
  MissingTransponder why;
  friend bool operator==(const ServiceWithoutTransponder&,
                         const ServiceWithoutTransponder&) = default;
};

struct CrowdedSatellite {
  int slot;
  int transponders;
  friend bool operator==(const CrowdedSatellite&, const CrowdedSatellite&) = default;
};

// Two or more services with one service ID on one transponder.
struct RepeatedServiceId {
  int transponder;
  std::uint16_t serviceId;
  std::vector<int> services;
  friend bool operator==(const RepeatedServiceId&, const RepeatedServiceId&) = default;
};

// An entry, within the group's count, that matches no service's Index.
struct UnmatchedFavourite {
  int group;
  int position;
  std::int16_t entry;
  friend bool operator==(const UnmatchedFavourite&, const UnmatchedFavourite&) = default;
};

// A group whose stored count passes its 200 entries; the open keeps the first 200.
struct OverfullGroup {
  int group;
  int storedCount;
  friend bool operator==(const OverfullGroup&, const OverfullGroup&) = default;
};

enum class NameField { ServiceName, Provider, SatelliteName, GroupName };

// A name field with a byte other than zero after its first zero byte.
struct NameWithBytesAfterEnd {
  NameField field;
  int slot;  // of the service, the satellite or the group
  friend bool operator==(const NameWithBytesAfterEnd&, const NameWithBytesAfterEnd&) = default;
};

struct FileAudit {
  std::vector<ServiceWithoutTransponder> servicesWithoutTransponder = {};
  // On a satellite slot not in use or past the table; one marked deleted lies on none.
  std::vector<int> transpondersOfUnusedSatellites = {};
  std::vector<CrowdedSatellite> crowdedSatellites = {};  // in use, with more than 200
  std::vector<RepeatedServiceId> repeatedServiceIds = {};
  std::vector<UnmatchedFavourite> unmatchedFavourites = {};
  std::vector<OverfullGroup> overfullGroups = {};
  std::vector<NameWithBytesAfterEnd> namesWithBytesAfterEnd = {};
  std::vector<int> radioWithVideoPid = {};
  std::vector<int> tvWithoutVideoPid = {};  // a service of any type but radio counts as TV

  bool Empty() const { return *this == FileAudit{}; }
  friend bool operator==(const FileAudit&, const FileAudit&) = default;
};

FileAudit AuditStoredFile(const ChannelDatabase& stored);
