#pragma once
// What Verify shows beside its boxes: every pair of fields that differs, not
// only the first, marked on both controls with what the unit holds and what
// the new value is. Made by the same checks, in the same order, as Verify.

#include <string>
#include <vector>

#include "core/device/verify_checks.h"
#include "core/platform/controls.h"
#include "core/state/mod_velmora.h"

namespace quarvo {

struct VerifyDifference {
    const VerifyCheck* check;
    std::string tip;  // Unit: "..." / New: "..."
};

// Every check that does not pass on the controls as they stand now.
std::vector<VerifyDifference> verifyDifferences(const Controls& controls);

// The differences Verify would find if a unit held `unit` (slots 1 to 59)
// and the green area were `window`'s. The window is only read.
std::vector<VerifyDifference> verifyDifferencesWithUnit(const ParameterSet& unit,
                                                        const Controls& window);

// Clears the marks of the last Verify and marks every pair that differs now.
void markVerifyDifferences(Controls& controls);

}  // namespace quarvo
