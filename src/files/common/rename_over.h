#pragma once
// Replacing one file by another in a single step of the file system.

#include <filesystem>

#include "files/common/file_result.h"

namespace quarvo {

// Renames `from` over `to`, replacing `to` when it exists (Windows refuses
// that unless asked for it). When the system refuses, `to` is left exactly as
// it was.
FileResult renameOver(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace quarvo
