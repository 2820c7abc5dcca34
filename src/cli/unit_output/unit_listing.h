#pragma once
// The lists of units `history --find` and `history --latest` print: lines for
// a terminal, or CSV for a spreadsheet. Room, serial number and facility come
// from the backups, so they are shown as plain text in UTF-8, a control
// character as '?', and every CSV cell is kept from being taken for a formula.

#include <string>
#include <string_view>
#include <vector>

#include "files/history/unit_phone_search.h"

namespace quarvo::cli {

// Windows-1252 bytes as UTF-8 for a terminal or a CSV file; a control
// character (line breaks included) becomes '?'.
std::string shownPlainText(std::string_view bytes);

// One line (terminal) or row (CSV) per phone field holding the number.
std::string unitsCallingText(const std::vector<UnitBackupSummary>& units);
std::string unitsCallingCsv(const std::vector<UnitBackupSummary>& units);

// One line or row per unit.
std::string latestBackupsText(const std::vector<UnitBackupSummary>& units);
std::string latestBackupsCsv(const std::vector<UnitBackupSummary>& units);

}  // namespace quarvo::cli
