#pragma once
// What the port window says COMn stands for on this system.

#include <QString>

namespace quarvo::ui {

// "/dev/ttyS0", or "/dev/pts/3  (link ~/.quarvo/com2)" when a link chose it.
QString comPortDeviceText(int portNumber);

}  // namespace quarvo::ui
