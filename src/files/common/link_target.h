#pragma once
// Where a file that may be a symbolic link really lives, so that replacing it
// replaces the file the link points to and the link stays a link.

#include <filesystem>

#include "files/common/file_result.h"

namespace quarvo {

struct LinkTarget {
    std::filesystem::path path;  // the file itself when it is no link
    FileResult result;           // failed: there is nothing to write to
};

// Follows links (relative ones from the link's folder) to the first name that
// is no link. A link to nothing is refused rather than followed: creating
// whatever file a planted link names is exactly what must not happen. A file
// that does not exist yet (and is no link) is fine: it is created.
// MinGW's standard library does not see Windows links as links, so there the
// file is taken as it is named (a link by that name is then replaced itself).
LinkTarget finalLinkTarget(const std::filesystem::path& file);

}  // namespace quarvo
