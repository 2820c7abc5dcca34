/*
 * Queues frames and sends them one byte per character time, or whole for burst and empty frames,
 * at deadlines the caller reads through nextDeadline() and serves with service(); each frame that
 * is fully out goes back to the caller.
 */
#include "paced_writer.h"

#include <algorithm>

void PacedWriter::enqueue(LineFrame frame, Nanos now) {
    queue_.push_back(std::move(frame));
    if (!armed_) arm(now);
}

void PacedWriter::arm(Nanos now) {
    armed_ = false;
    if (queue_.empty()) return;
    const LineFrame& head = queue_.front();
    // Example: line quiet since 100 ms, now 90 ms, lead 15 ms, char time 1 ms: start 115 ms, so
    // the first byte is due at 116 ms, and a 4-byte burst at 119 ms.
    const Nanos start = std::max(now, lineQuietSince_) + head.leadTime;
    const bool whole = head.burst || head.bytes.empty();
    dueAt_ = start + (whole ? Nanos(head.bytes.size()) : 1) * charTime_;
    sent_ = 0;
    armed_ = true;
}

std::optional<Nanos> PacedWriter::nextDeadline() const {
    if (!armed_) return std::nullopt;
    return dueAt_;
}

std::vector<LineFrame> PacedWriter::service(Nanos now) {
    std::vector<LineFrame> done;
    while (armed_ && dueAt_ <= now) {
        LineFrame& head = queue_.front();
        if (head.burst || head.bytes.empty()) {
            if (!head.bytes.empty()) sink_(head.bytes);
            sent_ = head.bytes.size();
        } else {
            sink_(std::string_view(head.bytes).substr(sent_, 1));
            ++sent_;
        }
        if (sent_ < head.bytes.size()) {
            dueAt_ += charTime_;
            continue;
        }
        // The next frame's lead time counts from the time it is served, not from dueAt_.
        lineQuietSince_ = now;
        done.push_back(std::move(head));
        queue_.pop_front();
        arm(now);
    }
    return done;
}
