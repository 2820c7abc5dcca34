#pragma once
// A folder of its own for each file test, removed afterwards, and the bytes
// of a file read and written exactly (binary, no line-end translation).
//
// Tests write only into temporary folders, never into the source tree. The
// fixture makes a fresh folder with a unique name under the system's
// temporary folder, refuses one that is relative or not temporary (TMPDIR
// pointing into the tree), and runs the test with that folder as the current
// directory, so a path that lost its folder (an empty `dir_`, a name given
// bare) still lands in the scratch folder and goes with it.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

namespace quarvo::test {

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Why `folder` may not hold a test's files, or "" when it may: it must be
// absolute, inside `temporaryRoot` and outside `sourceTree` (either may be
// empty: not checked).
inline std::string scratchFolderRefusal(const std::filesystem::path& folder,
                                        const std::filesystem::path& temporaryRoot,
                                        const std::filesystem::path& sourceTree) {
    namespace fs = std::filesystem;
    if (folder.empty() || !folder.is_absolute()) {
        return "scratch folder \"" + folder.string() + "\" is not an absolute path";
    }
    // Where `path` lies seen from `root`, both with their links resolved:
    // "." is the root itself, a path starting with ".." lies outside.
    auto seenFrom = [](const fs::path& path, const fs::path& root) {
        std::error_code ignored;
        return fs::weakly_canonical(path, ignored)
            .lexically_relative(fs::weakly_canonical(root, ignored));
    };
    auto inside = [&](const fs::path& path, const fs::path& root) {
        const fs::path relative = seenFrom(path, root);
        return !relative.empty() && *relative.begin() != "..";
    };
    if (!temporaryRoot.empty() &&
        (!inside(folder, temporaryRoot) || seenFrom(folder, temporaryRoot) == ".")) {
        return "scratch folder " + folder.string() + " is not inside the temporary folder " +
               temporaryRoot.string();
    }
    if (!sourceTree.empty() && inside(folder, sourceTree)) {
        return "scratch folder " + folder.string() + " is inside the source tree " +
               sourceTree.string() + " (is TMPDIR set to a folder of the tree?)";
    }
    return {};
}

class ScratchFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path root = fs::temp_directory_path(error);
        ASSERT_FALSE(error) << "no temporary folder: " << error.message();
        const fs::path folder = root / uniqueName();
        const std::string refusal = scratchFolderRefusal(folder, root, sourceTree());
        ASSERT_TRUE(refusal.empty()) << refusal;
        ASSERT_TRUE(fs::create_directory(folder, error)) << folder << ": " << error.message();
        dir_ = folder;
        previousDirectory_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!previousDirectory_.empty()) std::filesystem::current_path(previousDirectory_, ignored);
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    std::filesystem::path dir_;

  private:
    static std::filesystem::path sourceTree() {
#ifdef QUARVO_SOURCE_DIR
        return QUARVO_SOURCE_DIR;
#else
        return {};
#endif
    }
    // quarvo_<suite>_<test>_<random>: another run of the same test (a second
    // checkout testing on the same machine) never shares or removes it.
    static std::string uniqueName() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "quarvo_" + std::string(test->test_suite_name()) + "_" + test->name();
        // Parameterised tests have '/' in their names: keep the folder one level deep.
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        std::random_device seed;
        return name + "_" + std::to_string(seed()) + std::to_string(seed());
    }

    std::filesystem::path previousDirectory_;
};

}  // namespace quarvo::test
