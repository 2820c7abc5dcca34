#pragma once
// The name Windows opens a COM port by: "COM12" opens only as "\\.\COM12",
// and the long form works for every number.

#include <string>

namespace quarvo::qt_platform {

inline std::wstring windowsDevicePath(const std::string& device) {
    const std::string path = device.rfind("\\\\", 0) == 0 ? device : "\\\\.\\" + device;
    return std::wstring(path.begin(), path.end());
}

}  // namespace quarvo::qt_platform
