// File names outside the ANSI code page ("Łódź", "Ωmega"): typed in UTF-8,
// found on the disk, and named back in messages as they were typed. On
// Windows these run under wine, where a narrow path would lose "Ł" and "Ω".

#include "files/common/utf8_path.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/params/slot_table.h"
#include "files/common/new_file.h"
#include "files/common/whole_file.h"
#include "files/history/history_folder.h"
#include "files/history/history_list.h"
#include "files/history/unit_backup.h"
#include "scratch_folder.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace quarvo {
namespace {

namespace fs = std::filesystem;

const char* const kNames[] = {"Łódź Süd.pal", "Ωmega", "ü", "plain.pal"};

class Utf8Path : public test::ScratchFolder {};

TEST_F(Utf8Path, ANameIsWrittenFoundReadAndNamedAsTyped) {
    int n = 0;
    for (const std::string name : kNames) {
        // Folders are numbered from ++n, so each name is alone in its own folder and the folder's
        // name never depends on converting a UTF-8 name.
        const fs::path folder = dir_ / std::to_string(++n);  // one name in each
        fs::create_directory(folder);
        // ASSERT stops at the first name that cannot be written, and the streamed name shows which
        // one it was.
        ASSERT_TRUE(writeNewFile(folder / pathFromUtf8(name), "x", {}).ok()) << name;

        int listed = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            // The name the file system reports, converted back to UTF-8, must equal the typed
            // bytes; a narrow substitute for "Ł" or "Ω" would differ here.
            EXPECT_EQ(utf8FromPath(entry.path().filename()), name);
            ++listed;
        }
        // A single entry shows the file was not written under a second, altered name.
        EXPECT_EQ(listed, 1) << name;

        // The whole path as a message would name it, and back.
        const std::string typed = utf8FromPath(folder / pathFromUtf8(name));
        std::string content;
        // The path is rebuilt from message text, as a path copied out of a message would be.
        EXPECT_TRUE(readWholeFile(pathFromUtf8(typed), content).ok()) << typed;
        EXPECT_EQ(content, "x");
        EXPECT_EQ(utf8FromPath(pathFromUtf8(typed)), typed);
    }
}

// The user's data folder is named by the system; the user may be called "Łódź".
class HistoryInUserFolder : public test::ScratchFolder {
  protected:
#ifdef _WIN32
    static constexpr const wchar_t* kVariable = L"LOCALAPPDATA";
    void setFolder(const fs::path& folder) {
        // 32768 wide characters is the largest value an environment variable can hold, so the
        // saved value is never cut short.
        std::wstring before(32768, L'\0');
        const DWORD length = ::GetEnvironmentVariableW(kVariable, before.data(), 32768);
        // A result of 0 means the variable is unset; before_ then stays empty, and TearDown
        // deletes the variable instead of setting it.
        if (length > 0) before_ = before.substr(0, length);
        ::SetEnvironmentVariableW(kVariable, folder.empty() ? nullptr : folder.c_str());
    }
    void TearDown() override {
        ::SetEnvironmentVariableW(kVariable, before_ ? before_->c_str() : nullptr);
        // The variable is restored before the base TearDown runs.
        test::ScratchFolder::TearDown();
    }
    std::optional<std::wstring> before_;
    const fs::path appFolder_ = fs::path("Quarvo") / "history";
#else
    static constexpr const char* kVariable = "XDG_DATA_HOME";
    void setFolder(const fs::path& folder) {
        // getenv gives null when the variable is unset, which leaves before_ empty.
        if (const char* before = std::getenv(kVariable)) before_ = before;
        // An empty folder removes the variable rather than setting it to an empty string.
        if (folder.empty())
            ::unsetenv(kVariable);
        else
            ::setenv(kVariable, folder.c_str(), 1);
    }
    void TearDown() override {
        if (before_)
            ::setenv(kVariable, before_->c_str(), 1);
        else
            ::unsetenv(kVariable);
        test::ScratchFolder::TearDown();
    }
    std::optional<std::string> before_;
    const fs::path appFolder_ = fs::path("quarvo") / "history";
#endif
};

TEST_F(HistoryInUserFolder, BackupsAreKeptAndListedThere) {
    const fs::path user = dir_ / pathFromUtf8("Łódź Ωmega ü");
    setFolder(user);
    const fs::path history = historyFolder();
    // historyFolder must build the path from the variable, keeping the non-ANSI user name intact.
    EXPECT_EQ(history, user / appFolder_);

    ModVelmora unit;
    // Every slot gets a ten-character value: "1" followed by nine spaces.
    for (const SlotBinding& binding : kSlotTable) unit.Slots[binding.slot] = "1         ";
    const BackupResult kept = keepUnitBackup(unit, "VER_ORIR-3", BackupKind::Read, history,
                                             std::chrono::system_clock::now());
    ASSERT_TRUE(kept.result.ok()) << kept.result.reason();
    EXPECT_EQ(kept.file.parent_path(), history);
    // The backup must be found again by listing the same non-ANSI folder.
    ASSERT_EQ(listHistory(history).size(), 1u);
    EXPECT_EQ(listHistory(history)[0].file, kept.file);
}

#ifdef _WIN32
TEST_F(HistoryInUserFolder, WithoutTheVariableTheSystemNamesTheFolder) {
    // With the variable removed, only the system can supply the folder.
    setFolder({});
    const fs::path history = historyFolder();
    EXPECT_TRUE(history.is_absolute()) << utf8FromPath(history);
    EXPECT_EQ(history.filename(), "history");
}
#endif

}  // namespace
}  // namespace quarvo
