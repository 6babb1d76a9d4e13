#pragma once

// How the text reports name a record for people, in the words of the editor's pages.

#include <string>

#include "database/channel_database.h"

// The text in double quotes, its 8-bit bytes in UTF-8.
std::string Quoted(const std::string& text);

// "Astra 1 (19.2  E)"
std::string SatelliteLabel(const TSatellite& s);

// "10729 H": the frequency in MHz and the polarity.
std::string FrequencyLabel(const TTransponder& t);

// "Astra 1 (19.2  E) 10729 H", or "no satellite 10729 H" where the transponder lies on none.
std::string TransponderLabel(const ChannelDatabase& db, const TTransponder& t);
