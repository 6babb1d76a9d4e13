/*
 * Lists, for a ChannelDiff, the size of each change list as a DiffCount carrying its section, JSON
 * key and report words. The thirteen entries run satellites, then transponders, then services, and
 * each section's entries stay together, which DiffCountLine needs to print each section name once.
 */
#include "rescan/diff_counts.h"

std::vector<DiffCount> DiffCounts(const ChannelDiff& d) {
  return {{"satellites", "added", "added", d.satellitesAdded.size()},
          {"satellites", "removed", "removed", d.satellitesRemoved.size()},
          {"satellites", "changed", "changed", d.satellitesChanged.size()},
          {"transponders", "added", "added", d.transpondersAdded.size()},
          {"transponders", "removed", "removed", d.transpondersRemoved.size()},
          {"services", "added", "added", d.servicesAdded.size()},
          {"services", "removed", "removed", d.servicesRemoved.size()},
          {"services", "renamed", "renamed", d.renamed.size()},
          {"services", "moved", "moved", d.moved.size()},
          {"services", "pids", "PIDs changed", d.pidsChanged.size()},
          {"services", "caFlag", "CA flag changed", d.caFlagChanged.size()},
          {"services", "lock", "lock changed", d.lockChanged.size()},
          {"services", "favourites", "favourites changed", d.favouritesChanged.size()}};
}
