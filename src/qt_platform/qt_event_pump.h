#pragma once
// The event step of a poll turn over Qt's event loop, and the brief wait
// between turns: it sleeps in the event loop until serial input, a timer tick
// or a click arrives, so a waiting loop never pins a core.
//
// No timer is started per wait where that costs: on Windows a short Qt timer
// raises the system timer to 1 ms, so the wait there sleeps on one
// high-resolution timer kept for the pump's life (windows/message_wait.h).

#include <QTimer>

#include "core/platform/event_pump.h"

#ifdef _WIN32
#include "qt_platform/windows/message_wait.h"
#endif

namespace quarvo::qt_platform {

class QtEventPump : public quarvo::EventPump {
  public:
    QtEventPump();

    void runPending() override;
    std::chrono::nanoseconds waitForActivity(std::chrono::nanoseconds longest) override;

  private:
    // Sleeps in Qt's event loop until something arrives or `longest` passes.
    void waitInEventLoop(std::chrono::nanoseconds longest);

    QTimer wakeUp_;  // ends a wait in which nothing else happened
#ifdef _WIN32
    MessageWait messageWait_;
#endif
};

}  // namespace quarvo::qt_platform
