#pragma once
// The drop-down beside one COM option: the default, the serial devices
// present now, and the devices the links name (a simulator's terminal, an
// adapter that is unplugged). Choosing an entry asks for that assignment.

#include <QList>
#include <QString>

#include "core/link/port_device.h"
#include "qt_platform/serial_devices.h"
#include "ui/widgets/drop_down.h"

namespace quarvo::ui {

struct DeviceEntry {
    QString device;      // what the system calls it
    QString assignName;  // what the assignment names (the stable name where there is one)
    QString caption;     // "ttyUSB0 - FT232R USB UART"
    QString details;     // for the tooltip

    bool operator==(const DeviceEntry&) const = default;
};

// The entries offered beside every option: the devices present, then each
// device a COM number stands for by assignment that is not among them.
QList<DeviceEntry> deviceEntries(const QList<qt_platform::SerialDeviceInfo>& present,
                                 const QList<PortDevice>& assigned);

class DeviceChoice : public DropDown {
    Q_OBJECT

  public:
    DeviceChoice(int portNumber, QWidget* parent);

    // Offers `entries` with the entry for `current` selected, without
    // announcing a choice.
    void offer(const QList<DeviceEntry>& entries, const PortDevice& current);

  signals:
    // The installer chose an entry: the name to assign, empty for the default.
    void chosen(int portNumber, const QString& assignName);

  private:
    int portNumber_;
};

}  // namespace quarvo::ui
