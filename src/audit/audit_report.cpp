/*
 * Turns a FileAudit into readable report lines, each holding a kind, a text and a location, using
 * the stored database the audit was made on. AuditReport feeds one AuditWriter the audit's lists
 * in a fixed order: services, transponders, favourites, then per-record checks. The lines
 * therefore come out grouped by kind in that order. Every slot the audit names is used as an index
 * into that database's tables.
 */
#include "audit/audit_report.h"

#include "audit/service_slot_label.h"
#include "export/record_labels.h"

namespace {

// Fav 2 "Sport": by the editor's Fav column, then the group's own name.
std::string GroupText(const ChannelDatabase& db, int group) {
  // Group numbers are shown 1-based: group 1 prints as "Fav 2".
  return "Fav " + std::to_string(group + 1) + " " +
         Quoted(db.Config.FavGroups[static_cast<std::size_t>(group)].Name());
}

// Explains why a service has no transponder. For example, TpIndex 4000 in a file of 3500
// transponders gives "TpIndex 4000, past the 3500 transponders". A value outside the listed
// reasons gets the bare index.
std::string MissingText(const ChannelDatabase& db, const TService& s, MissingTransponder why) {
  const std::string tpIndex = "TpIndex " + std::to_string(s.TpIndex());
  switch (why) {
    case MissingTransponder::None:
      return tpIndex + " (none)";
    case MissingTransponder::PastTheList:
      return tpIndex + ", past the " + std::to_string(db.TransponderCount) + " transponders";
    case MissingTransponder::MarkedDeleted:
      return tpIndex + ", a transponder marked deleted";
  }
  return tpIndex;
}

// A service name and a provider both point at the service slot. For a group name, slot holds the
// group number.
FindingLocation NameLocation(const NameWithBytesAfterEnd& n) {
  switch (n.field) {
    case NameField::ServiceName:
    case NameField::Provider:
      return {FindingPlace::Service, n.slot};
    case NameField::SatelliteName:
      return {FindingPlace::Satellite, n.slot};
    case NameField::GroupName:
      return {FindingPlace::FavouriteGroup, n.slot};
  }
  return {FindingPlace::Service, n.slot};
}

// For GroupName, slot is the group number, printed 1-based like GroupText.
std::string NameText(const ChannelDatabase& db, const NameWithBytesAfterEnd& n) {
  const auto slot = static_cast<std::size_t>(n.slot);
  const std::string at = std::to_string(n.slot);
  switch (n.field) {
    case NameField::ServiceName:
      return "service slot " + at + ", name " + Quoted(db.Services[slot].Name());
    case NameField::Provider:
      return "service slot " + at + ", provider " + Quoted(db.Services[slot].Provider());
    case NameField::SatelliteName:
      return "satellite slot " + at + ", name " + Quoted(db.Config.Satellites[slot].Name());
    case NameField::GroupName:
      return "Fav " + std::to_string(n.slot + 1) + ", name " +
             Quoted(db.Config.FavGroups[slot].Name());
  }
  return at;
}

class AuditWriter {
 public:
  AuditWriter(const ChannelDatabase& db, std::vector<AuditReportLine>& lines)
      : db_(db), lines_(lines) {}

  void Services(const FileAudit& a) {
    for (const ServiceWithoutTransponder& s : a.servicesWithoutTransponder) {
      Line("service without a transponder",
           ServiceSlotLabel(db_, s.slot) + ", " + MissingText(db_, Service(s.slot), s.why),
           {FindingPlace::Service, s.slot});
    }
  }

  void Transponders(const FileAudit& a) {
    // Each transponder is described with the satellite slot it names, which is one the audit found
    // unused.
    for (int slot : a.transpondersOfUnusedSatellites) {
      const TTransponder& t = db_.Transponders[static_cast<std::size_t>(slot)];
      Line("transponder of an unused satellite slot",
           "transponder " + std::to_string(slot) + ", " + FrequencyLabel(t) +
               ", on satellite slot " + std::to_string(t.SatIndex()),
           {FindingPlace::Transponder, slot});
    }
    for (const CrowdedSatellite& c : a.crowdedSatellites) {
      Line("satellite with more than 200 transponders",
           "satellite slot " + std::to_string(c.slot) + ", " +
               SatelliteLabel(db_.Config.Satellites[static_cast<std::size_t>(c.slot)]) + ": " +
               std::to_string(c.transponders) + " transponders",
           {FindingPlace::Satellite, c.slot});
    }
    for (const RepeatedServiceId& r : a.repeatedServiceIds) {
      std::string text = "SID " + std::to_string(r.serviceId) + " on transponder " +
                         std::to_string(r.transponder) + ", " +
                         TransponderLabel(db_, db_.Transponders[r.transponder]) + ":";
      // The first service is preceded by a space and the others by ", ".
      for (std::size_t i = 0; i < r.services.size(); ++i) {
        text += i ? ", " : " ";
        text += ServiceSlotLabel(db_, r.services[i]);
      }
      // The location reads services[1], so each repeated ID must list at least two services.
      Line("service ID repeated on a transponder", text, {FindingPlace::Service, r.services[1]});
    }
  }

  void Favourites(const FileAudit& a) {
    for (const UnmatchedFavourite& u : a.unmatchedFavourites) {
      Line("favourite entry matching no service",
           GroupText(db_, u.group) + ", entry " + std::to_string(u.position) + ": Index " +
               std::to_string(u.entry),
           {FindingPlace::FavouriteGroup, u.group});
    }
    for (const OverfullGroup& o : a.overfullGroups) {
      // The stored count is reported against the capacity the open keeps.
      Line("favourite group past 200 entries",
           GroupText(db_, o.group) + " counts " + std::to_string(o.storedCount) +
               "; the open keeps the first " + std::to_string(TFavGroup::kCapacity),
           {FindingPlace::FavouriteGroup, o.group});
    }
  }

  void Records(const FileAudit& a) {
    for (const NameWithBytesAfterEnd& n : a.namesWithBytesAfterEnd) {
      Line("name with bytes after its end", NameText(db_, n), NameLocation(n));
    }
    for (int slot : a.radioWithVideoPid) {
      Line("radio service with a video PID",
           ServiceSlotLabel(db_, slot) + ", video PID " + std::to_string(Service(slot).VideoPid()),
           {FindingPlace::Service, slot});
    }
    for (int slot : a.tvWithoutVideoPid) {
      Line("TV service without a video PID",
           ServiceSlotLabel(db_, slot) + ", service type " +
               std::to_string(Service(slot).ServiceType()),
           {FindingPlace::Service, slot});
    }
  }

 private:
  // Converts the audit's int slots to the table's unsigned index.
  const TService& Service(int slot) const { return db_.Services[static_cast<std::size_t>(slot)]; }

  // The text is taken by value and moved into the output vector.
  void Line(const char* kind, std::string text, FindingLocation location) {
    lines_.push_back({kind, std::move(text), location});
  }

  // Both are references, so a writer must not outlive the database or the vector; AuditReport
  // keeps all three in one scope.
  const ChannelDatabase& db_;
  std::vector<AuditReportLine>& lines_;
};

}  // namespace

// stored must be the database the audit was made on, since the audit's slots index its tables.
std::vector<AuditReportLine> AuditReport(const FileAudit& audit, const ChannelDatabase& stored) {
  std::vector<AuditReportLine> lines;
  AuditWriter writer(stored, lines);
  writer.Services(audit);
  writer.Transponders(audit);
  writer.Favourites(audit);
  writer.Records(audit);
  return lines;
}
