// The COM ports present, from the system: every name the serial drivers
// have registered (HARDWARE\DEVICEMAP\SERIALCOMM), with the friendly name,
// maker and USB identity that the device list (SetupAPI) keeps for it.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// clang-format off: initguid.h must come before devguid.h to define the GUID here
#include <initguid.h>
#include <devguid.h>
#include <setupapi.h>
// clang-format on

#include <QMap>
#include <QRegularExpression>

#include "qt_platform/serial_devices.h"

namespace quarvo::qt_platform {

namespace {

int comNumber(const QString& name) {
    return name.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive) ? name.mid(3).toInt() : 0;
}

QMap<int, SerialDeviceInfo> registeredPorts() {
    QMap<int, SerialDeviceInfo> ports;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return ports;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        wchar_t value[256];
        DWORD nameLength = 256;
        DWORD valueBytes = sizeof value;
        DWORD type = 0;
        if (::RegEnumValueW(key, i, name, &nameLength, nullptr, &type,
                            reinterpret_cast<BYTE*>(value), &valueBytes) != ERROR_SUCCESS)
            break;
        if (type != REG_SZ) continue;
        SerialDeviceInfo info;
        info.device = QString::fromWCharArray(value, static_cast<int>(valueBytes / sizeof(wchar_t)))
                          .remove(QChar(0));
        if (comNumber(info.device) > 0) ports.insert(comNumber(info.device), info);
    }
    ::RegCloseKey(key);
    return ports;
}

QString deviceProperty(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property) {
    wchar_t text[512] = {};
    if (!::SetupDiGetDeviceRegistryPropertyW(devices, &device, property, nullptr,
                                             reinterpret_cast<BYTE*>(text), sizeof text - 2,
                                             nullptr))
        return {};
    return QString::fromWCharArray(text);
}

QString portNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    HKEY key = ::SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) return {};
    wchar_t name[64] = {};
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

void addDeviceDetails(QMap<int, SerialDeviceInfo>& ports) {
    HDEVINFO devices = ::SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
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
        info.usbId = usbIdOf(deviceProperty(devices, device, SPDRP_HARDWAREID));
    }
    ::SetupDiDestroyDeviceInfoList(devices);
}

}  // namespace

QList<SerialDeviceInfo> presentSerialDevices() {
    QMap<int, SerialDeviceInfo> ports = registeredPorts();
    addDeviceDetails(ports);
    return ports.values();  // by COM number
}

}  // namespace quarvo::qt_platform
