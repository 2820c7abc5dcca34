/*
 * Tries numbered names in order until writeNewFile succeeds, checking each name before and after
 * the attempt, so that a name in use is skipped and only a failure with the name still free stops
 * the search.
 */
#include "files/common/numbered_new_file.h"

#include <system_error>

#include "files/common/new_file.h"
#include "files/common/utf8_path.h"

namespace quarvo {

namespace fs = std::filesystem;

namespace {
constexpr int kMaxCopies = 100;
}  // namespace

KeptFile keepNumberedNewFile(const fs::path& folder,
                             const std::function<std::string(int copy)>& nameOf,
                             std::string_view bytes, const std::string& tooMany) {
    if (folder.empty()) return {FileResult::failed("the system names no data folder"), {}};
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return {FileResult::failed("cannot make the folder (" + error.message() + ")"), {}};

    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        const fs::path file = folder / pathFromUtf8(nameOf(copy));
        // symlink_status sees a link itself, so a dangling link still counts as taken; with names
        // x.csv and x-2.csv, copy 1 taken and copy 2 free, x-2.csv is written.
        if (fs::exists(fs::symlink_status(file, error))) continue;  // never replaced
        const FileResult written = writeNewFile(file, bytes, {});
        if (written.ok()) return {written, file};
        // A failed create with the name now existing means another writer got there first: the
        // next number is tried instead of failing.
        if (fs::exists(fs::symlink_status(file, error))) continue;  // taken meanwhile
        return {written, {}};
    }
    return {FileResult::failed(tooMany), {}};
}

}  // namespace quarvo
