// Which units call a number: only each unit's newest backup counts, every
// phone field is searched, and a number is compared whole.

#include "files/history/unit_phone_search.h"

#include <gtest/gtest.h>

#include <chrono>

#include "files/history/unit_backup.h"
#include "scratch_folder.h"

namespace quarvo {
namespace {

using namespace std::chrono_literals;

// Slots whose values the backup helper sets for the facility name, the room and the serial.
constexpr int kFacilitySlot = 52;
constexpr int kRoomSlot = 54;
constexpr int kSerialSlot = 55;

// Writes unit backups into the scratch folder, each stamped at a chosen number of minutes before
// one shared time.
class UnitPhoneSearch : public test::ScratchFolder {
  protected:
    // A unit's backup taken `minutesAgo`, every phone field empty but those given.
    std::filesystem::path backup(const std::string& room, const std::string& serial, int minutesAgo,
                                 std::vector<std::pair<int, std::string>> phones) {
        ModVelmora unit;
        // Every slot starts as ten blanks, so any phone field not given holds no number.
        for (int slot = 1; slot <= kParameterSlots; ++slot) unit.Slots[slot] = "          ";
        unit.Slots[kFacilitySlot] = "Sunny Side";
        unit.Slots[kRoomSlot] = room;
        unit.Slots[kSerialSlot] = serial;
        for (const auto& [slot, number] : phones) unit.Slots[slot] = number;
        // A smaller minutesAgo gives a newer backup.
        const BackupResult kept = keepUnitBackup(unit, "VER_ORIR-3", BackupKind::Read, dir_,
                                                 now - std::chrono::minutes(minutesAgo));
        // The file path is returned even when the keep fails, with the reason shown.
        EXPECT_TRUE(kept.result.ok()) << kept.result.reason();
        return kept.file;
    }
    // Fixed once per test, so all backups in a test are timed against the same moment.
    const std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
};

// QV-1's newest backup no longer holds the number, so its older one is ignored. QV-2 holds it only
// in its newest backup, in slot 46. QV-3 holds it in both backups, and only the newer, from room
// 0104, is reported.
TEST_F(UnitPhoneSearch, OnlyTheNewestBackupOfEachUnitCounts) {
    backup("0101", "QV-1", 60, {{56, "0301234567"}});
    backup("0101", "QV-1", 10, {{56, "0309999999"}});  // moved on since: not found
    backup("0102", "QV-2", 60, {{56, "0309999999"}});
    const std::filesystem::path newest = backup("0102", "QV-2", 5, {{46, "0301234567"}});
    backup("0103", "QV-3", 30, {{57, "0301234567"}});
    // The same unit moved to another room: still one unit.
    backup("0104", "QV-3", 20, {{57, "0301234567"}});

    const std::vector<UnitBackupSummary> found = unitsCalling(dir_, "0301234567");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].entry.file, newest);
    EXPECT_EQ(found[0].room, "0102");
    EXPECT_EQ(found[0].facility, "Sunny Side");
    EXPECT_EQ(found[0].fieldsHoldingNumber, std::vector<std::string>{"RF1 pendant phone number 1"});
    EXPECT_EQ(found[1].room, "0104");
    EXPECT_EQ(found[1].serial, "QV-3");

    // Four rooms but three serials: the same serial in another room is still one unit.
    EXPECT_EQ(latestBackupOfEachUnit(dir_).size(), 3u);
}

// Each phone slot is tested on its own unit, and each unit must name exactly that field.
TEST_F(UnitPhoneSearch, FindsTheNumberInEveryPhoneField) {
    struct Case {
        int slot;
        std::string held;
        std::string field;
    };
    const Case cases[] = {
        {40, "0301234567", "RED button phone number 1"},
        {41, "0301234567", "RED button phone number 2"},
        {42, "0301234567", "BED button phone number 1"},
        {43, "0301234567", "BED button phone number 2"},
        {44, "0301234567", "WIRED button phone number 1"},
        {45, "0301234567", "WIRED button phone number 2"},
        {46, "0301234567", "RF1 pendant phone number 1"},
        {47, "0301234567", "RF1 pendant phone number 2"},
        {48, "0301234567", "RF2 wall-mount phone number 1"},
        {49, "0301234567", "RF2 wall-mount phone number 2"},
        {50, "0301234567", "RF3 sensor phone number 1"},
        {51, "0301234567", "RF3 sensor phone number 2"},
        {56, "0301234567", "Menu phone number"},
        {57, "0301234567", "Activities phone number"},
        {58, "Release\r\n0301234567", "Cancel phone number"},
    };
    // Serials S1 to S15 keep every backup a unit of its own.
    int serial = 0;
    for (const Case& c : cases) backup("1", "S" + std::to_string(++serial), 1, {{c.slot, c.held}});

    // The blanks around the searched number are ignored.
    const std::vector<UnitBackupSummary> found = unitsCalling(dir_, " 0301234567 ");
    std::vector<std::string> fields;
    for (const UnitBackupSummary& unit : found) {
        ASSERT_EQ(unit.fieldsHoldingNumber.size(), 1u);
        fields.push_back(unit.fieldsHoldingNumber[0]);
    }
    for (const Case& c : cases)
        EXPECT_NE(std::find(fields.begin(), fields.end(), c.field), fields.end()) << c.field;
    // All fifteen units are found, one for each case.
    EXPECT_EQ(found.size(), std::size(cases));
}

// "0123" matches only unit A, in both of its fields. B's "123" and C's "01234" do not match it,
// and neither does C's facility slot, which is not searched. "123" finds only B, and an all-blank
// number finds nothing.
TEST_F(UnitPhoneSearch, ComparesTheNumberWholeWithItsLeadingZeros) {
    backup("1", "A", 1, {{40, "0123      "}, {41, "0123      "}});
    backup("2", "B", 1, {{40, "123       "}});
    backup("3", "C", 1, {{40, "01234     "}, {52, "0123      "}});  // the facility is no phone

    const std::vector<UnitBackupSummary> zero = unitsCalling(dir_, "0123");
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].serial, "A");
    EXPECT_EQ(zero[0].fieldsHoldingNumber.size(), 2u);
    const std::vector<UnitBackupSummary> plain = unitsCalling(dir_, "123");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].serial, "B");
    EXPECT_TRUE(unitsCalling(dir_, "   ").empty());
}

// The newest backup is overwritten with text that is not a palette. The older backup that still
// holds the number is not used in its place: nothing is found, and the broken file is reported as
// unreadable with a failed result.
TEST_F(UnitPhoneSearch, AnUnreadableNewestBackupIsToldNotPassedOver) {
    backup("1", "A", 60, {{56, "0301234567"}});
    const std::filesystem::path broken = backup("1", "A", 1, {{56, "0301234567"}});
    test::writeBytes(broken, "\"not a palette\"\r\n");

    std::vector<UnitBackupSummary> unreadable;
    EXPECT_TRUE(unitsCalling(dir_, "0301234567", &unreadable).empty());
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_EQ(unreadable[0].entry.file, broken);
    EXPECT_FALSE(unreadable[0].result.ok());
}

}  // namespace
}  // namespace quarvo
