/*
 * Answers Clock with the standard steady clock for elapsed time, and with Qt's local current date,
 * split into year, month and day.
 */
#include "qt_platform/qt_clock.h"

#include <QDate>

namespace quarvo::qt_platform {

std::chrono::steady_clock::time_point QtClock::now() const {
    return std::chrono::steady_clock::now();
}

CalendarDate QtClock::today() const {
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

}  // namespace quarvo::qt_platform
