/*
 * Turns error numbers into the system's own message text, through the standard error category or
 * through FormatMessage on Windows.
 */
#include "files/common/system_reason.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quarvo {

std::string errnoReason(int error) {
    return std::generic_category().message(error);
}

#ifdef _WIN32
std::string windowsReason(unsigned long error) {
    char* buffer = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    // A number the system has no text for is given as "Windows error" followed by that number.
    std::string text =
        length > 0 ? std::string(buffer, length) : "Windows error " + std::to_string(error);
    LocalFree(buffer);
    // FormatMessage ends its text with a line break and usually a full stop; every trailing space,
    // CR, LF and dot is cut, so "Access is denied." with its line end becomes "Access is denied".
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}
#endif

}  // namespace quarvo
