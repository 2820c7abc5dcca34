/*
 * Keeps the command-line front end's control values in a map keyed by control name. While
 * building_ is true, the initial content may create rows. After that, writes to unknown names go
 * to a throwaway scratch row and reads of them return defaults, and both record the name.
 * Non-empty texts given to the status label are also passed to an observer.
 */
#include "cli/headless_controls.h"

#include "core/state/initial_content.h"
#include "core/state/start_up.h"

namespace quarvo::cli {

HeadlessControls::HeadlessControls(ModVelmora& state, const Clock& clock) {
    ApplyInitialContent(*this);
    // Cleared after the initial content and before start-up, so that nothing from start-up on can
    // add rows.
    building_ = false;
    RunStartUpSequence(state, *this, clock);
}

void HeadlessControls::setText(const ControlId& id, const std::string& text) {
    at(id).text = text;
    // Runs after the text is stored. An empty text, such as a cleared status line, never reaches
    // the observer.
    if (id == ctl::LabelStatus && !text.empty() && statusObserver_) statusObserver_(text);
}

ControlValues& HeadlessControls::at(const ControlId& id) {
    const std::string name = id.str();
    if (!building_ && table_.count(name) == 0) {
        unknown_.insert(name);
        // Reset on every unknown write, so that one unknown control's values never carry over to
        // the next.
        scratch_ = {};  // an unknown control stays out of the table
        return scratch_;
    }
    return table_[name];
}

ControlValues HeadlessControls::get(const ControlId& id) const {
    const auto found = table_.find(id.str());
    if (found != table_.end()) return found->second;
    // The method is const, which is why unknown_ is mutable.
    unknown_.insert(id.str());
    return {};
}

}  // namespace quarvo::cli
