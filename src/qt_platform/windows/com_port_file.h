#pragma once
// Opening COMn as the driver and the probe both do: for this program alone
// (Windows then refuses the port to every other program), for overlapped
// I/O, by the name that works for every number ("COM12" opens only as
// "\\.\COM12").

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

namespace quarvo::qt_platform {

// INVALID_HANDLE_VALUE on failure, with GetLastError() saying why.
inline HANDLE openComPortAlone(const std::string& device) {
    const std::string path = device.rfind("\\\\", 0) == 0 ? device : "\\\\.\\" + device;
    const std::wstring widePath(path.begin(), path.end());
    return ::CreateFileW(widePath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_FLAG_OVERLAPPED, nullptr);
}

}  // namespace quarvo::qt_platform
