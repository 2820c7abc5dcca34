/*
 * Keeps the COM Select button's tooltip current. An event filter owned by the button rewrites the
 * tooltip on each ToolTip event from the state's current port number, then lets Qt show it.
 */
#include "ui/port_window/com_select_tooltip.h"

#include <QEvent>

#include "core/link/port_device.h"
#include "ui/port_window/plain_tooltip.h"
#include "ui/port_window/port_texts.h"

namespace quarvo::ui {

namespace {

class CurrentDeviceToolTip : public QObject {
  public:
    // Holds a reference to the state, which must outlive the button.
    CurrentDeviceToolTip(QWidget* button, const ModVelmora& state)
        : QObject(button), button_(button), state_(state) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Set just before Qt shows it, so it is never out of date.
        if (watched == button_ && event->type() == QEvent::ToolTip)
            button_->setToolTip(plainToolTip(comSelectToolTip(state_.PortNumber)));
        // Returning false lets Qt go on to show the text just set.
        return false;
    }

  private:
    QWidget* button_;
    const ModVelmora& state_;
};

}  // namespace

QString comSelectToolTip(int portNumber) {
    return QStringLiteral("COM%1 = ").arg(portNumber) +
           portDeviceText(portNumber, portDevice(portNumber));
}

void showCurrentDeviceInToolTip(QWidget* comSelectButton, const ModVelmora& state) {
    if (comSelectButton == nullptr) return;
    // The filter is the button's child, so it is deleted with the button; a null button gets no
    // filter.
    comSelectButton->installEventFilter(new CurrentDeviceToolTip(comSelectButton, state));
}

}  // namespace quarvo::ui
