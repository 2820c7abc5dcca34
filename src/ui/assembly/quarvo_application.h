#pragma once
// The program assembled: the shared state, the main window and the port
// window, the Qt side of every platform interface, the 100 ms timer, and the
// button wiring. Built once in main(); tests build it with their own port,
// pump, clock, dialogs and ending.

#include <QTimer>
#include <functional>
#include <memory>

#include "core/context.h"
#include "core/state/mod_velmora.h"
#include "ui/platform/qt_controls.h"

namespace quarvo::ui {

class ComSelect;
class FacilityAccess;
class HistoryAccess;
class VelmoraMainForm;

struct QuarvoPlatform {
    std::unique_ptr<SerialPort> port;  // null: the system's serial port
    std::unique_ptr<EventPump> pump;   // null: the Qt event loop
    std::unique_ptr<Clock> clock;      // null: the PC's clock
    std::unique_ptr<Dialogs> dialogs;  // null: message boxes over the main window
    // How the program ends once the port is closed; null: the process ends
    // at once, even from inside an operation's waiting loop.
    std::function<void()> endProgram;
};

class QuarvoApplication {
  public:
    // Builds the windows, applies their initial content, runs the start-up
    // sequence and starts Timer1. Nothing is shown yet.
    explicit QuarvoApplication(QuarvoPlatform platform = {});
    ~QuarvoApplication();

    QuarvoApplication(const QuarvoApplication&) = delete;
    QuarvoApplication& operator=(const QuarvoApplication&) = delete;

    // Shows the main window maximised.
    void show();

    // EXIT, and closing the main window through its frame: the port is
    // closed and the program ends without a question (the frame asks first
    // while a series runs in the Facility window).
    void exitProgram();

    VelmoraMainForm& mainWindow() { return *mainWindow_; }
    QtControls& controls() { return controls_; }
    ModVelmora& state() { return state_; }
    Context& context() { return *context_; }
    QTimer& timer() { return *timer_; }
    HistoryAccess& history() { return *history_; }
    FacilityAccess& facility() { return *facility_; }

  private:
    ModVelmora state_;
    QuarvoPlatform platform_;
    std::unique_ptr<VelmoraMainForm> mainWindow_;
    QtControls controls_;
    std::unique_ptr<Context> context_;
    std::unique_ptr<ComSelect> comSelect_;
    HistoryAccess* history_ = nullptr;    // owned by the main window
    FacilityAccess* facility_ = nullptr;  // owned by the main window
    QTimer* timer_ = nullptr;             // Timer1, owned by the main window
};

}  // namespace quarvo::ui
