/*
 * Builds the dedupe JSON: each removed service in dump form, read from the database as it was
 * before removal, with keptSlot added, then the number removed.
 */
#include "dedupe_json.h"

#include "record_json.h"

nlohmann::ordered_json DedupeJson(const std::vector<RemovedDuplicate>& removed,
                                  const ChannelDatabase& before) {
  using Json = nlohmann::ordered_json;
  Json list = Json::array();
  for (const RemovedDuplicate& r : removed) {
    Json service = ServiceJson(r.slot, before.Services[static_cast<std::size_t>(r.slot)]);
    service["keptSlot"] = r.keptSlot;
    list.push_back(std::move(service));
  }
  return {{"removed", list}, {"count", removed.size()}};
}
