/*
 * Offers the installation log: on Yes it runs the front end's writer and turns the writer's result
 * into the operation's outcome.
 */
#include "core/device/installation_log_offer.h"

#include "core/device/shown_failure.h"

namespace quarvo {

OperationOutcome askForInstallationLog(Context& ctx, const InstallLogWriter& write) {
    if (ctx.dialogs.ask(kInstallLogQuestion, kInstallLogTitle, Answer::Yes) != Answer::Yes)
        return OperationOutcome::declined();
    // An empty optional means the log was written; any text becomes a FileProblem box.
    const std::optional<std::string> failure = write(ctx.controls);
    if (!failure) return OperationOutcome::done();
    return showFailure(ctx.dialogs, FailureCause::FileProblem, *failure);
}

}  // namespace quarvo
