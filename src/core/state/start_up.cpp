/*
 * Sets the values the window needs before it first shows: COM port 1 and the date lists back at
 * their first entry. The green Silent, Redial and Prio cells of every input are set to N, Y and 6.
 * Last comes applyDateRule with the clock's today, so the rule works on lists that are already
 * reset.
 */
#include "core/state/start_up.h"

#include "core/controls/control_id.h"
#include "core/state/date_rule.h"

namespace quarvo {

void runStartUpSequence(ModVelmora& state, Controls& controls, const Clock& clock) {
    state.PortNumber = 1;
    for (const ControlId& list : {ctl::ComboNewDate, ctl::ComboNewMonth, ctl::ComboNewYear}) {
        controls.setIndex(list, 0);
    }
    for (Input input : kInputs) controls.setText(green(input, RowField::Silent), "N");
    for (Input input : kInputs) {
        controls.setText(green(input, RowField::Redial1), "Y");
        controls.setText(green(input, RowField::Redial2), "Y");
    }
    for (Input input : kInputs) controls.setText(green(input, RowField::Prio), "6");
    applyDateRule(controls, clock.today());
}

}  // namespace quarvo
