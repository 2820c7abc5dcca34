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
#include <map>
#include <set>
#include <string>

#include "core/platform/clock.h"
#include "core/platform/controls.h"
#include "core/state/mod_velmora.h"

namespace quarvo::cli {

struct ControlValues {
    std::string text;
    ColourWord background = 0;
    bool enabled = true;
    bool visible = true;
    int left = 0;
    int index = -1;
    std::string tag;
};

class HeadlessControls : public Controls {
  public:
    // Builds the table from the window's initial content, then runs the
    // start-up sequence (port 1, date rule) on `state` as the window does.
    HeadlessControls(ModVelmora& state, const Clock& clock);

    std::string text(const ControlId& id) const override { return get(id).text; }
    void setText(const ControlId& id, const std::string& text) override;
    ColourWord background(const ControlId& id) const override { return get(id).background; }
    void setBackground(const ControlId& id, ColourWord c) override { at(id).background = c; }
    bool enabled(const ControlId& id) const override { return get(id).enabled; }
    void setEnabled(const ControlId& id, bool e) override { at(id).enabled = e; }
    bool visible(const ControlId& id) const override { return get(id).visible; }
    void setVisible(const ControlId& id, bool v) override { at(id).visible = v; }
    int left(const ControlId& id) const override { return get(id).left; }
    void setLeft(const ControlId& id, int twips) override { at(id).left = twips; }
    int index(const ControlId& id) const override { return get(id).index; }
    void setIndex(const ControlId& id, int i) override { at(id).index = i; }
    std::string tag(const ControlId& id) const override { return get(id).tag; }
    void setTag(const ControlId& id, const std::string& t) override { at(id).tag = t; }
    // Verify's boxes already name the first difference on the terminal;
    // there is no window to mark the others in.
    void markDifference(const ControlId&, const ControlId&, const std::string&) override {}
    void clearDifferenceMarks() override {}

    // Called with every non-empty text the status line is given.
    void onStatus(std::function<void(const std::string&)> observer) {
        statusObserver_ = std::move(observer);
    }

    bool holds(const ControlId& id) const { return table_.count(id.str()) != 0; }
    // Names of controls asked for that the table does not hold.
    const std::set<std::string>& unknownControls() const { return unknown_; }

  private:
    ControlValues& at(const ControlId& id);
    ControlValues get(const ControlId& id) const;

    std::map<std::string, ControlValues> table_;
    mutable std::set<std::string> unknown_;
    ControlValues scratch_;
    bool building_ = true;  // the initial content creates the table's rows
    std::function<void(const std::string&)> statusObserver_;
};

}  // namespace quarvo::cli
