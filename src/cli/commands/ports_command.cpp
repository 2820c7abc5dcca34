// ports: COM1 to COM3, the device each stands for here and its state, then
// the serial devices present, with what they say of themselves.

#include <cstdio>
#include <string>

#include "cli/arguments/command_line.h"
#include "cli/commands/commands.h"
#include "cli/terminal/exit_status.h"
#include "core/link/port_device.h"
#include "qt_platform/port_probe.h"
#include "qt_platform/serial_devices.h"

namespace quarvo::cli {

int runPorts() {
    for (int com = kFirstCom; com <= kLastCom; ++com) {
        const PortDevice device = portDevice(com);
        std::string where = device.device;
        if (device.source == PortSource::Assigned)
#ifdef _WIN32
            where += " (assigned)";
#else
            where += " (link ~/.quarvo/com" + std::to_string(com) + ")";
#endif
        const char* state =
            qt_platform::portStateWord(qt_platform::probePort(device.device).verdict.kind);
        std::printf("COM%d  %-48s  %s\n", com, where.c_str(), state);
    }
    const auto present = qt_platform::presentSerialDevices();
    std::printf("\nSerial devices present:%s\n", present.isEmpty() ? " none" : "");
    for (const qt_platform::SerialDeviceInfo& info : present)
        std::printf("  %-20s  %s\n", info.device.toLocal8Bit().constData(),
                    qt_platform::deviceDetails(info).toLocal8Bit().constData());
    return kExitDone;
}

}  // namespace quarvo::cli
