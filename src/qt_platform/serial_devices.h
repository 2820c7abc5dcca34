#pragma once
// The serial devices present now, as the system lists them: on Linux through
// Qt's QSerialPortInfo, each with its stable /dev/serial/by-id/ name where
// the system gives one; on Windows the COM ports with their friendly names
// from the system's device list.

#include <QList>
#include <QString>

namespace quarvo::qt_platform {

struct SerialDeviceInfo {
    QString device;       // "/dev/ttyUSB0", "COM5"
    QString stableName;   // "/dev/serial/by-id/usb-FTDI_...", or empty
    QString description;  // the rest as the device reports it ("USB-SERIAL CH340 (COM5)")
    QString manufacturer;
    QString serialNumber;
    QString usbId;  // "0403:6001", or empty

    // The name a COM number is assigned: the stable one where there is one.
    const QString& assignName() const { return stableName.isEmpty() ? device : stableName; }
};

QList<SerialDeviceInfo> presentSerialDevices();

// The entry in `byIdFolder` that leads to `device`, or empty.
QString stableNameOf(const QString& device,
                     const QString& byIdFolder = QStringLiteral("/dev/serial/by-id"));

// "FT232R USB UART, FTDI, serial number A10K1ABC, USB 0403:6001": what is known.
QString deviceDetails(const SerialDeviceInfo& info);

}  // namespace quarvo::qt_platform
