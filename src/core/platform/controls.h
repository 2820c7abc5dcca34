#pragma once
// The window as the core sees it: one control at a time, by name.
// Texts are bytes (Windows-1252, one byte a character), held exactly as set:
// what the unit or the palette puts into a control comes out unchanged.

#include <string>

#include "core/controls/control_id.h"
#include "core/text/colour.h"

namespace quarvo {

class Controls {
  public:
    virtual ~Controls() = default;

    // Text of a text box or label, caption of a button.
    virtual std::string text(const ControlId& id) const = 0;
    virtual void setText(const ControlId& id, const std::string& text) = 0;

    virtual ColourWord background(const ControlId& id) const = 0;
    virtual void setBackground(const ControlId& id, ColourWord colour) = 0;

    virtual bool enabled(const ControlId& id) const = 0;
    virtual void setEnabled(const ControlId& id, bool enabled) = 0;

    // The control's own visibility flag, not whether its window is on screen.
    virtual bool visible(const ControlId& id) const = 0;
    virtual void setVisible(const ControlId& id, bool visible) = 0;

    // Left edge in twips (the two hands move).
    virtual int left(const ControlId& id) const = 0;
    virtual void setLeft(const ControlId& id, int twips) = 0;

    // Selected entry of a drop-down list, -1 for none.
    virtual int index(const ControlId& id) const = 0;
    virtual void setIndex(const ControlId& id, int index) = 0;

    // A free value a button carries; empty until set.
    virtual std::string tag(const ControlId& id) const = 0;
    virtual void setTag(const ControlId& id, const std::string& tag) = 0;

    // Shows that a yellow control and its green counterpart hold different
    // values, with `tip` on both. The mark goes when either of the two
    // changes, or when all marks are cleared.
    virtual void markDifference(const ControlId& yellow, const ControlId& green,
                                const std::string& tip) = 0;
    // The same mark on one control by itself: a green field that differs
    // from a backup, or holds a value the window would not take.
    virtual void markAlone(const ControlId& id, const std::string& tip) = 0;
    virtual void clearDifferenceMarks() = 0;
};

}  // namespace quarvo
