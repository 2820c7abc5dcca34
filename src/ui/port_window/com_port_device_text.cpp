/*
 * Names the device COMn resolves to, and adds the path of its ~/.quarvo link when the device's
 * source is Assigned.
 */
#include "port_window/com_port_device_text.h"

#include "link/port_device.h"

namespace quarvo::ui {

QString comPortDeviceText(int portNumber) {
    const PortDevice device = portDevice(portNumber);
    QString text = QString::fromLocal8Bit(device.device.c_str());
    if (device.source == PortSource::Assigned) text += QStringLiteral("  (link ~/.quarvo/com%1)").arg(portNumber);
    return text;
}

}  // namespace quarvo::ui
