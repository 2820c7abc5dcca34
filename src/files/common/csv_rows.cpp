/*
 * Writes CSV rows and reads them back, guarding cells that a spreadsheet would take as formulas.
 * spreadsheetTextCell puts an apostrophe before such cells on writing, and plainTextCell removes
 * it on reading. csvRow quotes every field. csvRowsWithLines splits text into rows with their line
 * numbers, and csvSeparatorOf picks the separator from the first line that holds cells.
 */
#include "files/common/csv_rows.h"

#include <utility>

namespace quarvo {

namespace {

// Leading characters that make a spreadsheet read a cell as a formula, tab and carriage return
// included.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

}  // namespace

std::string spreadsheetTextCell(std::string_view cell) {
    std::string text;
    // For example, "-5" is written as "'-5", and plainTextCell reads it back as "-5".
    if (!cell.empty() && kFormulaStarts.find(cell.front()) != std::string_view::npos) text += '\'';
    text += cell;
    return text;
}

std::string csvRow(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += ',';
        row += '"';
        for (char c : spreadsheetTextCell(fields[i])) {
            // Quotes inside a field are doubled, so a"b is written as "a""b".
            if (c == '"') row += '"';
            row += c;
        }
        row += '"';
    }
    row += "\r\n";
    return row;
}

std::size_t csvRowCount(std::string_view text) {
    std::size_t rows = 0;
    bool quoted = false;
    bool rowOpen = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;  // a doubled quote toggles twice
        // Counts line feeds outside quotes, plus one for a last row with no line feed, so "a\nb"
        // gives 2 and "a\n" gives 1.
        if (c == '\n' && !quoted) {
            ++rows;
            rowOpen = false;
        } else {
            rowOpen = true;
        }
    }
    return rowOpen ? rows + 1 : rows;
}

std::vector<CsvRow> csvRowsWithLines(std::string_view text, char separator) {
    std::vector<CsvRow> rows(1);
    std::string field;
    bool quoted = false;
    bool any = false;
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // line counts every line feed, quoted ones too, so a row that starts after a field
        // spanning several lines gets its true line number.
        if (c == '\n') ++line;
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == separator) {
            rows.back().fields.push_back(field);
            field.clear();
            any = false;
        } else if (c == '\n') {
            // An empty line gives a row with no fields, while a line holding only a quoted empty
            // cell gives one empty field.
            if (any || !field.empty() || !rows.back().fields.empty())
                rows.back().fields.push_back(field);
            field.clear();
            any = false;
            rows.push_back({line, {}, true});
        } else if (c != '\r') {
            field += c;
            any = true;
        }
    }
    if (any || !field.empty() || !rows.back().fields.empty()) rows.back().fields.push_back(field);
    // Only the last row can be incomplete, since an unclosed quote takes the rest of the text into
    // its field.
    rows.back().complete = !quoted;
    return rows;
}

std::string plainTextCell(std::string_view cell) {
    // The apostrophe is removed only when a formula character follows it, so "'abc" stays as
    // written.
    const bool markedText = cell.size() >= 2 && cell[0] == '\'' &&
                            kFormulaStarts.find(cell[1]) != std::string_view::npos;
    return std::string(markedText ? cell.substr(1) : cell);
}

std::string_view withoutByteOrderMark(std::string_view text) {
    return startsWithByteOrderMark(text) ? text.substr(3) : text;
}

bool startsWithByteOrderMark(std::string_view text) {
    // substr with a count of 3 gives fewer bytes for a shorter text, so such a text simply does
    // not match.
    return text.substr(0, 3) == "\xEF\xBB\xBF";
}

char csvSeparatorOf(std::string_view text) {
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    std::size_t tabs = 0;
    bool quoted = false;
    bool seenCell = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') {
            // Blank lines before the first cell are skipped, and counting stops at the end of the
            // first line that holds a cell or a separator.
            if (seenCell || commas + semicolons + tabs > 0) break;
            continue;
        }
        if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
        else if (c == '\t')
            ++tabs;
        else if (c != '\r' && c != ' ')
            seenCell = true;
    }
    // Ties go to tab, then semicolon, then comma. For example, "a;b,c" has one semicolon and one
    // comma, so ';' is picked.
    if (tabs > 0 && tabs >= semicolons && tabs >= commas) return '\t';
    if (semicolons > 0 && semicolons >= commas) return ';';
    return ',';
}

}  // namespace quarvo
