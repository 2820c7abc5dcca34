#pragma once
// A small file the program reads whole (a room list, the series journal).

#include <cstddef>
#include <filesystem>
#include <string>

#include "files/common/file_result.h"

namespace quarvo {

// The file's bytes into `content`; failed when it cannot be opened or read,
// or when it holds more than `limit` bytes (not a file of that kind).
FileResult readWholeFile(const std::filesystem::path& file, std::string& content,
                         std::size_t limit = 16 * 1024 * 1024);

}  // namespace quarvo
