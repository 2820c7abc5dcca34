#include "palette/palette_record.h"

namespace quarvo {

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool isSkippedBeforeField(char c) {
    return c == ' ' || isLineEnd(c);
}
bool isFieldDelimiter(char c) {
    return c == kComma || isLineEnd(c);
}

// Scans one field starting at pos; returns nothing when the bytes end first.
std::optional<std::string> scanField(std::string_view bytes, std::size_t& pos) {
    const std::size_t n = bytes.size();
    while (pos < n && isSkippedBeforeField(bytes[pos])) ++pos;
    if (pos >= n) return std::nullopt;

    std::string field;
    if (bytes[pos] == kQuote) {
        ++pos;
        const std::size_t close = bytes.find(kQuote, pos);
        const std::size_t end = close == std::string_view::npos ? n : close;
        field.assign(bytes.substr(pos, end - pos));
        pos = end == n ? n : end + 1;
        while (pos < n && !isFieldDelimiter(bytes[pos])) ++pos;
    } else {
        std::size_t end = pos;
        while (end < n && !isFieldDelimiter(bytes[end])) ++end;
        field.assign(bytes.substr(pos, end - pos));
        pos = end;
    }
    if (pos < n) ++pos;  // the delimiter
    return field;
}

}  // namespace

std::string formatPaletteRecord(const PaletteRecord& record) {
    std::string out;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i > 0) out += kComma;
        out += kQuote;
        out += record[i];
        out += kQuote;
    }
    out += "\r\n";
    return out;
}

std::optional<std::size_t> firstFieldWithQuote(const PaletteRecord& record) {
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (record[i].find(kQuote) != std::string::npos) return i;
    }
    return std::nullopt;
}

std::optional<ColourWord> parseColourField(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;

    constexpr ColourWord kMaxColour = 0x00FFFFFF;
    ColourWord value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<ColourWord>(c - '0');
        if (value > kMaxColour) return std::nullopt;  // also keeps the sum from overflowing
    }
    return value;
}

PaletteParse parsePaletteRecord(std::string_view bytes) {
    PaletteParse result;
    if (bytes.size() > kMaxPaletteBytes) {
        result.error = PaletteParseError::TooLarge;
        return result;
    }

    std::size_t pos = 0;
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        std::optional<std::string> field = scanField(bytes, pos);
        if (!field) {
            result.error = PaletteParseError::TooFewFields;
            return result;
        }
        result.record[i] = std::move(*field);
        result.fieldsFound = i + 1;
    }

    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        if (kPaletteFields[i].value == PaletteValue::Colour &&
            !parseColourField(result.record[i])) {
            result.error = PaletteParseError::BadColour;
            result.badField = i;
            return result;
        }
    }
    return result;
}

}  // namespace quarvo
