#include "files/install_log/csv_rows.h"

namespace quarvo {

std::string spreadsheetTextCell(std::string_view cell) {
    constexpr std::string_view kFormulaStarts = "=+-@\t\r";
    std::string text;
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
        if (c == '\n' && !quoted) {
            ++rows;
            rowOpen = false;
        } else {
            rowOpen = true;
        }
    }
    return rowOpen ? rows + 1 : rows;
}

}  // namespace quarvo
