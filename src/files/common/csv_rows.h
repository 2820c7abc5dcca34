#pragma once
// The one CSV reader and writer of the program: the installation log, the
// series journal and a room list saved by a spreadsheet. Quoted fields, CR LF
// row ends; reading also takes what spreadsheets write elsewhere (a UTF-8
// byte-order mark, ";" or tab between the fields).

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

// One row as read, with the line of the text it starts on (1-based) and
// whether it ended properly: a quote left open at the end of the text (a
// row cut short) leaves `complete` false.
struct CsvRow {
    std::size_t line = 1;
    std::vector<std::string> fields;
    bool complete = true;
};

// The rows of CSV text (quotes undone) separated by `separator`; a last row
// without its line end counts, blank lines give rows without fields.
std::vector<CsvRow> csvRowsWithLines(std::string_view text, char separator = ',');

// The cell's own text: the apostrophe spreadsheetTextCell put before a formula
// character taken off again, and no other.
std::string plainTextCell(std::string_view cell);

// The text without a UTF-8 byte-order mark at its start.
std::string_view withoutByteOrderMark(std::string_view text);
bool startsWithByteOrderMark(std::string_view text);

// The separator a spreadsheet chose for the file: whichever of ",", ";" and
// tab stands most often outside quotes in its first non-blank line (tab, then
// ";" on a tie); "," when none does (one column).
char csvSeparatorOf(std::string_view text);

}  // namespace quarvo
