#include "files/palette/palette_record.h"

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

// Takes the source's bytes one at a time, counting what one field takes.
class FieldScanner {
  public:
    explicit FieldScanner(ByteSource& source) : source_(source) {}

    enum class Result { Field, End, TooLong };

    // Scans the next field into `field`. End: the bytes ran out before it began.
    Result next(std::string& field) {
        taken_ = 0;
        field.clear();
        int c = peek();
        while (c >= 0 && isSkippedBeforeField(static_cast<char>(c))) {
            if (!takeAndPeek(c)) return Result::TooLong;
        }
        if (c < 0) return Result::End;

        const bool quoted = c == kQuote;
        if (quoted && !takeAndPeek(c)) return Result::TooLong;
        auto endsText = [quoted](int b) {
            return quoted ? b == kQuote : isFieldDelimiter(static_cast<char>(b));
        };
        while (c >= 0 && !endsText(c)) {
            const char byte = static_cast<char>(c);
            if (!takeAndPeek(c)) return Result::TooLong;
            field += byte;
        }
        if (quoted) {
            if (c == kQuote && !takeAndPeek(c)) return Result::TooLong;
            while (c >= 0 && !isFieldDelimiter(static_cast<char>(c))) {
                if (!takeAndPeek(c)) return Result::TooLong;
            }
        }
        if (c >= 0) ++pos_;  // the delimiter, without looking past it
        return Result::Field;
    }

  private:
    // The next byte (0..255) without taking it, or -1 at the end. Reads the
    // next piece of the source only when the current one is used up.
    int peek() {
        while (pos_ == piece_.size()) {
            if (ended_) return -1;
            piece_ = source_.nextPiece();
            pos_ = 0;
            ended_ = piece_.empty();
        }
        return static_cast<unsigned char>(piece_[pos_]);
    }
    // Takes the byte peek() gave and puts the next one in `c`; false, taking
    // nothing, when the field already took all it may.
    bool takeAndPeek(int& c) {
        if (taken_ >= kMaxPaletteFieldBytes) return false;
        ++pos_;
        ++taken_;
        c = peek();
        return true;
    }

    ByteSource& source_;
    std::string_view piece_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    std::size_t taken_ = 0;
};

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

PaletteParse parsePaletteRecord(ByteSource& source) {
    PaletteParse result;
    FieldScanner scanner(source);
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        switch (scanner.next(result.record[i])) {
            case FieldScanner::Result::Field:
                result.fieldsFound = i + 1;
                continue;
            case FieldScanner::Result::End:
                result.error = PaletteParseError::TooFewFields;
                return result;
            case FieldScanner::Result::TooLong:
                result.error = PaletteParseError::FieldTooLong;
                result.badField = i;
                return result;
        }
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

PaletteParse parsePaletteRecord(std::string_view bytes) {
    MemoryByteSource source(bytes);
    return parsePaletteRecord(source);
}

}  // namespace quarvo
