#pragma once

// One record as a JSON object for scripts: raw field values, texts as their bytes in UTF-8. Keys
// keep the order of the record layouts, which reads better than sorted keys.

#include <nlohmann/json.hpp>

#include "database/channel_database.h"

nlohmann::ordered_json SatelliteJson(int slot, const TSatellite& s);
nlohmann::ordered_json TransponderJson(int slot, const TTransponder& t);
nlohmann::ordered_json ServiceJson(int slot, const TService& s);
nlohmann::ordered_json FavouriteJson(int group, const TFavGroup& g);
