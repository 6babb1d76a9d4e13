#pragma once

// The model side of "Apply Changes" on the channel page: the panel's values, its number boxes
// already read, written into one service record.

#include <string>

#include "database/service_record.h"

struct ChannelDetail {
  std::string name;      // cut to 30 bytes
  std::string provider;  // cut to 20 bytes
  bool radio = false;
  int serviceId = 0;
  int videoPid = 0;
  int audioPid = 0;
  int pcrPid = 0;
  bool scrambled = false;
};

constexpr int kMaxPid = 8191;

// Writes name, provider, type, service ID, the three PIDs and the Scrambled bit; every other byte
// of the record, the other flag bits among them, stays. A name or provider equal to the stored
// text keeps its field byte for byte. A PID outside 0 .. 8191 or a service ID
// outside 0 .. 65535 leaves that field as it was rather than storing a wrapped value.
void ApplyChannelDetail(TService& service, const ChannelDetail& detail);
