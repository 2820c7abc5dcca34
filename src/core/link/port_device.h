#pragma once
// Which device COMn stands for.
//
//   Windows: the port assigned to COMn in the program's settings (USB
//   adapters land on COM5, COM12, ...), else "COMn".
//   Elsewhere: the target of the link ~/.quarvo/comN while the link exists,
//   even when its device is gone (an installer's choice is never swapped for
//   another device behind their back: that other device may be another
//   unit); else the n-th USB serial adapter present; else /dev/ttyS(n-1).
//
// portDeviceFor() is the rule on facts given to it; portDevice() applies it
// to the facts of this system now.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quarvo {

enum class PortSource {
    Assigned,  // the link ~/.quarvo/comN, or the Windows settings
    Adapter,   // the n-th USB serial adapter present
    Standard,  // COMn on Windows, /dev/ttyS(n-1) elsewhere
};

struct PortDevice {
    std::string device;  // what to open; empty for a port number below 1
    PortSource source = PortSource::Standard;
};

struct PortFacts {
    bool windows = false;
    std::optional<std::string> home;      // the home folder, when there is one
    std::map<int, std::string> links;     // N -> target of ~/.quarvo/comN, as read
    std::map<int, std::string> settings;  // Windows: N -> the port assigned to COMn
    std::vector<std::string> adapters;    // USB serial adapters present, in any order
};

PortDevice portDeviceFor(int portNumber, const PortFacts& facts);

// ttyUSB* before ttyACM* (ACM devices are as often modems), each by its
// number, so COMn does not depend on the order the system lists them in.
std::vector<std::string> adaptersInOrder(std::vector<std::string> adapters);

// True for the device names counted as USB serial adapters: ttyUSB<n>, ttyACM<n>.
bool isUsbSerialAdapterName(const std::string& name);

// Where the Windows settings are read from; the window layer sets it once.
using PortSettingsReader = std::function<std::map<int, std::string>()>;
void setPortSettingsReader(PortSettingsReader reader);

// The facts of this system now, and the device COMn stands for now.
PortFacts currentPortFacts();
PortDevice portDevice(int portNumber);

// The folder of the links, ~/.quarvo (empty when there is no home folder),
// and the link of COMn in it.
std::string portLinkFolder();
std::string portLinkPath(int portNumber);

}  // namespace quarvo
