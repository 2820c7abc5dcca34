/*
 * Lists the serial ports Qt finds now, one SerialDeviceInfo each, with the USB id when both ids
 * are known and, outside Windows, the by-id name found by comparing resolved paths. deviceDetails
 * joins whichever descriptive fields are known into one line.
 */
#include "ui/platform/serial_devices.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStringList>

namespace quarvo::ui {

// Both the device and each folder entry are resolved to canonical paths, and the first entry in
// name order that resolves to the same file is returned. A device that does not resolve, or a
// missing folder, gives empty. System is included so that entries leading to device nodes are
// listed.
QString stableNameOf(const QString& device, const QString& byIdFolder) {
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty()) return {};
    const QDir folder(byIdFolder);
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString entry = folder.filePath(name);
        if (QFileInfo(entry).canonicalFilePath() == target) return entry;
    }
    return {};
}

QList<SerialDeviceInfo> presentSerialDevices() {
    QList<SerialDeviceInfo> devices;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        SerialDeviceInfo info;
        info.device = port.systemLocation();
        info.description = port.description();
        info.manufacturer = port.manufacturer();
        info.serialNumber = port.serialNumber();
        if (port.hasVendorIdentifier() && port.hasProductIdentifier())
            info.usbId = QStringLiteral("%1:%2")
                             .arg(port.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                             .arg(port.productIdentifier(), 4, 16, QLatin1Char('0'));
#ifndef Q_OS_WIN
        info.stableName = stableNameOf(info.device);
#endif
        devices.append(info);
    }
    return devices;
}

QString deviceDetails(const SerialDeviceInfo& info) {
    QStringList parts;
    if (!info.description.isEmpty()) parts << info.description;
    if (!info.manufacturer.isEmpty()) parts << info.manufacturer;
    if (!info.serialNumber.isEmpty()) parts << QStringLiteral("serial number ") + info.serialNumber;
    if (!info.usbId.isEmpty()) parts << QStringLiteral("USB ") + info.usbId;
    // Empty fields are skipped; when every field is empty the result is empty.
    return parts.join(QStringLiteral(", "));
}

}  // namespace quarvo::ui
