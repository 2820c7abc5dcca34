#include "core/link/arrival_buffer.h"

#include <algorithm>

namespace quarvo {

void ArrivalBuffer::arrive(TimePoint at, std::string_view bytes) {
    if (bytes.empty() || at <= flushedUpTo_) return;
    bursts_.push_back({at, std::string(bytes)});
    size_ += bytes.size();
    dropOldestBeyondCapacity();
}

void ArrivalBuffer::dropOldestBeyondCapacity() {
    while (size_ > capacity_) {
        Burst& oldest = bursts_.front();
        const std::size_t excess = size_ - capacity_;
        if (oldest.bytes.size() > excess) {
            oldest.bytes.erase(0, excess);
            size_ -= excess;
        } else {
            size_ -= oldest.bytes.size();
            bursts_.pop_front();
        }
    }
}

bool ArrivalBuffer::behind() const {
    return !bursts_.empty() && !inView(bursts_.back());
}

ArrivalBuffer::TimePoint ArrivalBuffer::firstUnseenArrival() const {
    for (const Burst& burst : bursts_)
        if (!inView(burst)) return burst.at;
    return {};
}

std::size_t ArrivalBuffer::look(TimePoint now) {
    const auto next =
        std::find_if(bursts_.begin(), bursts_.end(), [this](const Burst& b) { return !inView(b); });
    viewMoment_ = next != bursts_.end() ? next->at : std::max(viewMoment_, now);

    std::size_t count = 0;
    for (const Burst& burst : bursts_) {
        if (!inView(burst)) break;
        count += burst.bytes.size();
    }
    return count;
}

std::string ArrivalBuffer::take() {
    std::string taken;
    while (!bursts_.empty() && inView(bursts_.front())) {
        taken += bursts_.front().bytes;
        size_ -= bursts_.front().bytes.size();
        bursts_.pop_front();
    }
    return taken;
}

void ArrivalBuffer::discard(TimePoint now) {
    if (!behind()) viewMoment_ = std::max(viewMoment_, now);
    flushedUpTo_ = viewMoment_;
    (void)take();
}

void ArrivalBuffer::catchUp(TimePoint now) {
    viewMoment_ = std::max(viewMoment_, now);
}

void ArrivalBuffer::clear() {
    bursts_.clear();
    size_ = 0;
}

}  // namespace quarvo
