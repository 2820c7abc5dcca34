// ports: COM1 to COM3, the device each stands for here, and its state.

#include <cstdio>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/port_probe.h"
#include "core/link/port_device.h"

namespace quarvo::cli {

int RunPorts() {
    for (int com = kFirstCom; com <= kLastCom; ++com) {
        const PortDevice device = portDevice(com);
        std::string where = device.device;
        if (device.source == PortSource::Assigned)
            where += " (link ~/.quarvo/com" + std::to_string(com) + ")";
        const char* state = PortStateWord(ProbePort(com).kind);
        std::printf("COM%d  %-48s  %s\n", com, where.c_str(), state);
    }
    return kExitDone;
}

}  // namespace quarvo::cli
