#pragma once
// Writing a file that did not exist before: the one step of replacing a file
// that an attacker could otherwise bend by planting a link in its place.

#include <filesystem>
#include <string_view>

#include "files/common/file_result.h"

namespace quarvo {

// Creates `file`, refusing when anything (a file, a link, even a dangling one)
// already has that name; writes the bytes unchanged (no line-end translation),
// pushes them to the disk and closes it. `permissionsFrom`, when it names an
// existing file, gives the new file the same permissions where the system has
// them. When it fails, a file it created is removed again.
FileResult writeNewFile(const std::filesystem::path& file, std::string_view bytes,
                        const std::filesystem::path& permissionsFrom);

}  // namespace quarvo
