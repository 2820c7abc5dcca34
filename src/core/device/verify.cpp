#include "device/verify.h"

#include "device/verify_checks.h"
#include "text/text_rules.h"

namespace quarvo {

namespace {

enum class CheckResult { Pass, Fail, UnknownMonth };

bool dayMatches(const std::string& dayText, int dayIndex) {
    if (dayText == "Date") return dayIndex == 0;
    const double day = numericValue(dayText);
    return day >= 1 && day <= 31 && day == dayIndex;
}

bool yearMatches(const std::string& yearText, int yearIndex) {
    if (yearText == "Year") return yearIndex == 0;
    const double year = numericValue(yearText);
    return year >= 1 && year <= 2020 && roundHalfToEven(year - 2002) == yearIndex;
}

CheckResult run(const VerifyCheck& check, Context& ctx) {
    const std::string yellowText = ctx.controls.text(check.yellow);
    auto verdict = [](bool passed) { return passed ? CheckResult::Pass : CheckResult::Fail; };

    switch (check.kind) {
        case VerifyKind::NumberAndFirstChar: {
            const std::string greenText = ctx.controls.text(check.green);
            if (numericValue(yellowText) != numericValue(greenText)) return CheckResult::Fail;
            return verdict(CompareZeroValueStrings(ctx.state, yellowText, greenText));
        }
        case VerifyKind::NumberOnly:
            return verdict(numericValue(yellowText) ==
                           numericValue(ctx.controls.text(check.green)));
        case VerifyKind::Key:
            return verdict(comparisonKey(yellowText) ==
                           comparisonKey(ctx.controls.text(check.green)));
        case VerifyKind::Day:
            return verdict(dayMatches(yellowText, ctx.controls.index(check.green)));
        case VerifyKind::Month: {
            const int month = monthIndexOf(yellowText);
            if (month < 0) return CheckResult::UnknownMonth;
            return verdict(month == ctx.controls.index(check.green));
        }
        case VerifyKind::Year:
            return verdict(yearMatches(yellowText, ctx.controls.index(check.green)));
    }
    return CheckResult::Fail;
}

bool finish(Context& ctx, bool succeeded) {
    ctx.dialogs.message(succeeded ? kVerifySucceeded : kVerifyFailed);
    ctx.controls.setTag(ctl::CmdVerify, succeeded ? "true" : "false");
    return succeeded;
}

}  // namespace

void ShowVerifyFailure(Dialogs& dialogs, const std::string& label) {
    dialogs.message("FAILURE  in " + label);
}

bool Verify(Context& ctx) {
    for (const VerifyCheck& check : verifyChecks()) {
        switch (run(check, ctx)) {
            case CheckResult::Pass:
                continue;
            case CheckResult::Fail:
                ShowVerifyFailure(ctx.dialogs, check.label);
                return finish(ctx, false);
            case CheckResult::UnknownMonth:  // no field label for a month the unit cannot hold
                return finish(ctx, false);
        }
    }
    return finish(ctx, true);
}

}  // namespace quarvo
