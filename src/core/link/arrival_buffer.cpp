/*
 * Holds the arrived bytes as a queue of timestamped bursts, and size_ is kept equal to the sum of
 * their lengths. arrive appends a burst and trims the oldest bytes beyond the capacity. take
 * removes bytes from the front across burst boundaries. look and take reset the unseen mark, and
 * discard clears the buffer and records a flush time, so a burst stamped earlier but handed over
 * later is dropped.
 */
#include "core/link/arrival_buffer.h"

#include <algorithm>

namespace quarvo {

void ArrivalBuffer::arrive(TimePoint at, std::string_view bytes) {
    // Empty bursts are ignored. unseenSince_ is set only when it is empty, so it keeps the
    // earliest arrival that no look has reached.
    if (bytes.empty() || at <= flushedUpTo_) return;
    bursts_.push_back({at, std::string(bytes)});
    size_ += bytes.size();
    if (!unseenSince_) unseenSince_ = at;
    dropOldestBeyondCapacity();
}

void ArrivalBuffer::dropOldestBeyondCapacity() {
    while (size_ > capacity_) {
        Burst& oldest = bursts_.front();
        const std::size_t excess = size_ - capacity_;
        // When the oldest burst alone holds more than the excess, only its front is cut. For
        // example, capacity 16384 and size 16390 give an excess of 6, and an oldest burst of 10
        // bytes keeps its last 4.
        if (oldest.bytes.size() > excess) {
            oldest.bytes.erase(0, excess);
            size_ -= excess;
        } else {
            size_ -= oldest.bytes.size();
            bursts_.pop_front();
        }
    }
}

std::size_t ArrivalBuffer::look() {
    unseenSince_.reset();
    return size_;
}

std::string ArrivalBuffer::take(std::size_t count) {
    std::string taken;
    while (taken.size() < count && !bursts_.empty()) {
        Burst& front = bursts_.front();
        const std::size_t part = std::min(count - taken.size(), front.bytes.size());
        taken.append(front.bytes, 0, part);
        if (part == front.bytes.size()) {
            bursts_.pop_front();
        } else {
            front.bytes.erase(0, part);  // the rest of the burst stays first in line
        }
        size_ -= part;
    }
    // The unseen mark is cleared only once nothing is left; a partial take leaves it as it was.
    if (bursts_.empty()) unseenSince_.reset();
    return taken;
}

void ArrivalBuffer::discard(TimePoint now) {
    // max keeps the flush time from moving back if discard is called with an earlier time.
    flushedUpTo_ = std::max(flushedUpTo_, now);
    clear();
}

void ArrivalBuffer::clear() {
    bursts_.clear();
    size_ = 0;
    unseenSince_.reset();
}

}  // namespace quarvo
