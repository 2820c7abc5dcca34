/*
 * Connects the protocol to a pty. Frames the protocol sends are paced by writer_, pass through the
 * adapter_ batching and are written to the pty, while bytes read from the pty go straight to the
 * protocol. Each run pass hands out the frames that are due, lets the protocol react to each,
 * releases the adapter's batches, fires the protocol timer, and then waits for input up to the
 * earliest deadline.
 */
#include "unit_server.h"

#include <algorithm>

namespace {

// Either deadline may be absent; the result is absent only when both are.
std::optional<Nanos> earliest(std::optional<Nanos> a, std::optional<Nanos> b) {
    if (a && b) return std::min(*a, *b);
    return a ? a : b;
}

}  // namespace

UnitServer::UnitServer(const SimOptions& options, PtyLine& pty, EventLog& log)
    : pty_(pty),
      log_(log),
      adapter_(Nanos(options.latencyMs) * kMilli, monotonicNow(),
               [this](std::string_view bytes) { pty_.write(bytes.data(), bytes.size()); }),
      writer_(Nanos(options.charUs) * kMicro,
              [this](std::string_view bytes) { adapter_.receive(bytes, monotonicNow()); }),
      protocol_(options, defaultRecords(), *this, monotonicNow()) {}

void UnitServer::send(LineFrame frame) {
    writer_.enqueue(std::move(frame), monotonicNow());
}

void UnitServer::log(const std::string& line) {
    log_.line(line);
}

void UnitServer::drop() {
    if (dropped_) return;
    dropped_ = true;
    // Held bytes go out first, and the pty waits for them to be taken before the hang-up.
    adapter_.flush();
    pty_.waitUntilTaken(500);
    pty_.hangUp();
    log("LINE DROPPED");
}

void UnitServer::run(const sigset_t& waitMask, const volatile sig_atomic_t& stopRequested) {
    while (!stopRequested && !dropped_ && !log_.broken()) {
        const Nanos now = monotonicNow();
        for (const LineFrame& frame : writer_.service(now)) {
            for (const std::string& line : frame.logLines) log(line);
            protocol_.frameSent(frame, now);
            // frameSent may drop the line; returning at once keeps later frames out of the log.
            if (dropped_) return;
        }
        adapter_.service(now);
        protocol_.timer(now);
        if (dropped_) return;

        const std::string bytes =
            pty_.awaitInput(earliest(earliest(writer_.nextDeadline(), adapter_.nextDeadline()),
                                     protocol_.nextTimer()),
                            waitMask);
        // Uses a fresh time because the wait may have taken a while.
        if (!bytes.empty()) protocol_.received(bytes, monotonicNow());
    }
}
