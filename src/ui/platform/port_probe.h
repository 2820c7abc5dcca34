#pragma once
// Whether a serial device can be used now, found without disturbing it: it
// is opened without waiting for the line and without becoming anyone's
// controlling terminal, asked whether another program holds its lock, and
// closed at once. Nothing is sent and no setting is changed.

#include <QString>

namespace quarvo::ui {

enum class PortState {
    Present,       // it can be opened
    Missing,       // no such device, or no hardware behind the name
    InUse,         // another program holds it
    NoPermission,  // this user may not open it
    Unusable,      // any other refusal; `detail` has the system's words
};

struct PortProbe {
    PortState state = PortState::Present;
    QString detail;  // the system's own words for a refusal
    // For NoPermission: the device's owner and group, whether that group
    // may read and write it, and whether this user is in the group but the
    // session began before they joined (so only logging in again is missing).
    QString owner;
    QString group;
    bool groupMayUse = false;
    bool joinedSinceLogin = false;
};

PortProbe probePort(const QString& device);

}  // namespace quarvo::ui
