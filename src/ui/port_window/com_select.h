#pragma once
// COM Select on the main window: closes the port, swaps the main window for
// the port window, and makes READ and STORE available again.

#include <QPointer>
#include <QWidget>

#include "core/platform/controls.h"
#include "core/platform/serial_port.h"
#include "core/state/mod_velmora.h"
#include "ui/port_window/form_com_port.h"

namespace quarvo::ui {

class ComSelect {
  public:
    ComSelect(QWidget& mainWindow, ModVelmora& state, SerialPort& port, Controls& controls);

    // The CmdPortSelect click.
    void SelectPort();

    // The port window, loaded on first use and kept for the run.
    FormComPort& portWindow();

  private:
    QWidget& mainWindow_;
    ModVelmora& state_;
    SerialPort& port_;
    Controls& controls_;
    QPointer<FormComPort> portWindow_;  // owned by the main window
};

}  // namespace quarvo::ui
