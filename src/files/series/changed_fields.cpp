/*
 * Writes and reads the journal's Changes cell. changedFieldsCell joins entries of the form name:
 * "before" -> "after" with "; " and doubles each quote inside a value. parseChangedFieldsCell
 * walks the cell with a single cursor and returns none as soon as anything departs from that
 * shape.
 */
#include "files/series/changed_fields.h"

namespace quarvo {

namespace {

std::string quoted(const std::string& value) {
    std::string text = "\"";
    for (const char c : value) {
        // Example: the value say "hi" is written as "say ""hi""".
        if (c == '"') text += '"';
        text += c;
    }
    return text + "\"";
}

// A quoted value at `at`; `at` is moved past it.
std::optional<std::string> readQuoted(const std::string& cell, std::size_t& at) {
    if (at >= cell.size() || cell[at] != '"') return std::nullopt;
    std::string value;
    for (++at; at < cell.size(); ++at) {
        if (cell[at] != '"') {
            value += cell[at];
        } else if (at + 1 < cell.size() && cell[at + 1] == '"') {
            value += '"';
            ++at;
        } else {
            ++at;
            return value;
        }
    }
    return std::nullopt;  // no closing quote
}

bool take(const std::string& cell, std::size_t& at, const std::string& word) {
    // compare shortens the compared span at the end of the cell, so a word cut off by the end does
    // not match.
    if (cell.compare(at, word.size(), word) != 0) return false;
    at += word.size();
    return true;
}

}  // namespace

std::string changedFieldsCell(const std::vector<ChangedField>& fields) {
    std::string cell;
    for (const ChangedField& field : fields) {
        if (!cell.empty()) cell += "; ";
        cell += field.name + ": " + quoted(field.before) + " -> " + quoted(field.after);
    }
    return cell;
}

std::optional<std::vector<ChangedField>> parseChangedFieldsCell(const std::string& cell) {
    std::vector<ChangedField> fields;
    std::size_t at = 0;
    while (at < cell.size()) {
        // Every field after the first must be preceded by "; ".
        if (!fields.empty() && !take(cell, at, "; ")) return std::nullopt;
        // A field's name holds no ": " and no quote: ours never do.
        const std::size_t colon = cell.find(": ", at);
        if (colon == std::string::npos) return std::nullopt;
        ChangedField field;
        field.name = cell.substr(at, colon - at);
        // An empty name is rejected, as is one holding a quote.
        if (field.name.empty() || field.name.find('"') != std::string::npos) return std::nullopt;
        at = colon + 2;
        const std::optional<std::string> before = readQuoted(cell, at);
        if (!before || !take(cell, at, " -> ")) return std::nullopt;
        const std::optional<std::string> after = readQuoted(cell, at);
        if (!after) return std::nullopt;
        field.before = *before;
        field.after = *after;
        fields.push_back(std::move(field));
    }
    return fields;
}

}  // namespace quarvo
