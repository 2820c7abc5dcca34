#pragma once
// Everything an operation works with: the shared state and the platform.

#include <chrono>

#include "core/link/line_timing.h"
#include "core/platform/clock.h"
#include "core/platform/controls.h"
#include "core/platform/dialogs.h"
#include "core/platform/event_pump.h"
#include "core/platform/front_end.h"
#include "core/platform/serial_port.h"
#include "core/state/mod_velmora.h"

namespace quarvo {

struct Context {
    ModVelmora& state;
    Controls& controls;
    Dialogs& dialogs;
    SerialPort& port;
    EventPump& pump;
    Clock& clock;
    // The least monotonic time one poll turn of a waiting budget stands for
    // (see TurnBudget). Line tests lower it to keep timeouts short; zero
    // gives budgets of pure counted turns.
    std::chrono::nanoseconds turnFloor = std::chrono::microseconds(25);
    // How late the unit's answers may reach the PC, learned as the link goes
    // (see LineTiming); kept for as long as the window or the session lives.
    // Core tests take LineTiming::bare() to count pure turns.
    LineTiming lineTiming{};
    // Whose words the program's own advice takes (quarvo-cli: Terminal).
    FrontEnd frontEnd = FrontEnd::Window;
};

}  // namespace quarvo
