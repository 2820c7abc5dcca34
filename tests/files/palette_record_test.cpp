// The palette record's bytes: the writer, the field reader and its checks.

#include "files/palette/palette_record.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quarvo {
namespace {

// Concatenates piece times; times of 0 gives an empty string.
std::string repeat(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// "0" suits every field, the colour fields too.
std::string zeroFields(std::size_t count) {
    // Each field is an unquoted 0 with its comma, so the last one also ends in a comma instead of
    // a line end.
    return repeat("0,", count);
}

struct ScanCase {
    const char* name;
    std::string head;  // the first fields, each with its delimiter
    std::vector<std::string> expected;
};

void PrintTo(const ScanCase& c, std::ostream* out) {
    *out << c.name;
}

class PaletteFieldScan : public testing::TestWithParam<ScanCase> {};

TEST_P(PaletteFieldScan, ReadsTheFieldsAsWritten) {
    const ScanCase& c = GetParam();
    // The head is padded with zero fields to the full count, so the parse sees a complete record
    // whatever the head holds.
    const std::string bytes = c.head + zeroFields(kPaletteFieldCount - c.expected.size());
    const PaletteParse parse = parsePaletteRecord(bytes);
    // On failure, the error's number and the count of fields found so far are printed.
    ASSERT_TRUE(parse.ok()) << static_cast<int>(parse.error) << " after " << parse.fieldsFound;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(parse.record[i], c.expected[i]) << "field " << i + 1;
    }
    // The field right after the head must be the first padding "0". This proves the head's
    // delimiters were used up exactly, neither short nor over.
    EXPECT_EQ(parse.record[c.expected.size()], "0");
}

// The rows set out the field rules. A quoted field keeps everything up to its closing quote,
// including commas, line breaks and bytes above 0x7F. An unquoted field ends at a comma, CR or LF,
// and keeps trailing blanks and quotes. Blanks and line breaks before a field are skipped, and
// whatever follows a closing quote is dropped up to the next comma or line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteFieldScan,
    testing::Values(
        ScanCase{"QuotedKeepsCommasAndLineBreaks", "\"a, b\r\nc\",", {"a, b\r\nc"}},
        ScanCase{"QuotedKeepsBlanksInside", "\"  x  \",", {"  x  "}},
        ScanCase{"EmptyQuoted", "\"\",\"\",", {"", ""}},
        ScanCase{"UnquotedRunsToComma", "abc,def,", {"abc", "def"}},
        ScanCase{"UnquotedKeepsTrailingBlanksAndQuotes", "ab  ,a\"b,", {"ab  ", "a\"b"}},
        ScanCase{"UnquotedEndsAtCr", "abc\r\"d\",", {"abc", "d"}},
        ScanCase{"UnquotedEndsAtLf", "abc\ndef,", {"abc", "def"}},
        ScanCase{"EmptyUnquoted", ",,", {"", ""}},
        ScanCase{"BlanksAndLineBreaksBeforeAFieldSkipped", "  \r\n \"a\", \r\n b,", {"a", "b"}},
        ScanCase{"AfterClosingQuoteSkipsToComma", "\"a\"junk \"x\",\"b\",", {"a", "b"}},
        ScanCase{"AfterClosingQuoteSkipsToLineEnd", "\"a\" z\r\n\"b\"\r\n", {"a", "b"}},
        ScanCase{"HighBytesKept", "\"\xE9\x80\xFF\x81\",", {"\xE9\x80\xFF\x81"}}),
    [](const testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(PaletteRecordReader, IgnoresEverythingAfterField65) {
    // 64 zero fields, then field 65, then more fields and a second line, none of which may affect
    // the result.
    const std::string bytes =
        zeroFields(64) + "\"last\",\"extra\",\"more\"\r\n\"a second line\"\r\n";
    const PaletteParse parse = parsePaletteRecord(bytes);
    ASSERT_TRUE(parse.ok());
    EXPECT_EQ(parse.record[64], "last");
}

TEST(PaletteRecordReader, UnclosedQuoteInLastFieldRunsToTheEnd) {
    // A quote that never closes, in field 65, takes everything to the end of the bytes, its CR LF
    // included, and still counts as a complete field.
    const PaletteParse parse = parsePaletteRecord(zeroFields(64) + "\"abc\r\n");
    ASSERT_TRUE(parse.ok());
    EXPECT_EQ(parse.record[64], "abc\r\n");
}

TEST(PaletteRecordReader, CountsTheFieldsOfAShortFile) {
    struct Case {
        std::string bytes;
        std::size_t found;
    };
    // Blanks and line breaks alone give no field at all. A closing CR LF, with or without blank
    // lines after it, ends at 64. An unclosed quote after 10 fields makes the rest field 11, so 11
    // are found.
    const std::vector<Case> cases{
        {"", 0},
        {" \r\n\r\n", 0},
        {zeroFields(64), 64},
        {repeat("\"0\",", 63) + "\"0\"\r\n", 64},
        {repeat("\"0\",", 63) + "\"0\"\r\n  \r\n", 64},
        // An opening quote that never closes swallows the rest of the file.
        {zeroFields(10) + "\"" + zeroFields(60), 11},
    };
    for (const Case& c : cases) {
        const PaletteParse parse = parsePaletteRecord(c.bytes);
        EXPECT_EQ(parse.error, PaletteParseError::TooFewFields) << c.bytes;
        EXPECT_EQ(parse.fieldsFound, c.found) << c.bytes;
    }
}

TEST(PaletteRecordReader, RefusesAColourFieldThatIsNoColourNumber) {
    std::string bytes;
    // Every field is a quoted "0" except index 15, a colour field.
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) bytes += (i == 15 ? "\"abc\"," : "\"0\",");
    const PaletteParse parse = parsePaletteRecord(bytes);
    // The parse reports the 0-based index of the field, and the record still holds the raw text.
    EXPECT_EQ(parse.error, PaletteParseError::BadColour);
    EXPECT_EQ(parse.badField, 15u);  // field 16, BED button light colour
    EXPECT_EQ(parse.record[15], "abc");
}

TEST(PaletteRecordReader, TextFieldsNeedNoNumber) {
    std::string bytes;
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        // Colour fields get a valid number; every other field, whatever its kind, gets text that
        // is no number.
        bytes += kPaletteFields[i].value == PaletteValue::Colour ? "\"1\"," : "\"abc\",";
    }
    EXPECT_TRUE(parsePaletteRecord(bytes).ok());  // list indices included: they are discarded
}

// Hands out the given bytes in pieces, then as many pieces of `endless` as
// asked for (a file of any size), counting what the reader took.
class EndlessSource : public ByteSource {
  public:
    // head is handed out first, in kPiece-byte slices; after it, endless is handed out whole on
    // every call.
    EndlessSource(std::string head, std::string endless)
        : head_(std::move(head)), endless_(std::move(endless)) {}
    // Every call counts, so a test can tell how far the reader asked.
    std::string_view nextPiece() override {
        ++pieces;
        if (offset_ < head_.size()) {
            const std::string_view piece = std::string_view(head_).substr(offset_, kPiece);
            offset_ += piece.size();
            return piece;
        }
        // Never empty, so the source has no end, and only the reader's own rules can stop it.
        return endless_;
    }
    static constexpr std::size_t kPiece = 100;
    // Public, so tests can read it after parsing.
    std::size_t pieces = 0;

  private:
    std::string head_;
    std::string endless_;
    std::size_t offset_ = 0;
};

TEST(PaletteRecordReader, ReadsNoFurtherThanField65OfAnEndlessFile) {
    // 64 four-byte fields make 256 bytes, and field 65 with its CR LF adds 13 bytes, for 269 in
    // all.
    const std::string record = repeat("\"0\",", 64) + "\"Release\r\n\"\r\n";
    EndlessSource source(record, repeat("\"junk\",", 1000));
    const PaletteParse parse = parsePaletteRecord(source);
    ASSERT_TRUE(parse.ok());
    EXPECT_EQ(parse.record[64], "Release\r\n");
    // Rounds up: 269 bytes in 100-byte pieces is 3 pieces.
    const std::size_t recordPieces =
        (record.size() + EndlessSource::kPiece - 1) / EndlessSource::kPiece;
    // The reader asked for exactly the pieces holding the record and not one piece of junk.
    EXPECT_EQ(source.pieces, recordPieces);
}

TEST(PaletteRecordReader, StopsAtAFieldLongerThanTheLimit) {
    struct Case {
        const char* name;
        std::string head;
        std::string endless;  // repeated without end after head
        std::size_t badField;
    };
    const std::string x(4096, 'x');
    // Every case ends in an unending run. Leading blanks and line breaks, an unclosed quote, and
    // bytes after a closing quote all count against the limit of the field they belong to, which
    // is named by its 0-based index.
    const Case cases[] = {
        {"no separator at all", "", x, 0},
        {"quote never closed", zeroFields(3) + "\"", x, 3},
        {"blanks without end", zeroFields(10), std::string(4096, ' '), 10},
        {"line ends without end", zeroFields(64), std::string(4096, '\n'), 64},
        {"junk after the closing quote", zeroFields(5) + "\"ab\"", x, 5},
    };
    for (const Case& c : cases) {
        EndlessSource source(c.head, c.endless);
        const PaletteParse parse = parsePaletteRecord(source);
        EXPECT_EQ(parse.error, PaletteParseError::FieldTooLong) << c.name;
        EXPECT_EQ(parse.badField, c.badField) << c.name;
        // The stored field is cut off at or below the limit rather than growing with the input.
        EXPECT_LE(parse.record[c.badField].size(), kMaxPaletteFieldBytes) << c.name;
    }
}

TEST(PaletteRecordReader, AcceptsAFieldRightAtTheLimit) {
    const std::string longest(kMaxPaletteFieldBytes, 'x');
    // A field of exactly kMaxPaletteFieldBytes is accepted; one more byte in field 1 fails with
    // index 0.
    EXPECT_TRUE(parsePaletteRecord(longest + "," + zeroFields(64)).ok());
    const PaletteParse over = parsePaletteRecord(longest + "x," + zeroFields(64));
    EXPECT_EQ(over.error, PaletteParseError::FieldTooLong);
    EXPECT_EQ(over.badField, 0u);
}

TEST(PaletteColourField, AcceptsOnlyColourWordsInDecimal) {
    struct Case {
        const char* text;
        std::optional<ColourWord> value;
    };
    // Accepted are decimal digits from 0 to 16777215, with blanks around them and leading zeros
    // allowed. 16777216 and larger fail, and so do signs, a decimal point, a hex prefix, a blank
    // between digits, CR LF, and empty or blank text.
    const std::vector<Case> cases{
        {"8421631", 8421631u},
        {"12648384", 12648384u},
        {"0", 0u},
        {"16777215", 16777215u},
        {" 16744576 ", 16744576u},
        {"007", 7u},
        {"16777216", std::nullopt},
        {"4294967296", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"1.5", std::nullopt},
        {"&HFF", std::nullopt},
        {"1 2", std::nullopt},
        {"12\r\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseColourField(c.text), c.value) << '"' << c.text << '"';
}

TEST(PaletteRecordWriter, QuotesEveryFieldAndEndsWithCrLf) {
    PaletteRecord record;
    // Every field starts as "0". Then field 1 is emptied and field 49 gets a comma and a CR LF, to
    // see how each is written.
    record.fill("0");
    record[0] = "";
    record[48] = "A, B\r\nC";
    const std::string bytes = formatPaletteRecord(record);
    // The first 8 bytes are field 1's empty quotes, a comma, field 2's quoted 0, a comma and field
    // 3's opening quote.
    EXPECT_EQ(bytes.substr(0, 8), "\"\",\"0\",\"");
    EXPECT_NE(bytes.find(",\"A, B\r\nC\","), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 6), ",\"0\"\r\n");
    // 65 pairs of quotes, 63 zeros, the 7 bytes of field 49, 64 commas, CR LF.
    EXPECT_EQ(bytes.size(), 130 + 63 + 7 + 64 + 2u);
}

// Any texts without a double quote, any bytes at all otherwise, come back as written.
TEST(PaletteRecordWriter, ReaderGivesBackWhatWasWritten) {
    // A fixed seed, so a failing round repeats on every run.
    std::mt19937 random(20260315);
    std::uniform_int_distribution<int> length(0, 30);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 300; ++round) {
        PaletteRecord record;
        for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
            if (kPaletteFields[i].value == PaletteValue::Colour) {
                // Colours stay below 0x1000000, in the range the colour reader accepts.
                record[i] = std::to_string(random() % 0x1000000);
                continue;
            }
            for (int n = length(random); n > 0; --n) {
                const char c = static_cast<char>(byte(random));
                // Double quotes are left out, because the writer has no way to carry them.
                if (c != '"') record[i] += c;
            }
        }
        const PaletteParse parse = parsePaletteRecord(formatPaletteRecord(record));
        ASSERT_TRUE(parse.ok());
        // The parsed record must equal the written one field for field; a failure names the round.
        ASSERT_EQ(parse.record, record) << "round " << round;
    }
}

TEST(PaletteRecordWriter, FindsTheFirstTextWithADoubleQuote) {
    PaletteRecord record;
    // A record with no double quote in it gives no index.
    EXPECT_EQ(firstFieldWithQuote(record), std::nullopt);
    record[53] = "SN\"1";
    record[60] = "\"";
    // With quotes at indices 53 and 60, the lower index, 53, is returned.
    EXPECT_EQ(firstFieldWithQuote(record), 53u);
}

}  // namespace
}  // namespace quarvo
