// The parts of a series that need no unit: the room list and the status line.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cli/terminal/status_line.h"
#include "series/programmed_elsewhere.h"
#include "series/room_list.h"
#include "series/series_journal_start.h"

namespace quarvo::cli {
namespace {

using series::parseRoomList;

// One row of the room-list table: the text handed to parseRoomList, the rooms it must give in
// order, and a fragment the error text must contain. An empty rooms vector means the list must be
// refused. The default empty error fragment is found in any string, so rows that parse pass the
// fragment check on their own.
struct ListCase {
    std::string list;
    std::vector<std::string> rooms;  // empty: refused
    std::string error = {};          // a part of the refusal
};

TEST(RoomList, RangesListsAndRefusals) {
    const ListCase cases[] = {
        {"0101-0103", {"0101", "0102", "0103"}},
        {"98-101", {"98", "99", "100", "101"}},
        {"12, 14,15", {"12", "14", "15"}},
        {"12,14-16", {"12", "14", "15", "16"}},
        {"9999999998-9999999999", {"9999999998", "9999999999"}},
        // Only what the window's room field takes: 1 to 10 of the digits 0-9.
        {"A12,B3", {}, "--rooms: room \"A12\" has a character other than the digits 0-9"},
        {"rooms.csv", {}, "the room list rooms.csv cannot be read"},  // no such file
        {"12,1A", {}, "--rooms: room \"1A\" has a character other than the digits 0-9"},
        {"0103-0101", {}, "runs backwards"},
        {"12,12", {}, "room 12 comes twice"},
        {"12345678901", {}, "room \"12345678901\" has more than 10 digits"},
        {"9999999999-10000000000", {}, "has more than 10 digits"},
        {",", {}, "names no room"},
        {"1-99999", {}, "too long"},
    };
    for (const ListCase& c : cases) {
        const RoomList parsed = parseRoomList(c.list);
        std::vector<std::string> rooms;
        // Only the room names are compared here; the serials are checked by the CSV tests below.
        for (const RoomEntry& entry : parsed.rooms) rooms.push_back(entry.room);
        EXPECT_EQ(rooms, c.rooms) << c.list;
        // The error is empty exactly when rooms are expected, so a list that gives rooms and an
        // error together fails.
        EXPECT_EQ(parsed.error.empty(), !c.rooms.empty()) << c.list;
        // find returns npos only when the fragment is absent. An empty fragment is found at
        // position 0, so this line only bites for refusals.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.list << ": " << parsed.error;
    }
}

// A CSV file: the header row is skipped, ';' separates fields, quotes around a field are dropped,
// a line starting with '#' is ignored, and a missing serial comes back as an empty string.
TEST(RoomList, ACsvFileGivesRoomsAndSerials) {
    const auto file = std::filesystem::temp_directory_path() / "quarvo-room-list-test.csv";
    // Binary mode keeps the CR LF line ends exactly as written, so the parser must handle them
    // itself.
    std::ofstream(file, std::ios::binary)
        << "Room;Serial\r\n0101\r\n\"0102\";\"SN-2\"\r\n# later\r\n";
    const RoomList parsed = parseRoomList(file.string());
    // The file is removed before the asserts, so a failing ASSERT cannot leave it behind in the
    // temp folder.
    std::filesystem::remove(file);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_EQ(parsed.rooms.size(), 2u);
    EXPECT_EQ(parsed.rooms[0].room, "0101");
    EXPECT_EQ(parsed.rooms[0].serial, "");
    EXPECT_EQ(parsed.rooms[1].room, "0102");
    EXPECT_EQ(parsed.rooms[1].serial, "SN-2");
}

TEST(RoomList, NoSerialNumberForTwoRooms) {
    const auto file = std::filesystem::temp_directory_path() / "quarvo-room-list-twice.csv";
    std::ofstream(file, std::ios::binary) << "room;serial\n0101;SN-1\n0102;\n0103;SN-1\n";
    const RoomList parsed = parseRoomList(file.string());
    std::filesystem::remove(file);
    EXPECT_TRUE(parsed.rooms.empty());
    EXPECT_NE(parsed.error.find(", line 4: serial number \"SN-1\" is given to room 0101 too"),
              std::string::npos)
        << parsed.error;
}

// A journal's verdict at the start of a series, for each choice the
// installer can make.
TEST(JournalStart, AJournalHoldingRoomsNeedsAChoiceAndAnotherSeriesARestart) {
    using series::JournalChoice;
    using series::JournalVerdict;
    const auto folder = std::filesystem::temp_directory_path() / "quarvo-journal-start-test";
    // Removed first, so a journal left by an earlier run cannot change the verdicts.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto journal = folder / "quarvo-series.csv";
    const SeriesIdentity identity{"a.pal", "1111", "2222"};
    // Only 0101 is recorded as verified; the failed 0102 must not appear in verifiedRooms.
    for (const auto& [room, result] : {std::pair{"0101", "verified"}, {"0102", "failed: X"}})
        ASSERT_TRUE(appendJournalRow(journal, {"t", room, "", result, "", identity, "", "", "", "",
                                               "", "", "", ""})
                        .ok());
    struct Case {
        SeriesIdentity identity;
        JournalChoice choice;
        JournalVerdict verdict;
        std::set<std::string> skipped;
    };
    // With the same identity, no choice gives HoldsRooms and Resume gives Start; both report 0101
    // as already verified. The third row differs in its first two identity fields and the fourth
    // only in its third, and either difference gives OtherSeries.
    const Case cases[] = {
        {identity, JournalChoice::None, JournalVerdict::HoldsRooms, {"0101"}},
        {identity, JournalChoice::Resume, JournalVerdict::Start, {"0101"}},
        {{"b.pal", "3333", "2222"}, JournalChoice::Resume, JournalVerdict::OtherSeries, {}},
        {{"a.pal", "1111", "4444"}, JournalChoice::None, JournalVerdict::OtherSeries, {}},
    };
    for (const Case& c : cases) {
        const series::JournalStart start = series::startJournal(journal, c.identity, c.choice);
        EXPECT_EQ(start.verdict, c.verdict) << c.identity.paletteFile;
        // The verified set is not checked for OtherSeries.
        if (c.verdict != JournalVerdict::OtherSeries) {
            EXPECT_EQ(start.verifiedRooms, c.skipped);
        }
    }
    // Restart runs after the loop because it moves the journal away, and the loop's cases read
    // that journal.
    const series::JournalStart restarted =
        series::startJournal(journal, identity, JournalChoice::Restart);
    EXPECT_EQ(restarted.verdict, JournalVerdict::Start);
    EXPECT_TRUE(restarted.verifiedRooms.empty());
    EXPECT_TRUE(std::filesystem::exists(restarted.keptAs));
    EXPECT_FALSE(std::filesystem::exists(journal));

    // No folder can be made where a file stands.
    EXPECT_NE(series::folderWriteProblem(restarted.keptAs / "sub"), "");
    EXPECT_EQ(series::folderWriteProblem(folder / "new"), "");
    std::filesystem::remove_all(folder);
}

// Against a plan of "Haus Nord" room 0101: what a unit read may hold, padded
// as records are.
TEST(ProgrammedElsewhere, ANameOrRoomThatIsNotBlankAndDiffersIsAskedAbout) {
    // What a unit read holds for facility and room, whether the installer must be asked, and the
    // sentence shown when asked.
    struct Case {
        const char* what;
        series::HeldPlace held;
        bool asked;
        std::string said;
    };
    // Blank fields never count: spaces, and " \r\n" in the room, are blanks. Trailing padding is
    // ignored when comparing, so "0101      " matches. The facility name is compared
    // case-sensitively, as the "HAUS NORD" row shows, and programmedForText leaves out whichever
    // part is blank.
    const Case cases[] = {
        {"never programmed", {"", "          "}, false, ""},
        {"this room, padded", {"Haus Nord", "0101      "}, false, ""},
        {"another facility",
         {"Haus Sued", "0305"},
         true,
         "This unit was programmed for Haus Sued, room 0305"},
        {"this facility, another room",
         {"Haus Nord", "0305"},
         true,
         "This unit was programmed for Haus Nord, room 0305"},
        {"no name, another room", {"", "0305"}, true, "This unit was programmed for room 0305"},
        {"another name, no room",
         {"Haus Sued", " \r\n"},
         true,
         "This unit was programmed for Haus Sued"},
        {"the name in another case",
         {"HAUS NORD", "0101"},
         true,
         "This unit was programmed for HAUS NORD, room 0101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(series::programmedElsewhere(c.held, "Haus Nord", "0101"), c.asked);
        if (c.asked) {
            EXPECT_EQ(series::programmedForText(c.held.facility, c.held.room), c.said);
        }
    }
    // A plan without a facility name: any name a unit holds differs from it.
    EXPECT_TRUE(series::programmedElsewhere({"St. Agnes Care Home", "0101"}, "", "0101"));
}

TEST(StatusLine, CountsRecordsInPlaceOnATerminalAndKeepsLinesElsewhere) {
    // withCount appends "  (n of 59)" only to lines ending in "Parameter = n" or "ParameterNumber
    // = n"; any other text comes back unchanged.
    EXPECT_EQ(StatusLine::withCount("Uploading Parameter = 7"),
              "Uploading Parameter = 7  (7 of 59)");
    EXPECT_EQ(StatusLine::withCount("Downloading ParameterNumber = 59"),
              "Downloading ParameterNumber = 59  (59 of 59)");
    EXPECT_EQ(StatusLine::withCount("Trying to Connect! "), "Trying to Connect! ");

    // In place, each show starts with '\r' and the prefix and carries the count, and finishLine
    // ends the line. Otherwise each text gets its own line with neither prefix nor count.
    for (const bool inPlace : {true, false}) {
        std::FILE* out = std::tmpfile();
        StatusLine line(out, inPlace);
        line.setPrefix("Room 0102: ");
        line.show("Uploading Data..");
        line.show("Uploading Parameter = 1");
        line.finishLine();
        std::rewind(out);
        char buffer[256] = {};
        // At most 255 bytes are read, and the output here stays well below that.
        const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, out);
        std::fclose(out);
        EXPECT_EQ(
            std::string(buffer, n),
            inPlace
                ? "\rRoom 0102: Uploading Data..\rRoom 0102: Uploading Parameter = 1  (1 of 59)\n"
                : "Uploading Data..\nUploading Parameter = 1\n");
    }
}

}  // namespace
}  // namespace quarvo::cli
