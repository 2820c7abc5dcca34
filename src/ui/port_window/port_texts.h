#pragma once
// What the port window says about a COM number: the device it stands for
// now and why that device can or cannot be used.

#include <QString>

#include "core/link/port_device.h"
#include "qt_platform/port_probe.h"

namespace quarvo::ui {

// "/dev/ttyUSB0\n(USB adapter 1)", "/dev/pts/3\n(link ~/.quarvo/com2)",
// "/dev/ttyS0", "COM12\n(assigned)". Lines are kept short for the window's
// three columns.
QString portDeviceText(int portNumber, const PortDevice& device);

// "present", "in use by another program", "no permission: ... sudo adduser
// $USER dialout ...".
QString portStateText(const qt_platform::PortProbe& probe);

// The drop-down's entry for "no assignment".
QString defaultEntryText(int portNumber);

}  // namespace quarvo::ui
