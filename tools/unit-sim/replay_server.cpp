/*
 * Drives a ReplayPlayer on the pseudo-terminal: writes the chunks that are due, hangs up on a
 * drop, prints the player's log lines, and feeds back what the PC sends.
 */
#include "replay_server.h"

ReplayServer::ReplayServer(ReplayScript script, PtyLine& pty, EventLog& log)
    : pty_(pty), log_(log), player_(std::move(script), monotonicNow()) {}

void ReplayServer::flushLog() {
    for (const std::string& line : player_.takeLog()) log_.line(line);
}

void ReplayServer::run(const sigset_t& waitMask, const volatile sig_atomic_t& stopRequested) {
    flushLog();
    while (!stopRequested && !dropped_ && !log_.broken()) {
        for (const ReplayPlayer::Action& action : player_.due(monotonicNow())) {
            if (action.kind == ReplayPlayer::Action::Kind::Write) {
                pty_.write(action.bytes.data(), action.bytes.size());
                continue;
            }
            flushLog();
            // Gives the PC up to 500 ms to read the last chunks before the line is closed.
            pty_.waitUntilTaken(500);
            pty_.hangUp();
            log_.line("LINE DROPPED");
            dropped_ = true;
        }
        flushLog();
        if (dropped_) return;

        const std::string bytes = pty_.awaitInput(player_.nextDeadline(), waitMask);
        if (!bytes.empty()) player_.received(bytes, monotonicNow());
    }
}
