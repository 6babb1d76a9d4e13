/*
 * Reference deletion for tests: marks the slot all 0xFF, then removes its services, restarting the
 * scan after each removal.
 */
#include "support/literal_transponder_deletion.h"

void DeleteTransponderLiterally(ChannelDatabase& db, std::uint16_t slot) {
  db.Transponders[slot].Bytes.fill(0xFF);
  int i = 0;
  while (i < db.ServiceCount) {
    if (db.Services[i].TpIndex() == slot) {
      RemoveService(db, i);
      i = 0;
    } else if (db.Services[i].Index() == -1) {
      return;
    } else {
      ++i;
    }
  }
}
