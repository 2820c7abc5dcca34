// The COM ports present, from the system: every name the serial drivers
// have registered (HARDWARE\DEVICEMAP\SERIALCOMM), with the friendly name,
// maker and USB identity that the device list (SetupAPI) keeps for it.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// initguid.h must come before devguid.h to define the GUID here
// clang-format off
#include <initguid.h>
#include <devguid.h>
#include <setupapi.h>
// clang-format on

#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "qt_platform/serial_devices.h"

namespace quarvo::qt_platform {

namespace {

// The number after a case-insensitive "COM" prefix, or 0: "com7" gives 7, while "LPT1" and "COMx"
// give 0, since toInt fails on the rest.
int comNumber(const QString& name) {
    return name.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive) ? name.mid(3).toInt() : 0;
}

// Every string value under the serial device map whose data names a positive COM number, keyed by
// that number; a key that will not open gives an empty map.
QMap<int, SerialDeviceInfo> registeredPorts() {
    QMap<int, SerialDeviceInfo> ports;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ,
                        &key) != ERROR_SUCCESS)
        return ports;
    // Sized from the key itself, so a long driver name does not end the list.
    DWORD longestName = 0;
    DWORD longestValue = 0;
    ::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       &longestName, &longestValue, nullptr, nullptr);
    // At least 255 name characters and 510 value bytes, with room for a terminator, even when the
    // key query fails and leaves both at zero.
    std::vector<wchar_t> name(std::max<DWORD>(longestName, 255) + 1);
    std::vector<BYTE> value(std::max<DWORD>(longestValue, 510) + sizeof(wchar_t));
    for (DWORD i = 0;; ++i) {
        DWORD nameLength = 0;
        DWORD valueBytes = 0;
        DWORD type = 0;
        LSTATUS status = ERROR_MORE_DATA;
        // An entry that grew since the key was sized is read again, bigger.
        for (int attempt = 0; attempt < 4 && status == ERROR_MORE_DATA; ++attempt) {
            // Each retry doubles the name buffer and grows the value buffer to at least the size
            // the last call reported in valueBytes; after four calls that still want more, the
            // entry is skipped.
            if (attempt > 0) {
                name.resize(name.size() * 2);
                value.resize(std::max<std::size_t>(value.size() * 2, valueBytes + sizeof(wchar_t)));
            }
            nameLength = static_cast<DWORD>(name.size());
            valueBytes = static_cast<DWORD>(value.size());
            status = ::RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &type, value.data(),
                                     &valueBytes);
        }
        if (status == ERROR_MORE_DATA) continue;  // this entry only
        if (status != ERROR_SUCCESS) break;       // the end, or the key is gone
        if (type != REG_SZ) continue;
        SerialDeviceInfo info;
        // valueBytes counts bytes and may include the terminator: 10 bytes give five characters,
        // "COM3" and a null, and the null is removed.
        info.device = QString::fromWCharArray(reinterpret_cast<const wchar_t*>(value.data()),
                                              static_cast<int>(valueBytes / sizeof(wchar_t)))
                          .remove(QChar(0));
        // A later entry with the same number replaces the earlier one.
        if (comNumber(info.device) > 0) ports.insert(comNumber(info.device), info);
    }
    ::RegCloseKey(key);
    return ports;
}

// Asks for the size first, then reads into a zero-filled buffer one character longer, so the text
// ends in a null; a missing property or a failed read gives an empty string.
QString deviceProperty(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property) {
    DWORD bytes = 0;
    ::SetupDiGetDeviceRegistryPropertyW(devices, &device, property, nullptr, nullptr, 0, &bytes);
    if (bytes == 0) return {};
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
    if (!::SetupDiGetDeviceRegistryPropertyW(devices, &device, property, nullptr,
                                             reinterpret_cast<BYTE*>(text.data()), bytes, nullptr))
        return {};
    return QString::fromWCharArray(text.data());
}

QString portNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    HKEY key = ::SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) return {};
    wchar_t name[64] = {};
    // 126 bytes, 63 characters: the last element stays zero, and a longer value fails the read,
    // giving an empty name.
    DWORD bytes = sizeof name - 2;
    DWORD type = 0;
    const bool read = ::RegQueryValueExW(key, L"PortName", nullptr, &type,
                                         reinterpret_cast<BYTE*>(name), &bytes) == ERROR_SUCCESS;
    ::RegCloseKey(key);
    return read && type == REG_SZ ? QString::fromWCharArray(name) : QString();
}

// "USB\VID_1A86&PID_7523&REV_0254" -> "1a86:7523".
QString usbIdOf(const QString& hardwareId) {
    static const QRegularExpression ids(QStringLiteral("VID_([0-9A-F]{4})&PID_([0-9A-F]{4})"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = ids.match(hardwareId);
    return match.hasMatch() ? (match.captured(1) + ':' + match.captured(2)).toLower() : QString();
}

// Uses operator[], so a present port-class device whose COM number is not in the map gets an entry
// of its own, and one that is there has its device name replaced by PortName.
void addDeviceDetails(QMap<int, SerialDeviceInfo>& ports) {
    HDEVINFO devices =
        ::SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE) return;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD i = 0; ::SetupDiEnumDeviceInfo(devices, i, &device); ++i) {
        const QString name = portNameOf(devices, device);
        const int number = comNumber(name);
        if (number <= 0) continue;  // a printer port
        SerialDeviceInfo& info = ports[number];
        info.device = name;
        info.description = deviceProperty(devices, device, SPDRP_FRIENDLYNAME);
        if (info.description.isEmpty())
            info.description = deviceProperty(devices, device, SPDRP_DEVICEDESC);
        info.manufacturer = deviceProperty(devices, device, SPDRP_MFG);
        // The hardware ID property holds several IDs separated by nulls; deviceProperty stops at
        // the first null, so only the first ID is matched.
        info.usbId = usbIdOf(deviceProperty(devices, device, SPDRP_HARDWAREID));
    }
    ::SetupDiDestroyDeviceInfoList(devices);
}

}  // namespace

QList<SerialDeviceInfo> presentSerialDevices() {
    QMap<int, SerialDeviceInfo> ports = registeredPorts();
    addDeviceDetails(ports);
    // QMap orders its keys, so COM2 comes before COM10.
    return ports.values();  // by COM number
}

}  // namespace quarvo::qt_platform
