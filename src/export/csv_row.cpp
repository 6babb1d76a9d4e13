/*
 * Formats one CSV record from a list of fields.
 */
#include "export/csv_row.h"

namespace {

std::string CsvField(const std::string& field) {
  // A field without any special character is returned as it is, so an empty field gives an empty
  // cell.
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

}  // namespace

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row.push_back(',');
    row += CsvField(fields[i]);
  }
  row += "\r\n";
  return row;
}
