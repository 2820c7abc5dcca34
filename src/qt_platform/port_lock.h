#pragma once
// The advisory lock that terminal programs and serial libraries take on a
// device they use (flock, as pyserial's exclusive mode does). Taking it
// without waiting tells whether another program holds the device, which the
// open itself does not: root, and anyone on a system without exclusive tty
// opens, can open a device that is in use, and the two programs then steal
// each other's answers.

#include <QtGlobal>

namespace quarvo::qt_platform {

enum class PortLock { Taken, HeldByAnother };

// On Windows a serial device opens exclusively anyway: always Taken.
// A file system without such locks counts as Taken too.
PortLock lockPort(qintptr handle);

}  // namespace quarvo::qt_platform
