#pragma once
// The one answer to "can this port be used now?", for the port window and
// `quarvo-cli ports` alike, found without disturbing the device: it is opened
// as the driver opens it (without waiting for the line and without becoming
// anyone's terminal), asked whether it is a serial line and whether another
// program holds it, and closed at once. Nothing is sent and no setting is
// changed. The verdict comes from the same table as the driver's own open.

#include <string>

#include "core/platform/serial_port.h"

namespace quarvo::qt_platform {

struct PortProbe {
    PortOpenError verdict;  // kind None: the port can be used now
    // For a permission refusal (POSIX): the device's owner and group, whether
    // that group may read and write it, and whether this user is in the group
    // but the session began before they joined (so only logging in again is
    // missing).
    std::string owner;
    std::string group;
    bool groupMayUse = false;
    bool joinedSinceLogin = false;

    bool usable() const { return verdict.kind == PortOpenError::Kind::None; }
};

PortProbe probePort(const std::string& device);

// "present", "missing", "in use", "no permission" or "cannot be opened".
const char* portStateWord(PortOpenError::Kind kind);

}  // namespace quarvo::qt_platform
