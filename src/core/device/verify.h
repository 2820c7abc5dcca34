#pragma once
// Verify: does the unit hold the new values? Compares the yellow area (what
// the last read brought) with the green area, field by field, and stops at the
// first difference. Sends nothing, changes nothing but its own outcome.

#include <string>

#include "core/context.h"
#include "core/device/operation_outcome.h"

namespace quarvo {

inline const std::string kVerifySucceeded = "VERIFY SUCEEDED !";
inline const std::string kVerifyFailed = "VERIFY FAILED!";

// The CmdVerify click, also run by the store. Shows "VERIFY SUCEEDED !", or
// "FAILURE  in <label>" then "VERIFY FAILED!"; keeps the outcome as "true" or
// "false" in the Verify button's tag and returns it. Before the boxes it
// marks every pair of fields that differs (verify_marks.h).
bool Verify(Context& ctx);

// The same run as an outcome: Done after "VERIFY SUCEEDED !"; else Failed
// (NotVerified) with the box that named the field, or "VERIFY FAILED!" when
// no field was named.
OperationOutcome runVerify(Context& ctx);

// The box "FAILURE  in " + label.
void ShowVerifyFailure(Dialogs& dialogs, const std::string& label);

}  // namespace quarvo
