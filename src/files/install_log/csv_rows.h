#pragma once
// The few CSV rules the installation log and the series journal need: quoted
// fields, CR LF row ends.

#include <string>
#include <string_view>
#include <vector>

namespace quarvo {

// A cell that begins with =, +, -, @, tab or CR would be taken for a formula by
// a spreadsheet (and could run one); a leading apostrophe makes it plain text.
std::string spreadsheetTextCell(std::string_view cell);

// One row: every field made a text cell, in double quotes, quotes inside
// doubled, CR LF at the end. Commas, quotes and line breaks inside a field
// survive a read.
std::string csvRow(const std::vector<std::string>& fields);

// Rows in CSV text: line ends inside quoted fields do not count, a last row
// without its line end does.
std::size_t csvRowCount(std::string_view text);

// The fields of each row as csvRow writes them (quotes undone); a last row
// without its line end counts, blank lines give empty rows.
std::vector<std::vector<std::string>> csvRows(std::string_view text);

// The cell's own text: the apostrophe spreadsheetTextCell put before a formula
// character taken off again, and no other.
std::string plainTextCell(std::string_view cell);

}  // namespace quarvo
