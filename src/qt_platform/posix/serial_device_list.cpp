/*
 * Lists the serial ports Qt finds now, one SerialDeviceInfo per port, with the port's reported
 * details, a USB id, and the stable by-id name that stableNameOf finds for the device path.
 */
#include <QSerialPortInfo>

#include "qt_platform/serial_devices.h"

namespace quarvo::qt_platform {

QList<SerialDeviceInfo> presentSerialDevices() {
    QList<SerialDeviceInfo> devices;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        SerialDeviceInfo info;
        info.device = port.systemLocation();
        info.description = port.description();
        info.manufacturer = port.manufacturer();
        info.serialNumber = port.serialNumber();
        // Both identifiers are needed; each is written as four zero-padded lowercase hex digits,
        // so vendor 0x403 and product 0x6001 give "0403:6001".
        if (port.hasVendorIdentifier() && port.hasProductIdentifier())
            info.usbId = QStringLiteral("%1:%2")
                             .arg(port.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                             .arg(port.productIdentifier(), 4, 16, QLatin1Char('0'));
        info.stableName = stableNameOf(info.device);
        devices.append(info);
    }
    return devices;
}

}  // namespace quarvo::qt_platform
