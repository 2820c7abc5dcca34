/*
 * Checks the PC's bytes against the trace's commands and releases the trace's answers once their
 * command is complete and their delay has passed, gathering RX, TX and REPLAY lines for the caller
 * to print. The server calls received() with input, due() for what to write, nextDeadline() for
 * how long to wait, and takeLog() after each of these.
 */
#include "replay_player.h"

#include <algorithm>

#include "text_escape.h"

namespace {

// The escaped form keeps control bytes readable on one log line.
std::string quoted(std::string_view bytes) {
    return "\"" + escapeBytes(bytes) + "\"";
}

}  // namespace

ReplayPlayer::ReplayPlayer(ReplayScript script, Nanos start)
    : script_(std::move(script)), start_(start), lastPlayed_(start) {
    if (script_.truncated)
        log_.push_back("REPLAY NOTE the recording stopped early; played up to there");
    // A trace with no commands and no answers is complete at once.
    noteIfComplete();
}

void ReplayPlayer::received(std::string_view bytes, Nanos now) {
    log_.push_back("RX " + quoted(bytes));
    // After a difference the bytes are still logged, but nothing more is checked.
    if (diverged_) return;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (command_ >= script_.commands.size()) {
            differ("REPLAY DIFFERENCE after the last command of the trace: the PC sent " +
                   quoted(bytes.substr(i)));
            return;
        }
        const ReplayScript::Command& expected = script_.commands[command_];
        if (isHandshakeResend(bytes[i])) {
            log_.push_back("REPLAY NOTE line " + std::to_string(expected.line) +
                           ": the PC sent \"?\" again before " + quoted(expected.bytes) +
                           " (the answer reached it later than in the trace); taken as a resend");
            continue;
        }
        // Example: the trace expects "^" and the PC sends ">x": the line quotes ">x" against "^".
        if (bytes[i] != expected.bytes[offset_]) {
            differ("REPLAY DIFFERENCE line " + std::to_string(expected.line) + ": the PC sent " +
                   quoted(bytes.substr(i)) + " where the trace has " +
                   quoted(std::string_view(expected.bytes).substr(offset_)));
            return;
        }
        // Commands are matched as one stream: a command split over two reads completes on the
        // second, and one read can complete several commands, each stamped with the same now.
        if (++offset_ == expected.bytes.size()) {
            commandDone_.push_back(now);
            ++command_;
            offset_ = 0;
        }
    }
    noteIfComplete();
}

// A "?" the PC sends again while its handshake waits is answered by the
// unit's "!" already on its way, as on the unit itself: where the machine
// running the replay delays an answer past the PC's resend, the PC resends
// where the trace shows none. Only a "?" right after a "?" is taken so.
bool ReplayPlayer::isHandshakeResend(char byte) const {
    return byte == '?' && offset_ == 0 && command_ > 0 &&
           script_.commands[command_ - 1].bytes == "?" && script_.commands[command_].bytes != "?";
}

// Only answer_ is ever asked for, so answers go out strictly in trace order.
std::optional<Nanos> ReplayPlayer::dueAt(size_t answer) const {
    if (diverged_ || answer >= script_.answers.size()) return std::nullopt;
    const ReplayScript::Answer& a = script_.answers[answer];
    // Example: an answer after 2 commands waits until commandDone_ has 2 entries and is then
    // anchored at commandDone_[1].
    if (a.afterCommands > commandDone_.size()) return std::nullopt;  // its command has not come
    const Nanos anchor = a.afterCommands == 0 ? start_ : commandDone_[a.afterCommands - 1];
    // Example: anchor 1000 ms plus a 5 ms delay, but the answer before went out at 1010 ms: this
    // one is due at 1010 ms.
    return std::max(anchor + a.delay, lastPlayed_);
}

std::vector<ReplayPlayer::Action> ReplayPlayer::due(Nanos now) {
    std::vector<Action> actions;
    while (true) {
        const std::optional<Nanos> at = dueAt(answer_);
        if (!at || *at > now) break;
        const ReplayScript::Answer& a = script_.answers[answer_++];
        // The time the answer was actually served, not its due time, bounds the next answer.
        lastPlayed_ = now;
        if (a.kind == ReplayScript::Answer::Kind::Drop) {
            actions.push_back({Action::Kind::Drop, {}});
        } else {
            log_.push_back("TX " + quoted(a.bytes));
            actions.push_back({Action::Kind::Write, a.bytes});
        }
    }
    noteIfComplete();
    return actions;
}

std::optional<Nanos> ReplayPlayer::nextDeadline() const {
    return dueAt(answer_);
}

bool ReplayPlayer::complete() const {
    return !diverged_ && command_ == script_.commands.size() && answer_ == script_.answers.size();
}

void ReplayPlayer::differ(const std::string& line) {
    diverged_ = true;
    log_.push_back(line);
}

void ReplayPlayer::noteIfComplete() {
    if (completeSaid_ || !complete()) return;
    completeSaid_ = true;
    // Printed once only, however often completion is checked.
    log_.push_back("REPLAY COMPLETE " + quoted(script_.outcome));
}

std::vector<std::string> ReplayPlayer::takeLog() {
    std::vector<std::string> lines;
    // Swapping hands over the lines and leaves the log empty for the next batch.
    lines.swap(log_);
    return lines;
}
