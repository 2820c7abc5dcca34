#pragma once
// The state shared by the window's operations for the whole run.

#include <array>
#include <string>

namespace quarvo {

// Slots 1 to 59 are the unit's parameters, slot 60 its software-version
// record. Index 0 is unused so that slot numbers read as they are.
inline constexpr int kParameterSlots = 59;
inline constexpr int kVersionSlot = 60;
using ParameterSet = std::array<std::string, kVersionSlot + 1>;

struct ModVelmora {
    ParameterSet Slots{};

    int PortNumber = 1;  // 1 = COM1, 2 = COM2, 3 = COM3

    // Activity indicators (driven by the 100 ms timer).
    bool YellowHandActive = false;
    bool ReadChainActive = false;
    bool GreenHandActive = false;
    bool StoreChainActive = false;
    int ReadChainIndex = 0;
    int StoreChainIndex = 0;

    // Device operations.
    bool VersionChecked = false;  // a store's check lets the read after it skip its own
    bool StoreFailed = false;
    bool ReadyReceived = false;
    bool ReadyTimedOut = false;
};

}  // namespace quarvo
