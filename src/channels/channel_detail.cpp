#include "channels/channel_detail.h"

#include <cstdint>
#include <limits>

namespace {

template <typename Setter>
void StoreInRange(int value, int highest, Setter store) {
  if (value >= 0 && value <= highest) store(static_cast<std::uint16_t>(value));
}

}  // namespace

void ApplyChannelDetail(TService& service, const ChannelDetail& detail) {
  // A text shown from the record and left alone is not rewritten: one that fills its field without
  // a terminator would lose its last byte, and the bytes after a terminator would be cleared.
  if (detail.name != service.Name()) service.SetName(detail.name);
  if (detail.provider != service.Provider()) service.SetProvider(detail.provider);
  service.SetServiceType(detail.radio ? kServiceRadio : kServiceTv);
  StoreInRange(detail.serviceId, std::numeric_limits<std::uint16_t>::max(),
               [&](std::uint16_t v) { service.SetServiceId(v); });
  StoreInRange(detail.videoPid, kMaxPid, [&](std::uint16_t v) { service.SetVideoPid(v); });
  StoreInRange(detail.audioPid, kMaxPid, [&](std::uint16_t v) { service.SetAudioPid(v); });
  StoreInRange(detail.pcrPid, kMaxPid, [&](std::uint16_t v) { service.SetPcrPid(v); });
  service.SetScrambled(detail.scrambled);
}
