/*
 * While building_ is set, at() lets applyInitialContent create rows. After that, a name the table
 * lacks is recorded, its writes go to a scratch row and its reads give defaults. Non-empty
 * status-line text is also handed to the observer.
 */
#include "core/platform/headless_controls.h"

#include "core/state/initial_content.h"
#include "core/state/start_up.h"

namespace quarvo {

// building_ is cleared before start-up runs, so only the initial content can add rows, and any
// control start-up reaches that the table lacks is recorded as unknown.
HeadlessControls::HeadlessControls(ModVelmora& state, const Clock& clock) {
    applyInitialContent(*this);
    building_ = false;
    runStartUpSequence(state, *this, clock);
}

void HeadlessControls::setText(const ControlId& id, const std::string& text) {
    ControlTable::setText(id, text);
    if (id == ctl::LabelStatus && !text.empty() && statusObserver_) statusObserver_(text);
}

ControlValues& HeadlessControls::at(const ControlId& id) {
    if (!building_ && !holds(id)) {
        unknown_.insert(id.str());
        scratch_ = {};  // an unknown control stays out of the table
        return scratch_;
    }
    return ControlTable::at(id);
}

ControlValues HeadlessControls::get(const ControlId& id) const {
    if (!holds(id)) unknown_.insert(id.str());
    return ControlTable::get(id);
}

}  // namespace quarvo
