#pragma once
// File names travel through the program as UTF-8: the command line, Qt's
// strings, the messages. On Windows a std::filesystem::path made from a
// narrow string reads it in the ANSI code page, which has no "Ł" or "Ω", so
// every name crosses between the two here and nowhere else.

#include <filesystem>
#include <string>
#include <string_view>

namespace quarvo {

// The path a UTF-8 name stands for. POSIX: the same bytes, whatever they are.
std::filesystem::path pathFromUtf8(std::string_view name);

// The path's name in UTF-8, for messages and Qt. Windows: a name the system
// holds that is no valid UTF-16 gets U+FFFD where it breaks, never an exception.
std::string utf8FromPath(const std::filesystem::path& path);

}  // namespace quarvo
