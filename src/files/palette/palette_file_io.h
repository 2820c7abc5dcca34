#pragma once
// Whole-file reading with a size bound, and replacing a file so that a failure
// at any point leaves the old one untouched. Failures come back as a reason
// text (the system's own wording for the error), never as a box.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quarvo {

struct FileRead {
    std::string bytes;
    std::optional<std::string> failure;  // why the file could not be read
};

// Reads at most limit + 1 bytes, so the caller can tell a file that is too large.
FileRead readFileBounded(const std::filesystem::path& file, std::size_t limit);

// Writes the bytes to a new file beside `file`, flushes it to the disk and renames
// it over `file`. Returns why it failed, or nothing when `file` now holds the bytes.
std::optional<std::string> replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace quarvo
