#pragma once
// The event step of a poll turn over Qt's event loop, and the brief wait
// between turns: it sleeps in the event loop until serial input, a timer tick
// or a click arrives, so a waiting loop never pins a core.

#include <QTimer>

#include "core/platform/event_pump.h"

namespace quarvo::qt_platform {

class QtEventPump : public quarvo::EventPump {
  public:
    QtEventPump();

    void runPending() override;
    std::chrono::nanoseconds waitForActivity(std::chrono::nanoseconds longest) override;

  private:
    QTimer wakeUp_;  // ends a wait in which nothing else happened
};

}  // namespace quarvo::qt_platform
