#pragma once
// What the port's reader thread hands to the window's thread: the bursts the
// line delivered (with their arrival times), whether the port is open, and
// why it closed by itself. Every member is guarded; the reader writes, the
// window's thread looks and takes.

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/link/arrival_buffer.h"
#include "core/platform/serial_port.h"
#include "core/trace/line_recorder.h"

namespace quarvo::qt_platform {

class LineInbox {
  public:
    using Clock = std::chrono::steady_clock;

    // `wake` makes the window's thread look soon; it is called from the
    // reader thread, at most once until the window's thread has woken.
    explicit LineInbox(std::function<void()> wake) : wake_(std::move(wake)) {}

    // --- reader thread
    void arrive(Clock::time_point at, std::string_view bytes) {
        {
            std::lock_guard lock(mutex_);
            buffer_.arrive(at, bytes);
            if (recorder_) recorder_->record(TraceEvent::Kind::Received, at, bytes);
        }
        wakeWindow();
    }
    void opened() {
        std::lock_guard lock(mutex_);
        buffer_.discard(Clock::now());
        open_ = true;
    }
    void closed(std::optional<LineLoss> loss = std::nullopt) {
        {
            std::lock_guard lock(mutex_);
            buffer_.clear();
            open_ = false;
            if (loss && recorder_)
                recorder_->record(TraceEvent::Kind::Lost, Clock::now(), loss->reason);
            if (loss) loss_ = std::move(loss);
        }
        wakeWindow();
    }

    // --- window's thread
    bool isOpen() const {
        std::lock_guard lock(mutex_);
        return open_;
    }
    int look() {
        std::lock_guard lock(mutex_);
        return static_cast<int>(buffer_.look());
    }
    std::optional<Clock::time_point> unseenSince() const {
        std::lock_guard lock(mutex_);
        return buffer_.firstUnseenArrival();
    }
    std::string take(std::size_t count) {
        std::lock_guard lock(mutex_);
        return buffer_.take(count);
    }
    std::string takeAll() {
        std::lock_guard lock(mutex_);
        return buffer_.takeAll();
    }
    void discard() {
        std::lock_guard lock(mutex_);
        buffer_.discard(Clock::now());
    }
    std::optional<LineLoss> takeLoss() {
        std::lock_guard lock(mutex_);
        return std::exchange(loss_, std::nullopt);
    }
    std::size_t kept() const {
        std::lock_guard lock(mutex_);
        return buffer_.size();
    }
    // Every chunk that arrives (and a lost line) is told to `recorder` from
    // now on, in the order the buffer takes them; null stops it. Once this
    // returns, the recorder given before is no longer called.
    void setRecorder(LineRecorder* recorder) {
        std::lock_guard lock(mutex_);
        recorder_ = recorder;
    }
    // The window's thread has woken: the next arrival wakes it again.
    void woken() { wakePending_ = false; }

  private:
    void wakeWindow() {
        if (!wakePending_.exchange(true)) wake_();
    }

    mutable std::mutex mutex_;
    ArrivalBuffer buffer_;
    bool open_ = false;
    std::optional<LineLoss> loss_;
    LineRecorder* recorder_ = nullptr;
    std::function<void()> wake_;
    std::atomic<bool> wakePending_{false};
};

}  // namespace quarvo::qt_platform
