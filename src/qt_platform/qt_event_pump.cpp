#include "qt_platform/qt_event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>

namespace quarvo::qt_platform {

QtEventPump::QtEventPump() {
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
}

void QtEventPump::runPending() {
    QCoreApplication::processEvents();
}

std::chrono::nanoseconds QtEventPump::waitForActivity(std::chrono::nanoseconds longest) {
    using namespace std::chrono;
    if (longest <= nanoseconds::zero()) return nanoseconds::zero();
    const auto start = steady_clock::now();
#ifdef _WIN32
    if (messageWait_.usable()) {
        // What woke it runs now, as in Qt's own wait: a message left in the
        // queue would end every later wait at once.
        messageWait_.waitAtMost(longest);
        QCoreApplication::processEvents();
        return duration_cast<nanoseconds>(steady_clock::now() - start);
    }
#endif
    waitInEventLoop(longest);
    return duration_cast<nanoseconds>(steady_clock::now() - start);
}

void QtEventPump::waitInEventLoop(std::chrono::nanoseconds longest) {
    using namespace std::chrono;
    // Qt's timers count whole milliseconds; a shorter wait rounds up to one.
    wakeUp_.start(std::max(milliseconds(1), ceil<milliseconds>(longest)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wakeUp_.stop();
}

}  // namespace quarvo::qt_platform
