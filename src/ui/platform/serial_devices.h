#pragma once
// The serial devices present now, as Qt's QSerialPortInfo lists them, each
// with its stable /dev/serial/by-id/ name where the system gives one.

#include <QList>
#include <QString>

namespace quarvo::ui {

struct SerialDeviceInfo {
    QString device;       // "/dev/ttyUSB0", "COM5"
    QString stableName;   // "/dev/serial/by-id/usb-FTDI_...", or empty
    QString description;  // the rest as the device reports it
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

}  // namespace quarvo::ui
