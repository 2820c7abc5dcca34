#include "ui/assembly/quarvo_application.h"

#include <cstdio>
#include <cstdlib>

#include "core/indicators/timer_tick.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "qt_platform/native_serial_port.h"
#include "qt_platform/port_assignment.h"
#include "qt_platform/qt_clock.h"
#include "qt_platform/qt_event_pump.h"
#include "ui/assembly/facility_access.h"
#include "ui/assembly/history_access.h"
#include "ui/assembly/operation_wiring.h"
#include "ui/editing/key_filter.h"
#include "ui/main_window/velmora_main_form.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/port_window/com_select.h"
#include "ui/port_window/com_select_tooltip.h"

namespace quarvo::ui {

namespace {

// The operations run nested event loops inside a click, so returning from
// the outer loop would have to wait for them; the program has nothing to
// save, so it ends here and now.
[[noreturn]] void endProcess() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

QuarvoApplication::QuarvoApplication(QuarvoPlatform platform)
    : platform_(std::move(platform)), mainWindow_(std::make_unique<VelmoraMainForm>()) {
    if (!platform_.port) platform_.port = std::make_unique<qt_platform::NativeSerialPort>();
    if (!platform_.pump) platform_.pump = std::make_unique<qt_platform::QtEventPump>();
    if (!platform_.clock) platform_.clock = std::make_unique<qt_platform::QtClock>();
    if (!platform_.dialogs) platform_.dialogs = std::make_unique<QtDialogs>(mainWindow_.get());
    if (!platform_.endProgram) platform_.endProgram = endProcess;

    qt_platform::usePortSettings();  // COMn may be assigned another port (Windows)
    controls_.registerWindow(mainWindow_.get());
    context_ = std::make_unique<Context>(Context{
        state_, controls_, *platform_.dialogs, *platform_.port, *platform_.pump, *platform_.clock});
    comSelect_ = std::make_unique<ComSelect>(*mainWindow_, state_, *platform_.port, controls_);

    applyInitialContent(controls_);
    runStartUpSequence(state_, controls_, *platform_.clock);

    installKeyFilters(mainWindow_.get(), *platform_.dialogs);
    history_ = new HistoryAccess(controls_, *platform_.dialogs, mainWindow_.get());
    facility_ = new FacilityAccess(controls_, *context_, mainWindow_.get());
    wireOperations(controls_, *context_,
                   {[this] { exitProgram(); }, comSelect_.get(),
                    [this] { history_->showHistory(); }, [this] { facility_->showFacility(); }});
    mainWindow_->onFrameClose = [this] { facility_->askToEnd([this] { exitProgram(); }); };
    showCurrentDeviceInToolTip(controls_.widget(ctl::CmdPortSelect), state_);

    // The window owns its timer, so a script finds "Timer1" under it.
    timer_ = new QTimer(mainWindow_.get());
    timer_->setObjectName("Timer1");
    timer_->setInterval(100);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { timer1Tick(state_, controls_); });
    timer_->start();
}

QuarvoApplication::~QuarvoApplication() {
    timer_->stop();
    // The port window belongs to the main window; both go before the platform.
    comSelect_.reset();
    mainWindow_.reset();
}

void QuarvoApplication::show() {
    mainWindow_->showMaximized();
}

void QuarvoApplication::exitProgram() {
    timer_->stop();
    if (platform_.port->isOpen()) platform_.port->close();
    platform_.endProgram();
}

}  // namespace quarvo::ui
