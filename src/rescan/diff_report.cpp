/*
 * Turns a ChannelDiff into report lines meant for people, plus a one-line count summary.
 * DiffReport builds a DiffWriter over both databases and the output vector, then calls Satellites,
 * Transponders and Services in that order, so the lines come out grouped that way. Each line is
 * appended through Line. Slots of added records index the newer file, slots of removed ones the
 * older file, and change pairs index both. Service changes go through the Changes template, which
 * describes a service before and after the change. Favourite lines read the bitmasks DiffGroups
 * computes once, when the writer is built.
 */
#include "rescan/diff_report.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "export/record_labels.h"
#include "record_texts/satellite_texts.h"
#include "rescan/diff_counts.h"
#include "rescan/diff_groups.h"

namespace {

// Its transponder's label, or "no transponder".
std::string PlaceLabel(const ChannelDatabase& db, const TService& s) {
  // When the service's TpIndex matches no transponder, FindTransponder yields nothing and the
  // label falls back to plain text.
  const std::optional<TTransponder> t = FindTransponder(db, s.TpIndex());
  return t ? TransponderLabel(db, *t) : "no transponder";
}

// "Nova News" TV, Astra 1 (19.2  E) 10729 H, SID 1001
std::string ServiceLabel(const ChannelDatabase& db, int slot) {
  const TService& s = db.Services[static_cast<std::size_t>(slot)];
  return Quoted(s.Name()) + (s.IsRadio() ? " radio, " : " TV, ") + PlaceLabel(db, s) + ", SID " +
         std::to_string(s.ServiceId());
}

std::string LnbText(const TSatellite& s) {
  return "type " + std::to_string(s.LnbType()) + " " + std::to_string(s.LnbLowFreq()) + "/" +
         std::to_string(s.LnbHighFreq());
}

std::string DiseqcText(const TSatellite& s) {
  return "type " + std::to_string(s.DiseqcType()) + " port " + std::to_string(s.DiseqcPort());
}

std::string PidsText(const TService& s) {
  return "video " + std::to_string(s.VideoPid()) + ", audio " + std::to_string(s.AudioPid()) +
         ", PCR " + std::to_string(s.PcrPid());
}

// Groups are shown numbered from 1: a mask with bits 0 and 2 set gives "Fav 1, Fav 3", and a mask
// with no bit below kFavGroupCount gives "none".
std::string GroupsText(std::uint8_t groups) {
  std::string text;
  for (int g = 0; g < kFavGroupCount; ++g) {
    if ((groups >> g & 1u) == 0) continue;
    text += (text.empty() ? "Fav " : ", Fav ") + std::to_string(g + 1);
  }
  return text.empty() ? "none" : text;
}

class DiffWriter {
 public:
  DiffWriter(const ChannelDatabase& older, const ChannelDatabase& newer,
             std::vector<DiffReportLine>& lines)
      : older_(older), newer_(newer), lines_(lines), groups_(older, newer) {}

  void Satellites(const ChannelDiff& d) {
    // An added satellite exists only in the newer file and a removed one only in the older file,
    // so each is labelled from its own database.
    for (int slot : d.satellitesAdded) Line("satellite added", SatelliteLabel(Sat(newer_, slot)));
    for (int slot : d.satellitesRemoved) {
      Line("satellite removed", SatelliteLabel(Sat(older_, slot)));
    }
    for (const SatelliteChange& c : d.satellitesChanged) {
      const TSatellite& a = Sat(older_, c.oldSlot);
      const TSatellite& b = Sat(newer_, c.newSlot);
      std::vector<std::string> parts;
      if (c.name) parts.push_back("name " + Quoted(a.Name()) + " -> " + Quoted(b.Name()));
      if (c.position) parts.push_back("position " + PositionText(a) + " -> " + PositionText(b));
      if (c.lnb) parts.push_back("LNB " + LnbText(a) + " -> " + LnbText(b));
      if (c.diseqc) parts.push_back("DiSEqC " + DiseqcText(a) + " -> " + DiseqcText(b));
      std::string text = SatelliteLabel(a) + ":";
      // The first part follows the colon after a space and later parts follow "; ", giving "label:
      // name a -> b; position c -> d".
      for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "; " : " ") + parts[i];
      Line("satellite changed", text);
    }
  }

  void Transponders(const ChannelDiff& d) {
    for (int slot : d.transpondersAdded) {
      Line("transponder added", TransponderLabel(newer_, newer_.Transponders[slot]));
    }
    for (int slot : d.transpondersRemoved) {
      Line("transponder removed", TransponderLabel(older_, older_.Transponders[slot]));
    }
  }

  void Services(const ChannelDiff& d) {
    for (int slot : d.servicesAdded) Line("service added", ServiceLabel(newer_, slot));
    // Only lines about a service of the older file carry its slot, so added services keep
    // olderSlot at -1.
    for (int slot : d.servicesRemoved) Line("service removed", ServiceLabel(older_, slot), slot);
    Changes("service renamed", d.renamed, [](const TService& s) { return Quoted(s.Name()); });
    Changes("service moved", d.moved, [](const ChannelDatabase& db, int slot) {
      return PlaceLabel(db, db.Services[static_cast<std::size_t>(slot)]);
    });
    Changes("service PIDs", d.pidsChanged, PidsText);
    Changes("service CA flag", d.caFlagChanged,
            [](const TService& s) { return s.Scrambled() ? "scrambled" : "free to air"; });
    Changes("service lock", d.lockChanged,
            [](const TService& s) { return s.Locked() ? "locked" : "unlocked"; });
    // This describer takes the database and the slot, because groups_ picks the older or the newer
    // mask table by which database it is given.
    Changes("service favourites", d.favouritesChanged, [this](const ChannelDatabase& db, int slot) {
      return GroupsText(groups_.Of(db, slot));
    });
  }

 private:
  static const TSatellite& Sat(const ChannelDatabase& db, int slot) {
    return db.Config.Satellites[static_cast<std::size_t>(slot)];
  }

  // One line a pair: the service as it was, then what describe says of it before and after.
  // describe takes the service, or the database and the slot where it needs more.
  template <typename Describe>
  void Changes(const char* what, const std::vector<ServicePair>& pairs, Describe describe) {
    // Picks the call at compile time: a describer that accepts a TService gets the record at the
    // slot, and any other gets the database and the slot. PidsText and the lambdas above can
    // therefore be passed as they are.
    const auto said = [&](const ChannelDatabase& db, int slot) -> std::string {
      if constexpr (std::is_invocable_v<Describe, const TService&>) {
        return describe(db.Services[static_cast<std::size_t>(slot)]);
      } else {
        return describe(db, slot);
      }
    };
    for (const ServicePair& p : pairs) {
      Line(what,
           ServiceLabel(older_, p.oldSlot) + ": " + said(older_, p.oldSlot) + " -> " +
               said(newer_, p.newSlot),
           p.oldSlot);
    }
  }

  void Line(const char* what, std::string text, int olderSlot = -1) {
    lines_.push_back({what, std::move(text), olderSlot});
  }

  const ChannelDatabase& older_;
  const ChannelDatabase& newer_;
  std::vector<DiffReportLine>& lines_;
  DiffGroups groups_;
};

}  // namespace

std::vector<DiffReportLine> DiffReport(const ChannelDiff& diff, const ChannelDatabase& older,
                                       const ChannelDatabase& newer) {
  std::vector<DiffReportLine> lines;
  DiffWriter writer(older, newer, lines);
  writer.Satellites(diff);
  writer.Transponders(diff);
  writer.Services(diff);
  return lines;
}

std::string DiffCountLine(const ChannelDiff& diff) {
  std::ostringstream out;
  const char* section = "";
  for (const DiffCount& c : DiffCounts(diff)) {
    // A DiffCount whose section differs from the one before opens a new section, so the text reads
    // "satellites: 1 added, 0 removed, 1 changed; transponders: 2 added, ...", with "; " before
    // every section but the first.
    const bool first = std::string(section) != c.section;
    if (first) out << (*section ? "; " : "") << c.section << ":";
    out << (first ? " " : ", ") << c.count << " " << c.words;
    section = c.section;
  }
  return out.str();
}
