#pragma once
// Which device COMn stands for on this system.
//   Windows: "COMn".
//   Elsewhere: the target of the link ~/.quarvo/comN when it exists (a USB
//   adapter or the simulated unit), else /dev/ttyS(n-1).

#include <string>

namespace quarvo {

struct PortDevice {
    std::string device;   // what to open
    bool linked = false;  // true when it comes from ~/.quarvo/comN
};

PortDevice portDevice(int portNumber);

// The folder of the links, ~/.quarvo (empty when there is no home folder).
std::string portLinkFolder();

}  // namespace quarvo
