#pragma once
// Replacing a file's whole content so that a failure at any point leaves the
// old content whole, and no planted link makes it write anywhere else.

#include <filesystem>
#include <string_view>

#include "files/common/file_result.h"

namespace quarvo {

// Writes the bytes to a new temporary file beside the file (its name plus
// ".new"), created exclusively and without following a link, pushes it to the
// disk and renames it over the file. When the file is a link, the file it
// points to is replaced and the link stays; a link to nothing is refused.
// A failure names the step.
FileResult replaceFileContents(const std::filesystem::path& file, std::string_view bytes);

}  // namespace quarvo
