/*
 * Converts between UTF-8 names and filesystem paths: on Windows through the system's UTF-8 and
 * UTF-16 conversion calls, elsewhere by taking the bytes as they are.
 */
#include "files/common/utf8_path.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace quarvo {

#ifdef _WIN32

std::filesystem::path pathFromUtf8(std::string_view name) {
    // An empty name returns early, since a zero length makes MultiByteToWideChar fail.
    if (name.empty()) return {};
    const int size = static_cast<int>(name.size());
    // The first call, without a buffer, returns the number of wide units needed and the second
    // fills exactly that many; the length is passed explicitly, so no closing zero is counted or
    // written.
    std::wstring wide(
        static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, name.data(), size, nullptr, 0)),
        L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, name.data(), size, wide.data(),
                          static_cast<int>(wide.size()));
    return std::filesystem::path(std::move(wide));
}

std::string utf8FromPath(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    // The same two-call pattern in the other direction: measure the UTF-8 length, then convert
    // into a string of that size.
    std::string name(static_cast<std::size_t>(::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size,
                                                                    nullptr, 0, nullptr, nullptr)),
                     '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, name.data(), static_cast<int>(name.size()),
                          nullptr, nullptr);
    return name;
}

#else

std::filesystem::path pathFromUtf8(std::string_view name) {
    return std::filesystem::path(std::string(name));
}

std::string utf8FromPath(const std::filesystem::path& path) {
    // On POSIX native() already is the narrow byte string, returned unchanged.
    return path.native();
}

#endif

}  // namespace quarvo
