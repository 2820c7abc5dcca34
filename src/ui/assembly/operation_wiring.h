#pragma once
// Which core call each button of the main window makes.

#include <functional>

#include "core/context.h"

namespace quarvo::ui {

class ComSelect;
class QtControls;

struct OperationHandlers {
    std::function<void()> exitProgram;   // EXIT
    ComSelect* comSelect = nullptr;      // COM Select
    std::function<void()> showHistory;   // History
    std::function<void()> showFacility;  // Facility
};

// Connects the clicks of the main window's buttons (found through `controls`)
// to their operations on `ctx`. Call once.
void wireOperations(QtControls& controls, Context& ctx, const OperationHandlers& handlers);

}  // namespace quarvo::ui
