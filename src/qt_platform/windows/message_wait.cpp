#include "qt_platform/windows/message_wait.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>

namespace quarvo::qt_platform {

namespace {
// Not in every SDK's headers yet; the value is Windows' own.
constexpr DWORD kHighResolutionTimer = 0x00000002;
}  // namespace

MessageWait::MessageWait()
    : timer_(::CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS)) {}

MessageWait::~MessageWait() {
    if (timer_) ::CloseHandle(timer_);
}

void MessageWait::waitAtMost(std::chrono::nanoseconds longest) {
    // Due times count 100 ns, negative for "from now".
    LARGE_INTEGER due;
    due.QuadPart = -std::max<long long>(1, (longest.count() + 99) / 100);
    HANDLE timer = timer_;
    // MWMO_INPUTAVAILABLE: a message already in the queue ends the wait too,
    // as Qt's own wait has it, so a wake-up posted just before is not missed.
    if (::SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
        ::MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        return;
    }
    // Not armed: wait on the system's own clock rather than not at all.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(longest).count();
    ::MsgWaitForMultipleObjectsEx(0, nullptr,
                                  static_cast<DWORD>(std::max<long long>(1, milliseconds)),
                                  QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

}  // namespace quarvo::qt_platform
