#pragma once
// Everything an operation works with: the shared state and the platform.

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/event_pump.h"
#include "platform/serial_port.h"
#include "state/mod_velmora.h"

namespace quarvo {

struct Context {
    ModVelmora& state;
    Controls& controls;
    Dialogs& dialogs;
    SerialPort& port;
    EventPump& pump;
    Clock& clock;
};

}  // namespace quarvo
