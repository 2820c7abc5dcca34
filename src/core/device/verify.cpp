/*
 * Runs Verify: it first marks every differing pair of fields, then walks the check table in order
 * and stops at the first check that does not pass. The result is shown in a box, kept as "true" or
 * "false" in the CmdVerify tag, and returned as an outcome, which Verify turns into a bool.
 */
#include "core/device/verify.h"

#include "core/device/verify_checks.h"
#include "core/device/verify_marks.h"

namespace quarvo {

namespace {

// The box comes before the tag is set. On failure the outcome carries failureBox, or kVerifyFailed
// when none is given.
OperationOutcome finish(Context& ctx, bool succeeded, const std::string& failureBox = {}) {
    ctx.dialogs.message(succeeded ? kVerifySucceeded : kVerifyFailed);
    ctx.controls.setTag(ctl::CmdVerify, succeeded ? "true" : "false");
    if (succeeded) return OperationOutcome::done();
    return OperationOutcome::failed(FailureCause::NotVerified,
                                    failureBox.empty() ? kVerifyFailed : failureBox);
}

std::string failureText(const std::string& label) {
    return "FAILURE  in " + label;
}

}  // namespace

void ShowVerifyFailure(Dialogs& dialogs, const std::string& label) {
    dialogs.message(failureText(label));
}

bool Verify(Context& ctx) {
    return runVerify(ctx).isDone();
}

OperationOutcome runVerify(Context& ctx) {
    // Every difference is marked in the window before the boxes name the first.
    markVerifyDifferences(ctx.controls);
    for (const VerifyCheck& check : verifyChecks()) {
        switch (runVerifyCheck(check, ctx.controls)) {
            case CheckResult::Pass:
                continue;
            // The "FAILURE  in" box shows first, then finish shows "VERIFY FAILED!". The outcome
            // keeps the first of the two texts.
            case CheckResult::Fail:
                ShowVerifyFailure(ctx.dialogs, check.label);
                return finish(ctx, false, failureText(check.label));
            // No field box is shown here, so the outcome carries kVerifyFailed.
            case CheckResult::UnknownMonth:  // no field label for a month the unit cannot hold
                return finish(ctx, false);
        }
    }
    return finish(ctx, true);
}

}  // namespace quarvo
