#pragma once
// The window as a map of controls, for tests without a display.

#include <map>
#include <string>

#include "core/platform/controls.h"

namespace quarvo::test {

struct ControlState {
    std::string text;
    ColourWord background = 0;
    bool enabled = true;
    bool visible = true;
    int left = 0;
    int index = -1;
    std::string tag;
    std::string mark;  // tip of a difference mark, empty: none
};

class FakeControls : public Controls {
  public:
    std::string text(const ControlId& id) const override { return get(id).text; }
    void setText(const ControlId& id, const std::string& t) override { at(id).text = t; }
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
    void markDifference(const ControlId& y, const ControlId& g, const std::string& tip) override {
        at(y).mark = tip;
        at(g).mark = tip;
    }
    void clearDifferenceMarks() override {
        for (auto& [name, state] : controls_) state.mark.clear();
    }
    std::string mark(const ControlId& id) const { return get(id).mark; }

    ControlState& at(const ControlId& id) { return controls_[id.str()]; }
    const std::map<std::string, ControlState>& all() const { return controls_; }

  private:
    ControlState get(const ControlId& id) const {
        const auto found = controls_.find(id.str());
        return found == controls_.end() ? ControlState{} : found->second;
    }
    std::map<std::string, ControlState> controls_;
};

}  // namespace quarvo::test
