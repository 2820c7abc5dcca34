#pragma once
// The window's controls held in memory, by name: what quarvo-cli runs the
// operations on, and what the tests' fake window is. Texts are kept exactly
// as set, byte for byte.

#include <map>
#include <string>

#include "core/platform/controls.h"

namespace quarvo {

struct ControlValues {
    std::string text;
    ColourWord background = 0;
    bool enabled = true;
    bool visible = true;
    int left = 0;
    int index = -1;
    std::string tag;
    std::string mark;  // tip of a difference mark; empty: none
};

class ControlTable : public Controls {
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
    void markDifference(const ControlId& yellow, const ControlId& green,
                        const std::string& tip) override;
    void markAlone(const ControlId& id, const std::string& tip) override;
    void clearDifferenceMarks() override;

    std::string mark(const ControlId& id) const { return get(id).mark; }
    const std::map<std::string, ControlValues>& all() const { return table_; }

    // The control's row, made on first use. A table that holds a fixed set
    // of controls overrides both to refuse others.
    virtual ControlValues& at(const ControlId& id) { return table_[id.str()]; }

  protected:
    virtual ControlValues get(const ControlId& id) const;

  private:
    std::map<std::string, ControlValues> table_;
};

}  // namespace quarvo
