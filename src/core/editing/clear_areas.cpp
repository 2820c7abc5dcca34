/*
 * Empties the yellow area or resets the green area once the user answers Yes to a confirmation.
 * Either way the serial port is closed before the question is asked. The green reset restores each
 * row's default texts, sets the date controls from today's date and re-enables the Read and Store
 * buttons.
 */
#include "core/editing/clear_areas.h"

#include "core/controls/control_id.h"
#include "core/state/date_rule.h"
#include "core/state/green_row_defaults.h"
#include "core/text/colour.h"

namespace quarvo {
namespace {

const std::string kCancelTitle = "Cancel";

void closePortIfOpen(SerialPort& port) {
    if (port.isOpen()) port.close();
}

// The port is closed even when the answer is No. Only Yes counts as confirmation.
bool confirmed(Context& ctx, const std::string& question) {
    closePortIfOpen(ctx.port);  // before the question: closed even on No
    return ctx.dialogs.ask(question, kCancelTitle) == Answer::Yes;
}

void enableIfDisabled(Controls& controls, const ControlId& id) {
    if (!controls.enabled(id)) controls.setEnabled(id, true);
}

}  // namespace

void cancelYellowArea(Context& ctx) {
    if (!confirmed(ctx, "        CANCEL YELLOW Area.")) return;
    emptyYellowParameters(ctx.controls);
    ctx.controls.setText(ctl::TxtDeviceSoftVersion, "");
}

// Asks nothing and leaves the port alone. It also leaves TxtDeviceSoftVersion, which
// cancelYellowArea clears itself.
void emptyYellowParameters(Controls& c) {
    for (const ControlId& id : {ctl::TxtMenuPhNr, ctl::TxtActivitiesPhNr,
                                ctl::TxtMenuActivitiesDelay, ctl::TxtCancelPhNr}) {
        c.setText(id, "");
    }
    for (Input input : kInputs) {
        for (RowField field : {RowField::PhNr1, RowField::PhNr2, RowField::Delay, RowField::Redial1,
                               RowField::Redial2, RowField::Silent, RowField::Light}) {
            c.setText(yellow(input, field), "");
        }
        // The light cell may carry a colour from a read, so its background goes back to the yellow
        // area's colour along with its text.
        c.setBackground(yellow(input, RowField::Light), colour::kYellowArea);
        c.setText(yellow(input, RowField::Prio), "");
    }
    for (const ControlId& id : {ctl::TxtFacilityName, ctl::TxtRoomNr, ctl::TxtYear, ctl::TxtMonth,
                                ctl::TxtDate, ctl::TxtSerialNr}) {
        c.setText(id, "");
    }
}

void cancelGreenArea(Context& ctx) {
    if (!confirmed(ctx, "        CANCEL Green Area.")) return;
    Controls& c = ctx.controls;

    for (const ControlId& id : {ctl::TxtCancelNewPhNr, ctl::TxtMenuNewPhNr,
                                ctl::TxtActivitiesNewPhNr, ctl::TxtMenuActivitiesNewDelay}) {
        c.setText(id, "");
    }
    auto restoreCell = [&c](Input input, RowField field) {
        c.setText(green(input, field), std::string(green_row::defaultText(field)));
    };
    for (Input input : kInputs) {
        for (RowField field : kRowFields) {
            if (field != RowField::Prio) restoreCell(input, field);  // Prio comes later
        }
        // The light cycle repaints this cell, so its background is restored with the default
        // caption.
        c.setBackground(green(input, RowField::Light), green_row::kBackground);
    }
    c.setText(ctl::TxtNewFacilityName, "");
    c.setText(ctl::TxtNewRoomNr, "");
    for (Input input : kInputs) restoreCell(input, RowField::Prio);
    // The date combos are set by the date rule from today's date, not emptied.
    applyDateRule(c, ctx.clock.today());
    c.setText(ctl::TxtNewSerialNr, "");
    c.setText(ctl::TxtPCSoftVersion, "");
    // A button is enabled only when it is currently disabled.
    enableIfDisabled(c, ctl::CmdReadDevice);
    enableIfDisabled(c, ctl::CmdStoreNextValues);
    // Closed again here, since the port may have been opened after the question.
    closePortIfOpen(ctx.port);
}

}  // namespace quarvo
