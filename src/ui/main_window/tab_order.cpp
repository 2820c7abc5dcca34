// Tab and Shift+Tab go through the window as the eye reads it: the yellow
// area, the middle column from top to bottom, the green area row by row
// (each row left to right, the stacked phone numbers and redial flags one
// above the other), then the palette column, COM Select and History. Of the yellow
// area only the Prio cells take the focus; disabled fields are passed over.

#include <QWidget>
#include <vector>

#include "core/controls/control_id.h"
#include "ui/main_window/form_parts.h"
#include "ui/main_window/window_controls.h"

namespace quarvo::ui {

namespace {

std::vector<ControlId> tabStops() {
    std::vector<ControlId> stops;
    for (Input input : kInputs) stops.push_back(yellow(input, RowField::Prio));
    for (const ControlId& id : {ctl::CmdStoreNextValues, ctl::CmdReadDevice, ctl::CmdVerify,
                                ctl::CommClearYellowArea, ctl::Com_Cancel, ctl::CmdExit})
        stops.push_back(id);
    for (Input input : kInputs)
        for (RowField field : kRowFields) stops.push_back(green(input, field));
    for (const ControlId& id :
         {ctl::TxtMenuNewPhNr, ctl::TxtActivitiesNewPhNr, ctl::TxtMenuActivitiesNewDelay,
          ctl::TxtCancelNewPhNr, ctl::TxtNewFacilityName, ctl::TxtNewRoomNr, ctl::TxtNewSerialNr,
          ctl::ComboNewYear, ctl::ComboNewMonth, ctl::ComboNewDate, ctl::CommStorePalette,
          ctl::CmdReadPalette, ctl::CmdPortSelect, ctl_ui::CmdFacility, ctl_ui::CmdHistory})
        stops.push_back(id);
    return stops;
}

}  // namespace

void orderTabStops(QWidget* form) {
    QWidget* previous = nullptr;
    QWidget* read = nullptr;
    for (const ControlId& id : tabStops()) {
        auto* widget = form->findChild<QWidget*>(QString::fromStdString(id.str()));
        if (widget == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
        if (id == ctl::CmdReadDevice) read = widget;
    }
    // An installer's first step is READ from Device.
    if (read != nullptr) read->setFocus(Qt::OtherFocusReason);
}

}  // namespace quarvo::ui
