// Symbolic links around the palette and the installation log: a link planted
// at a temporary file's name is never followed, a palette or log that is a
// link to a shared master updates the master and stays a link, a link to
// nothing is refused. POSIX fixtures (links, permissions): not built for Windows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "fake_clock.h"
#include "fake_controls.h"
#include "fake_dialogs.h"
#include "file_result_assertions.h"
#include "files/common/replace_file.h"
#include "files/install_log/install_log_file.h"
#include "files/palette/palette_operations.h"
#include "scratch_folder.h"

namespace quarvo {
namespace {

namespace fs = std::filesystem;

using test::readBytes;
using test::writeBytes;

class FileLinks : public test::ScratchFolder {
  protected:
    // STORE in Palette from the start-up window, answering Yes; the boxes shown.
    test::FakeDialogs storePalette(const fs::path& file) {
        ModVelmora state;
        test::FakeControls controls;
        test::FakeClock clock;
        clock.date = {2019, 11, 5};
        applyInitialContent(controls);
        runStartUpSequence(state, controls, clock);
        controls.setText(ctl::TxtNewFacilityName, "Haus Linde");
        test::FakeDialogs dialogs;
        dialogs.answers.push_back(Answer::Yes);
        storeInPalette(controls, dialogs, file);
        return dialogs;
    }
};

TEST_F(FileLinks, PaletteStoreDoesNotWriteThroughALeftoverLink) {
    const fs::path victim = dir_ / "victim";
    writeBytes(victim, "precious");
    fs::create_symlink(victim, dir_ / "palette_10.new");

    const test::FakeDialogs dialogs = storePalette(dir_ / "palette_10");
    EXPECT_EQ(dialogs.shown.back().text, kPaletteStoredText);
    EXPECT_EQ(readBytes(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(dir_ / "palette_10"));
    EXPECT_NE(readBytes(dir_ / "palette_10").find("\"Haus Linde\""), std::string::npos);
}

// A palette linked to a shared master: the store updates the master, and the
// link stays so that every PC linked to it sees the new palette.
TEST_F(FileLinks, PaletteStoreThroughALinkUpdatesTheSharedMaster) {
    storePalette(dir_ / "plain");
    const fs::path master = dir_ / "master_palette";
    writeBytes(master, "old master");
    fs::create_symlink(master, dir_ / "palette_10");

    const test::FakeDialogs dialogs = storePalette(dir_ / "palette_10");
    EXPECT_EQ(dialogs.shown.back().text, kPaletteStoredText);
    EXPECT_TRUE(fs::is_symlink(dir_ / "palette_10"));
    EXPECT_EQ(readBytes(master), readBytes(dir_ / "plain"));
}

InstallLogEntry entry(int n) {
    return {"Facility " + std::to_string(n), "1", "SN", "2019.MAR.15"};
}

// Reproduced before: a link planted as test999a.csv.new made the append
// overwrite the file it pointed to, and the log became a link to it.
TEST_F(FileLinks, LogAppendDoesNotWriteThroughAPlantedLink) {
    const std::string log = (dir_ / "test999a.csv").string();
    ASSERT_TRUE(test::succeeded(appendInstallLogEntry(log, entry(1))));
    const fs::path victim = dir_ / "victim";
    writeBytes(victim, "precious");
    fs::create_symlink(victim, log + ".new");

    ASSERT_TRUE(test::succeeded(appendInstallLogEntry(log, entry(2))));
    EXPECT_EQ(readBytes(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(log));
    EXPECT_NE(readBytes(log).find("Facility 2"), std::string::npos);
}

TEST_F(FileLinks, LinkedLogGrowsTheFileItPointsTo) {
    fs::create_directory(dir_ / "shared");
    const fs::path master = dir_ / "shared" / "all_units.csv";
    ASSERT_TRUE(test::succeeded(appendInstallLogEntry(master.string(), entry(1))));
    const fs::path log = dir_ / "test999a.csv";
    fs::create_symlink(fs::path("shared") / "all_units.csv", log);

    ASSERT_TRUE(test::succeeded(appendInstallLogEntry(log.string(), entry(2))));
    EXPECT_TRUE(fs::is_symlink(log));
    const std::string bytes = readBytes(master);
    EXPECT_NE(bytes.find("Facility 1"), std::string::npos);
    EXPECT_NE(bytes.find("Facility 2"), std::string::npos);
    EXPECT_FALSE(fs::exists(master.string() + ".new"));
}

TEST_F(FileLinks, ChainOfRelativeLinksReplacesTheLastTargetAndKeepsTheLinks) {
    fs::create_directories(dir_ / "a" / "b");
    writeBytes(dir_ / "a" / "b" / "master", "old");
    fs::create_symlink(fs::path("b") / "master", dir_ / "a" / "hop");
    fs::create_symlink(fs::path("a") / "hop", dir_ / "palette_10");

    ASSERT_TRUE(test::succeeded(replaceFileContents(dir_ / "palette_10", "new")));
    EXPECT_EQ(readBytes(dir_ / "a" / "b" / "master"), "new");
    EXPECT_TRUE(fs::is_symlink(dir_ / "palette_10"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "a" / "hop"));
    EXPECT_FALSE(fs::exists(dir_ / "a" / "b" / "master.new"));
}

// A link to nothing is refused: following it would create whatever file it
// names. The link stays as it was and nothing appears where it points; the
// store says so and that the previous palette is unchanged.
TEST_F(FileLinks, DanglingLinkIsRefusedAndLeftAlone) {
    fs::create_directory(dir_ / "missing");
    const fs::path nowhere = dir_ / "missing" / "master";
    fs::create_symlink(nowhere, dir_ / "palette_10");

    const test::FakeDialogs dialogs = storePalette(dir_ / "palette_10");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(dialogs.shown[1].text.find("which does not exist"), std::string::npos)
        << dialogs.shown[1].text;
    EXPECT_NE(dialogs.shown[1].text.find("previous palette is unchanged"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(dir_ / "palette_10"));
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_FALSE(fs::exists(nowhere.string() + ".new"));
}

TEST_F(FileLinks, LinkLoopIsRefused) {
    fs::create_symlink("loop_b", dir_ / "loop_a");
    fs::create_symlink("loop_a", dir_ / "loop_b");
    EXPECT_FALSE(replaceFileContents(dir_ / "loop_a", "new").ok());
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop_a"));
}

TEST_F(FileLinks, ReplacedFileKeepsItsPermissions) {
    const fs::path file = dir_ / "palette_10";
    writeBytes(file, "old");
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write |
                             fs::perms::group_read | fs::perms::group_write;
    fs::permissions(file, shared);
    ASSERT_TRUE(test::succeeded(replaceFileContents(file, "new")));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, shared);
}

}  // namespace
}  // namespace quarvo
