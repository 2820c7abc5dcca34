#include "ui/port_window/com_select.h"

namespace quarvo::ui {

ComSelect::ComSelect(QWidget& mainWindow, ModVelmora& state, SerialPort& port, Controls& controls)
    : mainWindow_(mainWindow), state_(state), port_(port), controls_(controls) {}

FormComPort& ComSelect::portWindow() {
    if (!portWindow_) portWindow_ = new FormComPort(state_, &mainWindow_);
    return *portWindow_;
}

void ComSelect::SelectPort() {
    // Closed here, the port is opened with the new number by the next operation.
    if (port_.isOpen()) port_.close();

    FormComPort& window = portWindow();
    window.show();
    window.activateWindow();
    mainWindow_.hide();

    if (!controls_.enabled(ctl::CmdReadDevice)) controls_.setEnabled(ctl::CmdReadDevice, true);
    if (!controls_.enabled(ctl::CmdStoreNextValues))
        controls_.setEnabled(ctl::CmdStoreNextValues, true);
}

}  // namespace quarvo::ui
