#include "usb_adapter.h"

void UsbAdapter::receive(std::string_view bytes, Nanos now) {
    if (latency_ <= 0) {
        sink_(bytes);
        return;
    }
    if (held_.empty()) dueAt_ = nextTickAfter(now);
    held_.append(bytes);
    if (held_.size() >= kPacketPayload) flush();
}

std::optional<Nanos> UsbAdapter::nextDeadline() const {
    if (held_.empty()) return std::nullopt;
    return dueAt_;
}

void UsbAdapter::service(Nanos now) {
    if (!held_.empty() && now >= dueAt_) flush();
}

void UsbAdapter::flush() {
    if (held_.empty()) return;
    std::string batch;
    batch.swap(held_);
    sink_(batch);
}

// The timer runs whether or not bytes come, so a byte waits anywhere from
// nothing to a whole latency period, as on the real chip.
Nanos UsbAdapter::nextTickAfter(Nanos moment) const {
    const Nanos sinceEpoch = moment - epoch_;
    return epoch_ + (sinceEpoch / latency_ + 1) * latency_;
}
