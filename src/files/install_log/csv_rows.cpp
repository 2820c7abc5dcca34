/*
 * Writes and reads the CSV of the installation log. csvRow quotes every field after
 * spreadsheetTextCell has guarded formula starts, csvRows undoes the quoting, and plainTextCell
 * removes the guard. csvRowCount counts rows with the same quote tracking but without splitting
 * fields.
 */
#include "files/install_log/csv_rows.h"

namespace quarvo {

namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";

}  // namespace

std::string spreadsheetTextCell(std::string_view cell) {
    std::string text;
    // "-5" becomes "'-5", while an empty cell or "5" is left as it is.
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
            // A quote inside a field is written twice: a"b becomes "a""b".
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
        // A line end between quotes leaves the toggle set, so it does not end a row.
        if (c == '"') quoted = !quoted;  // a doubled quote toggles twice
        if (c == '\n' && !quoted) {
            ++rows;
            rowOpen = false;
        } else {
            rowOpen = true;
        }
    }
    // "a\r\nb" counts 2 rows, "a\r\n" counts 1, and empty text counts 0.
    return rowOpen ? rows + 1 : rows;
}

std::vector<std::vector<std::string>> csvRows(std::string_view text) {
    // The result starts with one empty row, so empty text gives a single row without fields.
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote gives one quote and a single quote ends the quoting;
            // text after it still joins the same field.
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
        } else if (c == ',') {
            rows.back().push_back(field);
            field.clear();
        } else if (c == '\n') {
            // `any` marks a field that was quoted or had text, so a quoted empty field ("") at a
            // row's end is kept, while a blank line gives a row without fields.
            if (any || !field.empty()) rows.back().push_back(field);
            field.clear();
            any = false;
            rows.emplace_back();
        } else if (c != '\r') {
            field += c;
            any = true;
        }
    }
    // The last row's field is kept without a line end. After a final "\r\n", the row opened there
    // stays empty: "a\r\n" gives [["a"], []].
    if (any || !field.empty()) rows.back().push_back(field);
    return rows;
}

std::string plainTextCell(std::string_view cell) {
    // Only an apostrophe followed by a formula character is taken off: "'=1" gives "=1", while
    // "'abc" stays as it is.
    const bool markedText = cell.size() >= 2 && cell[0] == '\'' &&
                            kFormulaStarts.find(cell[1]) != std::string_view::npos;
    return std::string(markedText ? cell.substr(1) : cell);
}

}  // namespace quarvo
