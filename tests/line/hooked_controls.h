#pragma once
// The window, with a hook on the status line: a test acts at a given slot
// ("Downloading ParameterNumber = 20") as the line goes.

#include <functional>
#include <string>

#include "fake_controls.h"

namespace quarvo::line {

class HookedControls : public test::FakeControls {
  public:
    void setText(const ControlId& id, const std::string& text) override {
        FakeControls::setText(id, text);
        if (id == ctl::LabelStatus && onStatus) onStatus(text);
    }
    std::function<void(const std::string&)> onStatus;
};

}  // namespace quarvo::line
