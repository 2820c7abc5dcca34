/*
 * Builds and shows the lost-line box. reportLineLoss takes any loss the port recorded and lets it
 * replace the operation's outcome. forgetEarlierLineLoss is called first to drop a loss left over
 * from idle time.
 */
#include "core/device/lost_line.h"

#include "core/device/shown_failure.h"

namespace quarvo {

std::string lostLineMessage(int portNumber, const LineLoss& loss) {
    std::string text = "The connection to COM" + std::to_string(portNumber);
    if (!loss.device.empty()) text += " (" + loss.device + ")";
    text += " was lost: ";
    text += loss.reason.empty() ? std::string("the line stopped working") : loss.reason;
    // A reason that already ends in a period gets no second one, so "device gone." stays as it is.
    if (text.back() != '.') text += '.';
    return text;
}

void forgetEarlierLineLoss(Context& ctx) {
    (void)ctx.port.takeLineLoss();
}

OperationOutcome showLineLoss(Context& ctx, const LineLoss& loss) {
    return showFailure(ctx.dialogs, FailureCause::LineLost,
                       lostLineMessage(ctx.state.PortNumber, loss));
}

OperationOutcome reportLineLoss(Context& ctx, OperationOutcome outcome) {
    const auto loss = ctx.port.takeLineLoss();
    return loss ? showLineLoss(ctx, *loss) : outcome;
}

}  // namespace quarvo
