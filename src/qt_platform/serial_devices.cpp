#include "qt_platform/serial_devices.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace quarvo::qt_platform {

QString stableNameOf(const QString& device, const QString& byIdFolder) {
    const QString target = QFileInfo(device).canonicalFilePath();
    // A device that does not exist has no canonical path, so it gets no stable name.
    if (target.isEmpty()) return {};
    const QDir folder(byIdFolder);
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString entry = folder.filePath(name);
        // Entries are visited in name order, so when several links lead to the same device, the
        // alphabetically first one is returned.
        if (QFileInfo(entry).canonicalFilePath() == target) return entry;
    }
    return {};
}

// Empty fields are left out, and with nothing known the result is an empty string.
QString deviceDetails(const SerialDeviceInfo& info) {
    QStringList parts;
    if (!info.description.isEmpty()) parts << info.description;
    if (!info.manufacturer.isEmpty()) parts << info.manufacturer;
    if (!info.serialNumber.isEmpty()) parts << QStringLiteral("serial number ") + info.serialNumber;
    if (!info.usbId.isEmpty()) parts << QStringLiteral("USB ") + info.usbId;
    return parts.join(QStringLiteral(", "));
}

}  // namespace quarvo::qt_platform
