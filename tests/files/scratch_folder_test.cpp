// The file tests' scratch folder: a relative folder or one outside the
// temporary folder is refused, and a bare file name lands inside it.

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quarvo::test {
namespace {

namespace fs = std::filesystem;

TEST(ScratchFolderRefusal, TakesOnlyAnAbsoluteFolderInsideTheTemporaryOneOutsideTheTree) {
    const fs::path temporary = fs::temp_directory_path();
    const fs::path tree = temporary / "checkout";
    struct Case {
        const char* what;
        fs::path folder;
        fs::path sourceTree;
        const char* refusal;  // part of the reason, "" for accepted
    };
    const Case cases[] = {
        {"inside the temporary folder", temporary / "quarvo_x", {}, ""},
        {"empty", {}, {}, "not an absolute path"},
        {"relative", fs::path("a") / "b", {}, "not an absolute path"},
        {"the temporary folder itself", temporary, {}, "not inside the temporary folder"},
        {"outside it", temporary.root_path() / "srv" / "x", {}, "not inside the temporary folder"},
        {"leaving it by ..", temporary / ".." / "x", {}, "not inside the temporary folder"},
        {"the tree under the temporary folder", tree / "x", tree, "inside the source tree"},
        {"beside the tree", temporary / "quarvo_x", tree, ""},
    };
    for (const Case& c : cases) {
        const std::string refusal = scratchFolderRefusal(c.folder, temporary, c.sourceTree);
        if (std::string(c.refusal).empty()) {
            EXPECT_EQ(refusal, "") << c.what;
        } else {
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.what << ": " << refusal;
        }
    }
}

class ScratchFolderInUse : public ScratchFolder {};

// A path that lost its folder must not reach the directory the tests were
// started in (the source tree, when run from there).
TEST_F(ScratchFolderInUse, ABareFileNameLandsInTheScratchFolder) {
    writeBytes("victim", "precious");
    EXPECT_EQ(readBytes(dir_ / "victim"), "precious");
    EXPECT_TRUE(dir_.is_absolute());
    EXPECT_EQ(fs::current_path(), dir_);
}

}  // namespace
}  // namespace quarvo::test
