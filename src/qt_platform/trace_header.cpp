#include "qt_platform/trace_header.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>
#include <functional>

#include "core/link/port_device.h"
#include "qt_platform/serial_devices.h"
#include "quarvo_version.h"

namespace quarvo::qt_platform {

namespace {

// The kernel driver bound to a tty on Linux (ftdi_sio, cp210x, ch341, pl2303,
// cdc_acm); empty where the system does not say.
QString driverOf(const QString& device) {
    const QString name = QFileInfo(device).fileName();
    const QString link = QFileInfo("/sys/class/tty/" + name + "/device/driver").symLinkTarget();
    return link.isEmpty() ? QString() : QFileInfo(link).fileName();
}

using Add = std::function<void(const char*, const QString&)>;

// What the system says about the device behind the port: its own name behind
// a link (~/.quarvo/comN, /dev/serial/by-id/...), description, USB VID:PID
// and driver.
void addDeviceDetails(const QString& device, const Add& add) {
    const QString target = QFileInfo(device).canonicalFilePath();
#ifndef Q_OS_WIN
    // Only a USB adapter has more to say; listing every device costs a few
    // milliseconds of processor time that a built-in port or a
    // pseudo-terminal is spared.
    if (!isUsbSerialAdapterName(QFileInfo(target).fileName().toStdString())) {
        if (target != device) add("node", target);
        return;
    }
#endif
    for (const SerialDeviceInfo& info : presentSerialDevices()) {
        if (info.device != device && info.device != target && info.stableName != device) continue;
        if (info.device != device) add("node", info.device);
        add("description", deviceDetails(info));
        add("usb", info.usbId);
        add("driver", driverOf(info.device));
        return;
    }
}

}  // namespace

QString traceStartedText(const QDateTime& at) {
    const int offset = at.offsetFromUtc();
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return at.toString("yyyy-MM-dd'T'HH:mm:ss") + (offset < 0 ? '-' : '+') +
           QString("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

TraceRecord traceHeader(const std::string& program, const std::string& operation, int portNumber,
                        const std::string& lineSettings) {
    TraceRecord record;
    const Add add = [&](const char* name, const QString& value) {
        if (!value.isEmpty()) record.header.emplace_back(name, value.toStdString());
    };
    add("program", QString::fromStdString(program) + " " + QUARVO_VERSION);
    add("system", QSysInfo::prettyProductName() + ", " + QSysInfo::kernelType() + " " +
                      QSysInfo::kernelVersion() + ", " + QSysInfo::currentCpuArchitecture());
    add("operation", QString::fromStdString(operation));
    add("port", "COM" + QString::number(portNumber));
    const QString device = QString::fromStdString(portDevice(portNumber).device);
    add("device", device);
    addDeviceDetails(device, add);
    add("settings", QString::fromStdString(lineSettings));
    add("started", traceStartedText(QDateTime::currentDateTime()));
    return record;
}

std::future<TraceRecord> traceHeaderMeanwhile(const std::string& program,
                                              const std::string& operation, int portNumber,
                                              const std::string& lineSettings) {
    return std::async(std::launch::async,
                      [=] { return traceHeader(program, operation, portNumber, lineSettings); });
}

}  // namespace quarvo::qt_platform
