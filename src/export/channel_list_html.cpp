/*
 * Builds one HTML page as a string. The rows are made first, so the count of valid slots is known
 * for the heading, and then the head, style, header row and body are joined. Every text goes
 * through Escaped, receiver texts after Latin1ToUtf8. The header and the rows walk the same
 * favourite groups, so their columns stay in step.
 */
#include "export/channel_list_html.h"

#include <optional>

#include "database/fav_groups.h"
#include "export/latin1_text.h"
#include "record_texts/satellite_texts.h"
#include "record_texts/transponder_texts.h"

namespace {

constexpr const char* kMark = "\u2713";  // a tick

// text, UTF-8, with the characters HTML gives a meaning written as references.
std::string Escaped(const std::string& text) {
  std::string escaped;
  // Bytes are copied one by one. UTF-8 sequences pass through unchanged, because the four escaped
  // characters are all below 0x80 and no byte of a multibyte sequence is.
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Appended piece by piece: GCC 12 at -O3 takes "..." + std::string for an overlapping copy
// (-Wrestrict, a false positive of that compiler).
void AddCell(std::string& row, const std::string& text) {
  row += "<td>";
  row += Escaped(text);
  row += "</td>";
}

std::string ServiceRow(const ChannelDatabase& db, int slot, int number) {
  const TService& service = db.Services[static_cast<std::size_t>(slot)];
  const std::optional<TTransponder> transponder = FindTransponder(db, service.TpIndex());
  const std::optional<TSatellite> satellite =
      transponder ? FindSatellite(db, transponder->SatIndex()) : std::nullopt;
  std::string row = "<tr>";
  AddCell(row, std::to_string(number));
  AddCell(row, Latin1ToUtf8(service.Name()));
  // The lock cell and each favourite cell hold a tick or stay empty.
  AddCell(row, service.Locked() ? kMark : "");
  for (int group = 0; group < kFavGroupCount; ++group) {
    AddCell(row, IsInFavGroup(db, service.Index(), group) ? kMark : "");
  }
  std::string where;
  // The satellite name and its position are separated by two spaces; the cell stays empty without
  // a satellite.
  if (satellite)
    where = Latin1ToUtf8(satellite->Name()).append("  ").append(PositionText(*satellite));
  AddCell(row, where);
  std::string tuning;
  if (transponder) {
    // The frequency in whole MHz, the polarity text and the symbol rate, each separated by one
    // space.
    tuning = std::to_string(transponder->Frequency() / 1000);
    tuning.append(" ").append(PolarityText(transponder->Polarity())).append(" ");
    tuning.append(std::to_string(transponder->SymbolRate()));
  }
  AddCell(row, tuning);
  row += "</tr>\n";
  return row;
}

}  // namespace

std::string ChannelListHtml(const ChannelDatabase& db, std::span<const int> slots,
                            const ChannelListHeading& heading) {
  std::string rows;
  int count = 0;
  for (const int slot : slots) {
    // count goes up before the call, so the first valid row is numbered 1 and skipped slots leave
    // no gaps in the numbers.
    if (slot >= 0 && slot < db.ServiceCount) rows += ServiceRow(db, slot, ++count);
  }
  // Escaped once and used both for the title and for the h1.
  const std::string title = Escaped(heading.fileName);
  std::string html = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
  html += title;
  html +=
      "</title>\n<style>\n"
      "body { font-family: sans-serif; font-size: 9pt; }\n"
      "table { border-collapse: collapse; }\n"
      "th, td { border: 1px solid #999; padding: 1px 4px; text-align: left; "
      "white-space: nowrap; }\n"
      "th { background: #a6caf0; }\n"
      "</style>\n</head>\n<body>\n<h1>";
  html += title;
  html += "</h1>\n<p>";
  html += Escaped(heading.filter);
  html += ", ";
  html += std::to_string(count);
  html += count == 1 ? " channel" : " channels";
  html += "</p>\n<table width=\"100%\">\n<thead><tr><th>Num.</th><th>Name</th><th>Lock</th>";
  // This loop counts from 1 for the Fav N labels, while the row loop counts groups from 0.
  for (int group = 1; group <= kFavGroupCount; ++group) {
    html += "<th>Fav ";
    html += std::to_string(group);
    html += "</th>";
  }
  html += "<th>Satellite</th><th>Transponder</th></tr></thead>\n<tbody>\n";
  html += rows;
  html += "</tbody>\n</table>\n</body>\n</html>\n";
  return html;
}
