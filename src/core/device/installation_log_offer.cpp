#include "core/device/installation_log_offer.h"

#include "core/device/shown_failure.h"

namespace quarvo {

OperationOutcome OfferInstallationLog(Context& ctx, const InstallLogWriter& write) {
    if (ctx.dialogs.ask(kInstallLogQuestion, kInstallLogTitle, Answer::Yes) != Answer::Yes)
        return OperationOutcome::declined();
    const std::optional<std::string> failure = write(ctx.controls);
    if (!failure) return OperationOutcome::done();
    return ShowFailure(ctx.dialogs, FailureCause::FileProblem, *failure);
}

}  // namespace quarvo
