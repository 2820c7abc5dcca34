#include "core/device/lost_line.h"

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

void ReportLineLoss(Context& ctx) {
    if (const auto loss = ctx.port.takeLineLoss())
        ctx.dialogs.message(LostLineMessage(ctx.state.PortNumber, *loss));
}

}  // namespace quarvo
