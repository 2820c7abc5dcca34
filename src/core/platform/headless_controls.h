#pragma once
// The window's controls as an in-memory table, for quarvo-cli. It holds the
// same controls as the window, by the same ControlIds, with exact bytes:
// the table is what the window's initial content sets, and the start-up
// sequence then runs on it as it does in the window.
//
// A control the table does not hold is a fault in this front end (an
// operation reaching a control the window has but the table lacks); it is
// remembered by name so a test can catch it, and reads as an empty control.

#include <functional>
#include <set>
#include <string>

#include "core/platform/clock.h"
#include "core/platform/control_table.h"
#include "core/state/mod_velmora.h"

namespace quarvo {

class HeadlessControls : public ControlTable {
  public:
    // Builds the table from the window's initial content, then runs the
    // start-up sequence (port 1, date rule) on `state` as the window does.
    HeadlessControls(ModVelmora& state, const Clock& clock);

    void setText(const ControlId& id, const std::string& text) override;

    // Called with every non-empty text the status line is given.
    void onStatus(std::function<void(const std::string&)> observer) {
        statusObserver_ = std::move(observer);
    }

    bool holds(const ControlId& id) const { return all().count(id.str()) != 0; }
    // Names of controls asked for that the table does not hold.
    const std::set<std::string>& unknownControls() const { return unknown_; }

    ControlValues& at(const ControlId& id) override;

  protected:
    ControlValues get(const ControlId& id) const override;

  private:
    mutable std::set<std::string> unknown_;
    ControlValues scratch_;
    bool building_ = true;  // the initial content creates the table's rows
    std::function<void(const std::string&)> statusObserver_;
};

}  // namespace quarvo
