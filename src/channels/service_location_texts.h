#pragma once

// Where a service is received, as the "Channel Edit" panel shows it. A service whose transponder
// or satellite does not exist is received nowhere: both texts are empty.

#include <string>

#include "database/channel_database.h"

// The satellite's name, two spaces and its position: "Astra  19.2  E".
std::string SatelliteText(const ChannelDatabase& db, const TService& service);

// The transponder's frequency in whole MHz, its polarity and its symbol rate, five spaces apart:
// "11778     V     27500".
std::string TransponderText(const ChannelDatabase& db, const TService& service);
