#pragma once
// One overlapped read or write with its own event and bytes. The system
// writes into both until the I/O has completed, so a slot whose I/O was
// cancelled but has not completed within its limit (a slow driver completes a
// cancelled read late) is kept aside, never reused or freed, until it has.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace quarvo::qt_platform {

struct OverlappedSlot {
    OverlappedSlot() { io.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    ~OverlappedSlot() {
        if (io.hEvent) ::CloseHandle(io.hEvent);
    }
    OverlappedSlot(const OverlappedSlot&) = delete;
    OverlappedSlot& operator=(const OverlappedSlot&) = delete;

    bool usable() const { return io.hEvent != nullptr; }
    bool completed() const { return HasOverlappedIoCompleted(&io); }
    // Resets the event and the offsets for the next I/O.
    void prepare() {
        const HANDLE event = io.hEvent;
        io = OVERLAPPED{};
        io.hEvent = event;
        ::ResetEvent(event);
    }

    OVERLAPPED io{};
    std::string bytes;  // a write's bytes, or a read's room
};

// Cancels the slot's I/O on `port` and waits up to `limit` for it to end.
// True when it has ended (the slot may be used again); false when it is still
// under way, and then the slot must be kept aside.
inline bool cancelWithin(HANDLE port, OverlappedSlot& slot, std::chrono::milliseconds limit) {
    if (slot.completed()) return true;
    ::CancelIoEx(port, &slot.io);
    return ::WaitForSingleObject(slot.io.hEvent, static_cast<DWORD>(limit.count())) ==
               WAIT_OBJECT_0 &&
           slot.completed();
}

// Slots whose cancelled I/O has not completed yet.
class SlotsSetAside {
  public:
    void keep(std::unique_ptr<OverlappedSlot> slot) { slots_.push_back(std::move(slot)); }
    // Frees the slots whose I/O has completed meanwhile.
    void freeCompleted() {
        std::erase_if(slots_, [](const auto& slot) { return slot->completed(); });
    }
    // At the end of the driver: waits up to `limit` for the rest, then leaves
    // what is still under way to the system rather than free memory it may
    // still write.
    void release(std::chrono::milliseconds limit) {
        freeCompleted();
        for (auto& slot : slots_)
            ::WaitForSingleObject(slot->io.hEvent, static_cast<DWORD>(limit.count()));
        freeCompleted();
        for (auto& slot : slots_) (void)slot.release();
        slots_.clear();
    }

  private:
    std::vector<std::unique_ptr<OverlappedSlot>> slots_;
};

}  // namespace quarvo::qt_platform
