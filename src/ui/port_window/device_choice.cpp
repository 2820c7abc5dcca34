/*
 * Builds the devices a COM number can be assigned to and offers them in one drop-down per port.
 * deviceEntries lists the present devices first, then the assigned devices that are not present,
 * and drops duplicates by resolved path. offer refills the combo with a default item followed by
 * those entries. A user choice emits chosen with the port number and the item's assign name.
 */
#include "ui/port_window/device_choice.h"

#include <QFileInfo>

#include "ui/port_window/plain_tooltip.h"
#include "ui/port_window/port_texts.h"

namespace quarvo::ui {

namespace {

// Devices are compared by what they lead to, so "/dev/serial/by-id/usb-X"
// and "/dev/ttyUSB0" are one entry.
QString identity(const QString& device) {
    // canonicalFilePath is empty for a missing file, so an absent device compares by its name as
    // given.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

QString shortName(const QString& device) {
    // "/dev/ttyUSB0" gives "ttyUSB0".
    return device.startsWith(QStringLiteral("/dev/")) ? device.mid(5) : device;
}

DeviceEntry entryOf(const qt_platform::SerialDeviceInfo& info) {
    DeviceEntry entry{info.device, info.assignName(), shortName(info.device), info.device};
    // The description goes into the caption, while the stable name and the joined details become
    // extra tooltip lines.
    if (!info.description.isEmpty()) entry.caption += QStringLiteral(" - ") + info.description;
    if (!info.stableName.isEmpty()) entry.details += QStringLiteral("\n") + info.stableName;
    const QString details = qt_platform::deviceDetails(info);
    if (!details.isEmpty()) entry.details += QStringLiteral("\n") + details;
    return entry;
}

}  // namespace

QList<DeviceEntry> deviceEntries(const QList<qt_platform::SerialDeviceInfo>& present,
                                 const QList<PortDevice>& assigned) {
    QList<DeviceEntry> entries;
    // Holds the identities already listed, present devices first.
    QStringList seen;
    for (const qt_platform::SerialDeviceInfo& info : present) {
        entries.append(entryOf(info));
        seen.append(identity(info.device));
    }
    for (const PortDevice& port : assigned) {
        // Only Assigned ports are added, and only once per identity, as bare entries without any
        // description.
        if (port.source != PortSource::Assigned) continue;
        const QString device = QString::fromStdString(port.device);
        if (seen.contains(identity(device))) continue;
        seen.append(identity(device));
        entries.append({device, device, shortName(device), device});
    }
    return entries;
}

DeviceChoice::DeviceChoice(int portNumber, QWidget* parent)
    : DropDown(parent), portNumber_(portNumber) {
    // Port 3 gets the name "ComboComDevice3", the kind of objectName QtControls looks controls up
    // by.
    setObjectName(QStringLiteral("ComboComDevice%1").arg(portNumber));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(22);
    // activated is emitted only for a user's choice, not for setCurrentIndex. The default item
    // carries an empty string.
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit chosen(portNumber_, itemData(index).toString()); });
}

void DeviceChoice::offer(const QList<DeviceEntry>& entries, const PortDevice& current) {
    // Signals are blocked while the list is rebuilt, so clear() and setCurrentIndex() announce
    // nothing.
    const QSignalBlocker quiet(this);
    clear();
    addItem(defaultEntryText(portNumber_), QString());
    int selected = 0;
    const QString currentIdentity = identity(QString::fromStdString(current.device));
    for (const DeviceEntry& entry : entries) {
        addItem(entry.caption, entry.assignName);
        setItemData(count() - 1, plainToolTip(entry.details), Qt::ToolTipRole);
        // An entry matches either by its exact assign name or by resolving to the same file, so a
        // by-id name matches its /dev tty. Only an Assigned current device selects an entry, and
        // the first match wins; otherwise the default item at 0 stays selected.
        const bool isCurrent = entry.assignName.toStdString() == current.device ||
                               identity(entry.device) == currentIdentity;
        if (current.source == PortSource::Assigned && isCurrent && selected == 0)
            selected = count() - 1;
    }
    setCurrentIndex(selected);
}

}  // namespace quarvo::ui
