#pragma once
// quarvo-cli against quarvo-unit-sim on pseudo-terminals: the program run as
// a script would run it, with the simulators linked as COMn in a private
// home folder (also where the program starts, so its log and journal land
// there).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../line/unit_sim_process.h"
#include "cli_process.h"
#include "core/params/slot_table.h"
#include "files/palette/palette_record.h"

namespace quarvo::cli_test {

using line::UnitSimProcess;

// Quiet time between the unit's records: its own default. Records are taken
// by count, so a stalled PC or reader thread cannot glue two of them.
inline constexpr int kUnitGapMs = 15;

inline std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void writeFile(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class CliLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quarvo-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home_ = pattern;
    }
    void TearDown() override {
        units_.clear();
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }

    UnitSimProcess& startUnit(int com, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--gap-ms", std::to_string(kUnitGapMs)});
        units_.push_back(std::make_unique<UnitSimProcess>(home_, com, options));
        EXPECT_TRUE(units_.back()->running());
        return *units_.back();
    }

    CliRun cli(const std::vector<std::string>& arguments) { return runCli(home_, arguments); }

    // A palette of what a fresh simulated unit holds, read through COM3 and
    // written to `name`; that unit is stopped again.
    std::string freshPalette(const std::string& name) {
        UnitSimProcess unit(home_, 3, {"--gap-ms", std::to_string(kUnitGapMs)});
        const CliRun read = cli({"read", "--com", "3", "--to", path(name), "--quiet"});
        EXPECT_EQ(read.status, 0) << read.err;
        return readFile(path(name));
    }
    std::string path(const std::string& name) const { return home_ + "/" + name; }

    std::string home_;
    std::vector<std::unique_ptr<UnitSimProcess>> units_;
};

// Replaces one quoted palette field's text (0-based index).
inline std::string withField(const std::string& palette, std::size_t index,
                             const std::string& text) {
    const PaletteParse parse = parsePaletteRecord(palette);
    EXPECT_TRUE(parse.ok());
    PaletteRecord record = parse.record;
    record[index] = text;
    return formatPaletteRecord(record);
}

// The 59 records of the unit's latest read (the simulator logs every read).
inline std::vector<std::string> lastRead(const std::vector<std::string>& sent) {
    if (sent.size() < 59) return sent;
    return {sent.end() - 59, sent.end()};
}

// Index of the palette fields the test changes.
inline constexpr std::size_t kFacilityField = 48;
inline constexpr std::size_t kRoomField = 49;
inline constexpr std::size_t kYearField = 50;
inline constexpr std::size_t kMonthField = 51;
inline constexpr std::size_t kDayField = 52;
inline constexpr std::size_t kSerialField = 53;

// The slot (1..59) that is packed from a green control.
inline int slotOf(const ControlId& green) {
    for (const SlotBinding& binding : kSlotTable)
        if (binding.green == green) return binding.slot;
    return 0;
}

// Lines of `text` that hold `part`.
inline int linesWith(const std::string& text, const std::string& part) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        count += line.find(part) != std::string::npos;
    return count;
}

}  // namespace quarvo::cli_test
