// Replacing a file's content through a temporary file: bytes kept exactly,
// the old content whole on every failure, links handled on purpose.

#include "files/common/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_result_assertions.h"
#include "scratch_folder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace quarvo {
namespace {

namespace fs = std::filesystem;

using test::readBytes;
using test::writeBytes;

class FileReplacement : public test::ScratchFolder {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        file_ = dir_ / "palette_10";
    }
    fs::path file_;
};

// Line ends of every kind and every byte value stay as they are: no text mode.
TEST_F(FileReplacement, WritesEveryByteAsGiven) {
    std::string bytes = "a\r\nb\nc\rd\x1A\r\n";
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    writeBytes(file_, "old content that is longer than the new one, much longer indeed");
    ASSERT_TRUE(test::succeeded(replaceFileContents(file_, bytes)));
    EXPECT_EQ(readBytes(file_), bytes);
    EXPECT_FALSE(fs::exists(dir_ / "palette_10.new"));
}

TEST_F(FileReplacement, LeftoverTemporaryFileIsReplacedNotAppended) {
    writeBytes(dir_ / "palette_10.new", "left by a crash");
    ASSERT_TRUE(test::succeeded(replaceFileContents(file_, "new")));
    EXPECT_EQ(readBytes(file_), "new");
    EXPECT_FALSE(fs::exists(dir_ / "palette_10.new"));
}

// The replace itself refused: the old file stays whole, the temporary goes.
TEST_F(FileReplacement, RefusedReplaceKeepsTheOldFileWhole) {
#ifdef _WIN32
    // A program holding the file open (a spreadsheet showing the log) without
    // letting others delete it makes the replacing rename fail.
    writeBytes(file_, "old");
    const HANDLE held = ::CreateFileW(file_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const FileResult result = replaceFileContents(file_, "new");
    ::CloseHandle(held);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.reason().find("cannot replace"), std::string::npos) << result.reason();
    EXPECT_EQ(readBytes(file_), "old");
#else
    // A folder by the file's name cannot be renamed over.
    fs::create_directory(file_);
    writeBytes(file_ / "inside", "old");
    const FileResult result = replaceFileContents(file_, "new");
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.reason().find("cannot replace"), std::string::npos) << result.reason();
    EXPECT_EQ(readBytes(file_ / "inside"), "old");
#endif
    EXPECT_FALSE(fs::exists(dir_ / "palette_10.new"));
}

}  // namespace
}  // namespace quarvo
