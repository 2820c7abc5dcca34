#include "qt_platform/port_open_reasons.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quarvo::qt_platform {

namespace {

PortOpenError::Kind kindOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_UNIT:
        case ERROR_DEV_NOT_EXIST:
        case ERROR_DEVICE_NOT_CONNECTED:
        case ERROR_DEVICE_REMOVED:
            return PortOpenError::Kind::NotFound;
        // Windows opens a COM port for one program at a time and refuses it
        // to the next as access denied.
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_BUSY:
            return PortOpenError::Kind::Busy;
        case ERROR_PRIVILEGE_NOT_HELD:
            return PortOpenError::Kind::PermissionDenied;
        default:
            return PortOpenError::Kind::Other;
    }
}

}  // namespace

std::string systemWords(unsigned long systemCode) {
    char* text = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(systemCode), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string words = length > 0 && text ? std::string(text, length) : std::string{};
    if (text) ::LocalFree(text);
    // The system's sentence ends in ".\r\n"; the message adds its own stop.
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == '.' ||
                              words.back() == ' '))
        words.pop_back();
    if (words.empty()) words = "system error " + std::to_string(systemCode);
    return words;
}

unsigned long lastSystemError() {
    return ::GetLastError();
}

PortOpenError portOpenError(const std::string& device, unsigned long systemCode) {
    PortOpenError e{kindOf(static_cast<DWORD>(systemCode)), device, systemWords(systemCode)};
    switch (systemCode) {
        // Also what an adapter plugged in again answers while a program
        // still holds the handle it had before it was pulled.
        case ERROR_ACCESS_DENIED:
            e.reason =
                "it is in use by another program, or still held by one from before it was "
                "unplugged";
            break;
        case ERROR_SHARING_VIOLATION:
        case ERROR_BUSY:
            e.reason = "it is in use by another program";
            break;
        default:
            break;
    }
    return e;
}

}  // namespace quarvo::qt_platform
