// Room lists as spreadsheets save them: what each file gives, or the error
// that names the file, the line and the value, before any unit is touched.

#include "files/series/room_list_file.h"

#include <gtest/gtest.h>

#include "files/common/csv_rows.h"
#include "scratch_folder.h"

namespace quarvo {
namespace {

// One file to read. what labels the case in failure output, rooms holds the expected room and
// serial pairs in order, and error holds a fragment the message must contain besides the file
// name.
struct ListCase {
    const char* what;
    std::string bytes;
    std::vector<std::pair<std::string, std::string>> rooms;  // room, serial; empty: refused
    std::string error;                                       // a part of it, after the file name
};

const std::string kBom = "\xEF\xBB\xBF";

// Text with no character beyond U+FFFF as a spreadsheet saves "Unicode text":
// UTF-16, little-endian, with its byte-order mark.
std::string utf16le(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

using RoomListFileTest = test::ScratchFolder;

TEST_F(RoomListFileTest, EachFileGivesItsRoomsOrOneErrorNamingLineAndValue) {
    // The table shows the reader's rules. The separator is ';', ',' or a tab. A heading row is
    // recognised in English or German in any column order, and unknown columns are skipped;
    // without a heading, only the first column gives rooms. Rooms are digits only, at most 10;
    // serials have at most 10 characters and no double quote or control character. UTF-8 and
    // UTF-16 text is turned into the unit's bytes, so 'ü' becomes 0xFC, and a character the unit
    // lacks shows up as a control byte written \xNN. Lines count from 1, the heading included.
    const ListCase cases[] = {
        // What a European spreadsheet writes as "CSV UTF-8": the heading is
        // a heading, and "Floor" gives no serial number.
        {"BOM, semicolons, other column",
         kBom + "Room;Floor\r\n0101;1\r\n0102;1\r\n",
         {{"0101", ""}, {"0102", ""}},
         ""},
        {"semicolons, serial",
         "Room;Serial\r\n0101;SN-1\r\n\"0102\";\"SN-2\"\r\n",
         {{"0101", "SN-1"}, {"0102", "SN-2"}},
         ""},
        {"tabs, columns the other way round",
         "Serial number\tRoom number\nSN-1\t0101\n",
         {{"0101", "SN-1"}},
         ""},
        {"commas, German words, extra columns",
         "Etage,Seriennummer,Zimmer\n1,SN-1,0101\n2,,0102\n",
         {{"0101", "SN-1"}, {"0102", ""}},
         ""},
        {"quoted cells with separators inside",
         "\"Name, first\";\"ROOM\";\"serial\"\n\"Smith; J\";\"0101\";\"S;N 1\"\n",
         {{"0101", "S;N 1"}},
         ""},
        {"a serial with a double quote",
         "room;serial\n0101;\"S\"\"1\"\n",
         {},
         "line 2: serial number \"S\"1\" holds a double quote"},
        {"UTF-8 serial becomes the unit's bytes",
         kBom + "room,serial\n0101,Sü-1\n",
         {{"0101", "S\xFC-1"}},
         ""},
        {"blank lines and comments", "room;x\n\n# wing B\n0101\n;\n", {{"0101", ""}}, ""},
        {"no heading: first column only", "0101,SN-1\n0102\n", {{"0101", ""}, {"0102", ""}}, ""},
        {"a heading only", "room;serial\r\n", {}, "names no room"},
        {"a heading that names no room column",
         "Floor;Serial\n1;SN-1\n",
         {},
         "line 1: \"Floor\" is neither a room number nor a heading"},
        {"a first line that is not a room",
         "Zimmernummer Etage\n0101\n",
         {},
         "line 1: \"Zimmernummer Etage\" is neither"},
        {"a room with a letter",
         "room\n0101\n01A2\n",
         {},
         "line 3: room \"01A2\" has a character other than the digits 0-9"},
        {"an 11-digit room",
         "room\n12345678901\n",
         {},
         "line 2: room \"12345678901\" has more than 10 digits"},
        {"a row without its room", "room,serial\n,SN-1\n", {}, "line 2: room \"\" is empty"},
        {"a serial too long",
         "room,serial\n0101,SN-12345678\n",
         {},
         "line 2: serial number \"SN-12345678\" has more than 10 characters"},
        {"a serial with a control character",
         "room\tserial\n0101\t\"SN\r1\"\n",
         {},
         "line 2: serial number \"SN\\x0D1\" holds a control character"},
        {"a serial with no byte in the unit's set",
         kBom + "room,serial\n0101,SN€✓\n",
         {},
         "line 2: serial number \"SN\\x80\\x1A\" holds a control character"},
        {"a quote left open", "room\n\"0101\n", {}, "line 2: a double quote is not closed"},
        {"an empty file", "", {}, "names no room"},
        {"only a byte-order mark", kBom, {}, "names no room"},
        {"an .xlsx workbook renamed .csv",
         std::string("PK\x03\x04\x14\x00\x06\x00", 8) + "[Content_Types].xml",
         {},
         "is a spreadsheet workbook (.xlsx or .ods), not a CSV text file. Open it in the "
         "spreadsheet program, choose Save As with the type \"CSV\""},
        {"an .xls workbook",
         "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1rest",
         {},
         "is a spreadsheet workbook (.xls)"},
        {"UTF-16 \"Unicode text\"",
         utf16le(u"room\tserial\r\n0101\tS\u00FC-1\r\n"),
         {{"0101", "S\xFC-1"}},
         ""},
        {"UTF-16 with a character the unit lacks",
         utf16le(u"room\tserial\n0101\tS\u2713\n"),
         {},
         "line 2: serial number \"S\\x1A\" holds a control character"},
    };
    // Every case writes the same path, so the file name each message must contain is
    // file.string().
    for (const ListCase& c : cases) {
        const auto file = dir_ / "rooms.csv";
        test::writeBytes(file, c.bytes);
        const RoomList list = readRoomListFile(file);
        std::vector<std::pair<std::string, std::string>> rooms;
        // Only room and serial are compared; the line each entry came from is checked in the next
        // test.
        for (const RoomEntry& entry : list.rooms) rooms.emplace_back(entry.room, entry.serial);
        EXPECT_EQ(rooms, c.rooms) << c.what;
        // An accepted file must leave error exactly empty. A refused one must name the file and
        // hold the fragment, and its rooms must already have compared equal to an empty list
        // above.
        if (c.error.empty()) {
            EXPECT_EQ(list.error, "") << c.what;
        } else {
            EXPECT_NE(list.error.find(file.string()), std::string::npos)
                << c.what << ": " << list.error;
            EXPECT_NE(list.error.find(c.error), std::string::npos) << c.what << ": " << list.error;
        }
    }
}

TEST_F(RoomListFileTest, AMissingFileAndASecondColumnWithoutHeadingAreSaid) {
    const RoomList missing = readRoomListFile(dir_ / "nowhere.csv");
    EXPECT_TRUE(missing.rooms.empty());
    // A file that cannot be opened gives no rooms and an error made of its name, 'cannot be read:
    // ' and a reason.
    EXPECT_NE(missing.error.find("nowhere.csv cannot be read: "), std::string::npos)
        << missing.error;

    test::writeBytes(dir_ / "rooms.csv", "0101;SN-1\n0102;SN-2\n");
    const RoomList headless = readRoomListFile(dir_ / "rooms.csv");
    ASSERT_EQ(headless.notes.size(), 1u);
    EXPECT_NE(headless.notes[0].find("only its first column is read"), std::string::npos);
    EXPECT_EQ(headless.rooms[1].line, 2u);
}

TEST_F(RoomListFileTest, EveryErrorIsSaidAtOnceAndTheColumnsTakenAreNamed) {
    test::writeBytes(dir_ / "rooms.csv", "room,serial\n01A2,SN-1\n0102,\n12345678901,SN-\x01\n");
    const RoomList faulty = readRoomListFile(dir_ / "rooms.csv");
    EXPECT_TRUE(faulty.rooms.empty());
    EXPECT_NE(faulty.error.find("line 2: room \"01A2\""), std::string::npos) << faulty.error;
    EXPECT_NE(faulty.error.find("\n" + (dir_ / "rooms.csv").string() + ", line 4: room"),
              std::string::npos)
        << faulty.error;
    EXPECT_NE(faulty.error.find("line 4: serial number"), std::string::npos) << faulty.error;
    EXPECT_EQ(faulty.error.find("line 3"), std::string::npos) << faulty.error;

    // The note names the columns taken and lists the ignored headings in their file order.
    test::writeBytes(dir_ / "rooms.csv", "Etage,Seriennummer,Zimmer,Name\n1,SN-1,0101,Smith\n");
    const RoomList named = readRoomListFile(dir_ / "rooms.csv");
    ASSERT_EQ(named.notes.size(), 1u);
    EXPECT_NE(named.notes[0].find(": rooms from column \"Zimmer\", serial numbers from column "
                                  "\"Seriennummer\"; ignored: \"Etage\", \"Name\"."),
              std::string::npos)
        << named.notes[0];
}

struct SeparatorCase {
    std::string text;
    char separator;
};

// Blank leading lines are passed over, and separators inside quotes do not count. A first line
// with no separator gives ',' even when a later line uses ';', empty text gives ',', and 'a;b,c;d'
// gives ';'.
TEST(CsvSeparator, IsTheOneTheFirstLineUsesOutsideQuotes) {
    const SeparatorCase cases[] = {
        {"a,b,c\n", ','},   {"a;b;c\n", ';'},        {"a\tb\n", '\t'}, {"\"a,b\";c\n", ';'},
        {"\n\na;b\n", ';'}, {"0101\n0102;x\n", ','}, {"", ','},        {"a;b,c;d\n", ';'},
    };
    for (const SeparatorCase& c : cases) EXPECT_EQ(csvSeparatorOf(c.text), c.separator) << c.text;
}

}  // namespace
}  // namespace quarvo
