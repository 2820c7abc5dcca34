/*
 * Collects the events of one operation's line trace in memory under a mutex, then hands out a
 * sorted copy with the outcome appended. record is the LineRecorder entry that the port calls from
 * both of its threads. Only Sent and Received bytes count toward the limit, and once a chunk would
 * pass it, one Truncated event is recorded and everything after is ignored. finished copies the
 * events under the same lock, sorts the copy by time and appends the Outcome event, leaving the
 * stored events unchanged.
 */
#include "core/trace/line_trace.h"

#include <algorithm>
#include <utility>

namespace quarvo {

namespace {

// Words for a failure cause in the outcome text; a value that matches no case falls through to
// "unknown".
const char* causeWords(FailureCause cause) {
    switch (cause) {
        case FailureCause::None:
            return "no cause";
        case FailureCause::PortNotOpened:
            return "port not opened";
        case FailureCause::PortClosed:
            return "port found closed";
        case FailureCause::LineLost:
            return "line lost";
        case FailureCause::TimedOut:
            return "timed out";
        case FailureCause::WrongSequence:
            return "wrong sequence";
        case FailureCause::Incompatible:
            return "incompatible unit";
        case FailureCause::NotVerified:
            return "not verified";
        case FailureCause::FileProblem:
            return "file problem";
        case FailureCause::RefusedValues:
            return "values refused";
    }
    return "unknown";
}

}  // namespace

LineTrace::LineTrace(Clock::time_point start, std::size_t byteLimit)
    : start_(start), byteLimit_(byteLimit) {
    events_.reserve(512);  // a READ with its version check: about 150 events
}

std::int64_t LineTrace::microsecondsAt(Clock::time_point at) const {
    // Times earlier than start_ give negative microseconds and are kept as they are.
    return std::chrono::duration_cast<std::chrono::microseconds>(at - start_).count();
}

void LineTrace::record(TraceEvent::Kind event, Clock::time_point at, std::string_view text) {
    std::lock_guard lock(mutex_);
    // After truncation every event is dropped, Opened, Closed and Lost included.
    if (truncated_) return;
    const bool chunk = event == TraceEvent::Kind::Sent || event == TraceEvent::Kind::Received;
    // The test counts the chunk about to be added. With a 1000-byte limit, 900 bytes recorded and
    // a 200-byte chunk, the trace truncates and the message names 900 bytes, so the recorded total
    // never passes the limit.
    if (chunk && bytes_ + text.size() > byteLimit_) {
        truncated_ = true;
        events_.push_back({microsecondsAt(at), TraceEvent::Kind::Truncated,
                           "recording stopped after " + std::to_string(bytes_) + " bytes (limit " +
                               std::to_string(byteLimit_) + ")"});
        return;
    }
    if (chunk) bytes_ += text.size();
    events_.push_back({microsecondsAt(at), event, std::string(text)});
}

TraceRecord LineTrace::finished(TraceRecord header, const OperationOutcome& outcome,
                                Clock::time_point end) const {
    std::lock_guard lock(mutex_);
    TraceRecord done = std::move(header);
    done.header.emplace_back("limit", std::to_string(byteLimit_) + " bytes");
    done.events = events_;
    // The reader thread stamps a chunk before it records it, so a chunk can
    // be recorded just after a command the PC sent later.
    std::stable_sort(done.events.begin(), done.events.end(),
                     [](const TraceEvent& a, const TraceEvent& b) { return a.atUs < b.atUs; });
    const std::int64_t last = done.events.empty() ? 0 : done.events.back().atUs;
    // The outcome takes the later of end and the last event's time, so it stays last after the
    // sort.
    done.events.push_back(
        {std::max(last, microsecondsAt(end)), TraceEvent::Kind::Outcome, describeOutcome(outcome)});
    return done;
}

std::string describeOutcome(const OperationOutcome& outcome) {
    switch (outcome.result) {
        case OperationResult::Done:
            return outcome.verified ? "done, verified" : "done";
        case OperationResult::Declined:
            return "declined";
        case OperationResult::Failed:
            break;
    }
    // Only Failed reaches this point; the box text, when there is one, follows after a colon.
    std::string text = std::string("failed (") + causeWords(outcome.cause) + ")";
    if (!outcome.box.empty()) text += ": " + outcome.box;
    return text;
}

}  // namespace quarvo
