/*
 * Walks a chain of symbolic links one hop at a time with symlink_status, which looks at a link
 * itself rather than through it, and stops at the first name that is no link or at the first
 * failure.
 */
#include "files/common/link_target.h"

#include <system_error>

#include "files/common/utf8_path.h"

namespace quarvo {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel's own limit on a path

}  // namespace

LinkTarget finalLinkTarget(const fs::path& file) {
    fs::path current = file;
    // hop runs 0 through 40, so a name reached only after 41 links is never looked at and the
    // chain is refused; a -> b with b a plain file ends at hop 1.
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(current, error);
        if (status.type() == fs::file_type::none) {
            return {current, FileResult::failed("cannot look at " + utf8FromPath(current) + " (" +
                                                error.message() + ")")};
        }
        if (!fs::is_symlink(status)) {
            // hop > 0 tells a dangling link from a plain missing file: the named file not existing
            // is fine, the end of a link chain not existing is refused.
            if (hop > 0 && status.type() == fs::file_type::not_found)
                return {current,
                        FileResult::failed(utf8FromPath(file) + " is a link to " +
                                           utf8FromPath(current) + ", which does not exist")};
            return {current, FileResult::done()};
        }
        const fs::path next = fs::read_symlink(current, error);
        if (error) {
            return {current, FileResult::failed("cannot follow the link " + utf8FromPath(current) +
                                                " (" + error.message() + ")")};
        }
        // A relative target is joined to the link's own folder, not normalized: /d/a pointing to
        // ../b gives /d/../b.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return {current, FileResult::failed(utf8FromPath(file) + " is a chain of too many links")};
}

}  // namespace quarvo
