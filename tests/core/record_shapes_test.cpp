// Record shapes: what a unit can hold passes, and a READ shifted by a stray
// byte and a lost one is caught wherever the shift lands.

#include "core/params/record_shapes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/link/serial_link.h"
#include "scripted_unit.h"

namespace quarvo::test {
namespace {

std::string blank() {
    return std::string(10, ' ');
}

struct ShapeCase {
    int slot;
    std::string record;
    bool held;
};

TEST(RecordShapes, HeldAndBrokenRecords) {
    const std::vector<ShapeCase> cases{
        {1, "Y         ", true},
        {1, blank(), true},
        {1, " Y        ", false},  // shifted right
        {4, "W         ", true},
        {4, "G         ", false},
        {5, "6         ", true},
        {5, blank(), true},  // a never-programmed unit has no priority
        {5, "7         ", false},
        {5, "         3", false},  // shifted left: the next record's first character
        {31, "10        ", true},
        {31, "2        3", false},
        {31, "2.5       ", false},  // three characters: no delay the window takes
        {37, "-1        ", true},
        {37, blank(), true},
        {38, "1?        ", false},
        {40, "0612345678", true},
        {40, "041  #    ", false},
        {40, " 042      ", false},
        {40, "061234567\xff", false},
        {52, "St. Agnes ", true},
        {53, " Care Home", true},  // the blank between two words of the name
        {53, "Care\x01Home ", false},
        {54, "214       ", true},
        {55, "QV-004217 ", true},
        {55, " QV-00421 ", false},
        {58, "Release\r\n ", true},
        {58, "12,F,R    ", true},
        {58, "Release   ", false},
        {59, "2         ", true},
        {59, "Y         ", false},
        {7, "Y        ", false},  // nine characters
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(recordHasShape(c.slot, c.record), c.held) << c.slot << " \"" << c.record << "\"";
}

TEST(RecordShapes, ANeverProgrammedUnitIsAUnit) {
    ParameterSet slots{};
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        slots[static_cast<std::size_t>(slot)] = blank();
    EXPECT_EQ(firstMisshapenRecord(slots), std::nullopt);
}

struct Tally {
    long pairs = 0;
    long caught = 0;
    long unchanged = 0;               // the unit's own values came through
    long freeTextOnly = 0;            // only the facility name or serial number changed
    std::vector<std::string> missed;  // a record with a shape changed unsaid (first few)
    long missedCount = 0;
};

// Free text by the field rules: what a shift inside it makes cannot be told
// from a name or serial number the unit holds.
bool isFreeText(int slot) {
    return slot == 52 || slot == 53 || slot == 55;
}

// Every position of a stray byte against every position of a lost one in
// the reply of `records` with its terminator, framed as a READ frames it:
// ten characters a record and the terminator last, nothing behind it (the
// count stays right, so only the terminator's own record can end it early).
// Records outside the shifted span come through as the unit sent them, so
// only the span's are looked at.
Tally shiftEverywhere(const std::vector<std::string>& records, char stray) {
    constexpr std::size_t kLength = 10;
    std::string reply;
    for (const std::string& r : records) reply += r;
    reply += kTerminatorRecord;
    const std::size_t terminatorRecord = records.size();

    Tally tally;
    std::string stream;
    for (std::size_t strayAt = 0; strayAt <= reply.size(); ++strayAt) {
        for (std::size_t lostAt = 0; lostAt < reply.size(); ++lostAt) {
            stream = reply;
            // Both positions are in the reply as the unit sent it.
            if (lostAt < strayAt) {
                stream.insert(strayAt, 1, stray);
                stream.erase(lostAt, 1);
            } else {
                stream.erase(lostAt, 1);
                stream.insert(strayAt, 1, stray);
            }
            ++tally.pairs;
            const std::size_t first = std::min(strayAt, lostAt) / kLength;
            const std::size_t last =
                std::min(std::max(strayAt, lostAt) / kLength, terminatorRecord);
            bool said = false, changed = false, changedWithShape = false;
            for (std::size_t index = first; index <= last && !said; ++index) {
                const std::string_view record =
                    std::string_view(stream).substr(index * kLength, kLength);
                const std::string_view sent =
                    std::string_view(reply).substr(index * kLength, kLength);
                const int slot = static_cast<int>(index) + 1;
                if (index == terminatorRecord)
                    said = record != kTerminatorRecord;
                else
                    said = record == kTerminatorRecord || !recordHasShape(slot, record);
                if (record != sent) {
                    changed = true;
                    if (!isFreeText(slot)) changedWithShape = true;
                }
            }
            if (said) {
                ++tally.caught;
            } else if (!changed) {
                ++tally.unchanged;
            } else if (!changedWithShape) {
                ++tally.freeTextOnly;
            } else if (tally.missedCount++ < 5) {
                tally.missed.push_back("stray at " + std::to_string(strayAt) + ", lost at " +
                                       std::to_string(lostAt));
            }
        }
    }
    return tally;
}

std::vector<std::string> unitHolding(const std::vector<std::string>& values) {
    std::vector<std::string> records;
    for (std::string v : values) {
        v.resize(10, ' ');
        records.push_back(v);
    }
    return records;
}

struct ShiftCase {
    const char* unit;
    std::vector<std::string> records;
    char stray;
};

TEST(RecordShapes, AShiftIsCaughtWhereverItLands) {
    const std::vector<std::string> programmed = unitHolding({
        "Y",         "Y",          "N",          "R",           "1",          "Y",
        "N",         "N",          "W",          "2",           "Y",          "Y",
        "N",         "B",          "3",          "Y",           "Y",          "Y",
        "R",         "4",          "N",          "Y",           "N",          "",
        "5",         "Y",          "Y",          "N",           "W",          "6",
        "2",         "5",          "0",          "1",           "10",         "3",
        "5",         "7",          "14",         "0612345678",  "0612345679", "0201234567",
        "",          "0301234567", "0301234568", "0612000001",  "0612000002", "112",
        "",          "0612000003", "0612000004", "St. Agnes ",  "Care Home",  "214",
        "QV-004217", "0301112233", "0301112244", "Release\r\n", "2",
    });
    std::vector<std::string> blanks(59, blank());
    std::vector<std::string> partly = blanks;  // a unit given only its room and a phone number
    partly[39] = "0612345678";
    partly[53] = "214       ";

    const std::vector<ShiftCase> cases{
        {"programmed", programmed, '\0'},     {"programmed", programmed, '\xff'},
        {"programmed", programmed, '#'},      {"scripted", ScriptedUnit::parameterRecords(), '\0'},
        {"never programmed", blanks, '\xff'}, {"partly programmed", partly, '\0'},
    };
    for (const ShiftCase& c : cases) {
        const Tally tally = shiftEverywhere(c.records, c.stray);
        std::printf(
            "[ shapes   ] %s unit, stray 0x%02x: %ld of %ld pairs caught (%.2f %%), "
            "%ld left the values as they were, %ld changed free text only\n",
            c.unit, static_cast<unsigned char>(c.stray), tally.caught, tally.pairs,
            100.0 * static_cast<double>(tally.caught) / static_cast<double>(tally.pairs),
            tally.unchanged, tally.freeTextOnly);
        EXPECT_EQ(tally.missedCount, 0) << c.unit << ": " << ::testing::PrintToString(tally.missed);
    }
}

}  // namespace
}  // namespace quarvo::test
