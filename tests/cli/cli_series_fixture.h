#pragma once
// A room series against simulated units on COM1: the facility's palette,
// the series' arguments, and what a unit holds and was sent.

#include <algorithm>

#include "cli_line_fixture.h"

namespace quarvo::cli_test {

// A unit's records as it holds them now: what the series' read-back got.
inline std::string heldRecord(UnitSimProcess& unit, const ControlId& green) {
    const std::vector<std::string> records = lastRead(unit.sentRecords());
    if (records.size() != 59) return "(no read-back)";
    return records[static_cast<std::size_t>(slotOf(green) - 1)];
}

inline int storesReceived(UnitSimProcess& unit) {
    const std::vector<std::string> received = unit.received();
    return static_cast<int>(std::count(received.begin(), received.end(), "RX <"));
}

class SeriesLineTest : public CliLineTest {
  protected:
    std::vector<std::string> seriesArguments(const std::string& rooms,
                                             std::vector<std::string> more = {}) {
        std::vector<std::string> arguments{
            "series",  "--com", "1",      "--from", path("facility.pal"),
            "--rooms", rooms,   "--auto", "--yes"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
    void writeFacilityPalette() {
        writeFile(path("facility.pal"),
                  withField(freshPalette("fresh.pal"), kSerialField, "FROM-FILE"));
    }
};

}  // namespace quarvo::cli_test
