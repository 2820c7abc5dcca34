#include "core/device/lost_line.h"

#include "core/device/shown_failure.h"

namespace quarvo {

std::string LostLineMessage(int portNumber, const LineLoss& loss) {
    std::string text = "The connection to COM" + std::to_string(portNumber);
    if (!loss.device.empty()) text += " (" + loss.device + ")";
    text += " was lost: ";
    text += loss.reason.empty() ? std::string("the line stopped working") : loss.reason;
    if (text.back() != '.') text += '.';
    return text;
}

void ForgetEarlierLineLoss(Context& ctx) {
    (void)ctx.port.takeLineLoss();
}

OperationOutcome ShowLineLoss(Context& ctx, const LineLoss& loss) {
    return ShowFailure(ctx.dialogs, FailureCause::LineLost,
                       LostLineMessage(ctx.state.PortNumber, loss));
}

OperationOutcome ReportLineLoss(Context& ctx, OperationOutcome outcome) {
    const auto loss = ctx.port.takeLineLoss();
    return loss ? ShowLineLoss(ctx, *loss) : outcome;
}

}  // namespace quarvo
