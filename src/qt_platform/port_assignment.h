#pragma once
// Assigning a device to COMn: on Windows in the program's settings
// (COMn -> COMx), elsewhere as the link ~/.quarvo/comN. Errors come back as
// text for the port window; an empty text means done.

#include <QString>

namespace quarvo::qt_platform {

// COMn stands for `device` from now on.
QString assignPortDevice(int portNumber, const QString& device);

// COMn goes back to its default (the n-th USB adapter, /dev/ttyS(n-1), COMn).
QString clearPortAssignment(int portNumber);

// Lets the serial port read the Windows assignments; called once at start.
void usePortSettings();

}  // namespace quarvo::qt_platform
