#include "qt_platform/trace_header.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>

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

}  // namespace

TraceRecord TraceHeader(const std::string& program, const std::string& operation, int portNumber,
                        const std::string& lineSettings) {
    TraceRecord record;
    auto add = [&](const char* name, const QString& value) {
        if (!value.isEmpty()) record.header.emplace_back(name, value.toStdString());
    };
    add("program", QString::fromStdString(program) + " " + QUARVO_VERSION);
    add("system", QSysInfo::prettyProductName() + ", " + QSysInfo::kernelType() + " " +
                      QSysInfo::kernelVersion() + ", " + QSysInfo::currentCpuArchitecture());
    add("operation", QString::fromStdString(operation));
    add("port", "COM" + QString::number(portNumber));
    const QString device = QString::fromStdString(portDevice(portNumber).device);
    add("device", device);
    // The device's own name behind a link (~/.quarvo/comN, /dev/serial/by-id/...).
    const QString target = QFileInfo(device).canonicalFilePath();
    for (const SerialDeviceInfo& info : presentSerialDevices()) {
        if (info.device != device && info.device != target && info.stableName != device) continue;
        if (info.device != device) add("node", info.device);
        add("description", deviceDetails(info));
        add("usb", info.usbId);
        add("driver", driverOf(info.device));
        break;
    }
    add("settings", QString::fromStdString(lineSettings));
    add("started", QDateTime::currentDateTime().toString(Qt::ISODate));
    return record;
}

std::future<TraceRecord> TraceHeaderMeanwhile(const std::string& program,
                                              const std::string& operation, int portNumber,
                                              const std::string& lineSettings) {
    return std::async(std::launch::async, [=] {
        return TraceHeader(program, operation, portNumber, lineSettings);
    });
}

}  // namespace quarvo::qt_platform
