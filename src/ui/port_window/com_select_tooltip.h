#pragma once
// COM Select's tooltip names the device the current port stands for, worked
// out when the tooltip is about to show (links and adapters change).

#include <QWidget>

#include "core/state/mod_velmora.h"

namespace quarvo::ui {

// "COM1 = /dev/ttyUSB0  (USB adapter 1)"
QString comSelectToolTip(int portNumber);

void showCurrentDeviceInToolTip(QWidget* comSelectButton, const ModVelmora& state);

}  // namespace quarvo::ui
