#pragma once
// The advisory lock that terminal programs and serial libraries take on a
// device they use (flock, as pyserial's exclusive mode does). Taking it
// without waiting tells whether another program holds the device, which the
// open itself does not: root, and anyone on a system without exclusive tty
// opens, can open a device that is in use, and the two programs then steal
// each other's answers. (Windows opens a COM port for one program at a time
// anyway.)

namespace quarvo::qt_platform {

enum class PortLock { Taken, HeldByAnother };

// A file system without such locks counts as Taken.
PortLock lockPort(int fd);

// Whether another program holds the lock now; the lock is not kept.
bool portLockHeldByAnother(int fd);

}  // namespace quarvo::qt_platform
