#include "files/common/replace_file.h"

#include <system_error>

#include "files/common/link_target.h"
#include "files/common/new_file.h"
#include "files/common/rename_over.h"
#include "files/common/utf8_path.h"

namespace quarvo {

namespace fs = std::filesystem;

namespace {

// What an earlier failure left behind goes first, so that the exclusive create
// can succeed; a link there is removed, never followed. A folder is left alone
// (and the create then fails on it).
void removeLeftover(const fs::path& temporary) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(temporary, error);
    if (fs::exists(status) && !fs::is_directory(status)) fs::remove(temporary, error);
}

void removeOwnTemporary(const fs::path& temporary) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
}

}  // namespace

FileResult replaceFileContents(const fs::path& file, std::string_view bytes) {
    const LinkTarget target = finalLinkTarget(file);
    if (!target.result.ok()) return target.result;

    fs::path temporary = target.path;
    temporary += ".new";
    removeLeftover(temporary);

    if (const FileResult written = writeNewFile(temporary, bytes, target.path); !written.ok()) {
        return FileResult::failed("cannot write " + utf8FromPath(temporary) + " (" +
                                  written.reason() + ")");
    }
    if (const FileResult renamed = renameOver(temporary, target.path); !renamed.ok()) {
        removeOwnTemporary(temporary);
        return FileResult::failed("cannot replace " + utf8FromPath(target.path) + " (" +
                                  renamed.reason() + ")");
    }
    return FileResult::done();
}

}  // namespace quarvo
