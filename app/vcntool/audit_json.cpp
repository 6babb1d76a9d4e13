/*
 * Turns a FileAudit into the JSON audit report. JsonWriter holds the stored database and maps each
 * kind of finding to an array of records in the shared record_json forms, converting stored
 * Latin-1 texts to UTF-8 on the way. AuditJson then pairs those arrays by position with
 * AuditCounts, so each array lands under its kind's key, and it adds a counts object that ends
 * with the total. The slots inside the findings index the database the writer holds, so the audit
 * and the database must come from the same open file.
 */
#include "audit_json.h"

#include <string>
#include <vector>

#include "audit/audit_counts.h"
#include "export/latin1_text.h"
#include "record_json.h"

namespace {

using Json = nlohmann::ordered_json;

class JsonWriter {
 public:
  explicit JsonWriter(const ChannelDatabase& db) : db_(db) {}

  // One array a kind, in the order of AuditCounts.
  std::vector<Json> Arrays(const FileAudit& a) const {
    // The order and number of these arrays must match AuditCounts entry for entry. AuditJson files
    // array i under counts[i].key, so an added, dropped or swapped kind would put findings under
    // the wrong key or read past the end of this vector.
    return {
        Each(a.servicesWithoutTransponder,
             [this](const ServiceWithoutTransponder& s) {
               return Json{{"service", Service(s.slot)}, {"reason", Reason(s.why)}};
             }),
        Each(a.transpondersOfUnusedSatellites, [this](int slot) { return Transponder(slot); }),
        Each(a.crowdedSatellites,
             [this](const CrowdedSatellite& c) {
               return Json{{"satellite", SatelliteJson(c.slot, Satellite(c.slot))},
                           {"transponders", c.transponders}};
             }),
        Each(a.repeatedServiceIds,
             [this](const RepeatedServiceId& r) {
               return Json{{"serviceId", r.serviceId},
                           {"transponder", Transponder(r.transponder)},
                           {"services", Each(r.services, [this](int s) { return Service(s); })}};
             }),
        Each(a.unmatchedFavourites,
             [this](const UnmatchedFavourite& u) {
               return Json{{"group", u.group},
                           {"name", GroupName(u.group)},
                           {"position", u.position},
                           {"entry", u.entry}};
             }),
        Each(a.overfullGroups,
             [this](const OverfullGroup& o) {
               return Json{
                   {"group", o.group}, {"name", GroupName(o.group)}, {"count", o.storedCount}};
             }),
        Each(a.namesWithBytesAfterEnd, [this](const NameWithBytesAfterEnd& n) { return Name(n); }),
        Each(a.radioWithVideoPid, [this](int slot) { return Service(slot); }),
        Each(a.tvWithoutVideoPid, [this](int slot) { return Service(slot); })};
  }

 private:
  // Each enumerator has its own word; the empty text after the switch is reached only for a value
  // outside them.
  static const char* Reason(MissingTransponder why) {
    switch (why) {
      case MissingTransponder::None:
        return "none";
      case MissingTransponder::PastTheList:
        return "pastTheList";
      case MissingTransponder::MarkedDeleted:
        return "markedDeleted";
    }
    return "";
  }

  // The slot is used as an index with no range check, so it must come from an audit of db_ itself.
  const TSatellite& Satellite(int slot) const {
    return db_.Config.Satellites[static_cast<std::size_t>(slot)];
  }
  Json Transponder(int slot) const {
    return TransponderJson(slot, db_.Transponders[static_cast<std::size_t>(slot)]);
  }
  Json Service(int slot) const {
    return ServiceJson(slot, db_.Services[static_cast<std::size_t>(slot)]);
  }
  // Group names are stored as Latin-1 bytes; converting them keeps every string in the dumped JSON
  // valid UTF-8.
  std::string GroupName(int group) const {
    return Latin1ToUtf8(db_.Config.FavGroups[static_cast<std::size_t>(group)].Name());
  }

  // The record, the field, and the field's text up to its first zero byte.
  Json Name(const NameWithBytesAfterEnd& n) const {
    const auto slot = static_cast<std::size_t>(n.slot);
    switch (n.field) {
      case NameField::ServiceName:
        return Named("service", n.slot, "name", db_.Services[slot].Name());
      case NameField::Provider:
        return Named("service", n.slot, "provider", db_.Services[slot].Provider());
      case NameField::SatelliteName:
        return Named("satellite", n.slot, "name", Satellite(n.slot).Name());
      case NameField::GroupName:
        return Named("favourites", n.slot, "name", db_.Config.FavGroups[slot].Name());
    }
    // Null comes only from a field value outside the four cases.
    return Json();
  }
  static Json Named(const char* record, int slot, const char* field, const std::string& text) {
    return {{"record", record}, {"slot", slot}, {"field", field}, {"text", Latin1ToUtf8(text)}};
  }

  template <typename Finding, typename Record>
  static Json Each(const std::vector<Finding>& findings, Record record) {
    // It starts from an explicit array, so a kind with no findings still prints as [] rather than
    // null.
    Json list = Json::array();
    for (const Finding& f : findings) list.push_back(record(f));
    return list;
  }

  const ChannelDatabase& db_;
};

}  // namespace

nlohmann::ordered_json AuditJson(const FileAudit& audit, const ChannelDatabase& stored) {
  // ordered_json keeps insertion order, so the kinds appear in AuditCounts order and counts comes
  // last, with total as its final key.
  const std::vector<Json> arrays = JsonWriter(stored).Arrays(audit);
  const std::vector<AuditCount> counts = AuditCounts(audit);
  Json json = Json::object();
  Json countsJson = Json::object();
  for (std::size_t i = 0; i < counts.size(); ++i) {
    json[counts[i].key] = arrays[i];
    countsJson[counts[i].key] = counts[i].count;
  }
  countsJson["total"] = TotalFindings(counts);
  json["counts"] = countsJson;
  return json;
}
