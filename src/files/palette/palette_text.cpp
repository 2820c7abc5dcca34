/*
 * Decides whether a palette record that was read is UTF-8 and, if so, rewrites its fields in
 * Windows-1252. The work is done on a copy, so the caller's record changes only when every field
 * converts. A byte-order mark settles the question at once; otherwise every field must be
 * well-formed UTF-8 and at least one must hold a byte of 0x80 or more.
 */
#include "files/palette/palette_text.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "files/common/text_encoding.h"

namespace quarvo {

namespace {

bool hasHighByte(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// A byte-order mark stands before field 1's opening quote, so the reader took
// that field unquoted, quotes and all; what the quotes hold is the field.
bool dropByteOrderMark(std::string& first) {
    if (std::string_view(first).substr(0, kUtf8ByteOrderMark.size()) != kUtf8ByteOrderMark)
        return false;
    first.erase(0, kUtf8ByteOrderMark.size());
    // Example: after the mark is cut, `"Ward 3",x` becomes Ward 3; without a closing quote,
    // everything after the opening one is kept.
    if (!first.empty() && first.front() == '"') {
        const std::size_t closing = first.find('"', 1);
        first = first.substr(1, closing == std::string::npos ? std::string::npos : closing - 1);
    }
    return true;
}

}  // namespace

std::optional<UnshowableCharacter> decodeUtf8Palette(PaletteRecord& record) {
    PaletteRecord decoded = record;
    const bool marked = dropByteOrderMark(decoded[0]);
    if (!marked) {
        const bool allUtf8 = std::all_of(decoded.begin(), decoded.end(),
                                         [](const std::string& f) { return isUtf8(f); });
        const bool anyHigh = std::any_of(decoded.begin(), decoded.end(), hasHighByte);
        // Text of bytes below 0x80 reads the same in both encodings, so it needs no change.
        if (!allUtf8 || !anyHigh) return std::nullopt;
    }
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        if (const auto missing = firstCharacterWithoutWindows1252Byte(decoded[i]))
            return UnshowableCharacter{i, *missing};
        decoded[i] = utf8ToWindows1252(decoded[i]);
    }
    // Reached only when every field converted.
    record = decoded;
    return std::nullopt;
}

}  // namespace quarvo
