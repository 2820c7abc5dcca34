// The moment a line trace started, as its header gives it: the wall clock's
// date and time with the offset from UTC that held at that moment.

#include "qt_platform/trace_header.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace quarvo::qt_platform {
namespace {

TEST(traceStartedText, GivesTheOffsetFromUtcInHoursAndMinutes) {
    const QDate day(2026, 12, 13);
    const QTime time(21, 4, 5, 999);  // the milliseconds are left out
    const struct {
        int offsetSeconds;
        const char* text;
    } cases[] = {
        {3600, "2026-12-13T21:04:05+01:00"},   {0, "2026-12-13T21:04:05+00:00"},
        {-12600, "2026-12-13T21:04:05-03:30"}, {20700, "2026-12-13T21:04:05+05:45"},
        {50400, "2026-12-13T21:04:05+14:00"},  {-43200, "2026-12-13T21:04:05-12:00"},
    };
    for (const auto& c : cases) {
        const QDateTime at(day, time, QTimeZone(c.offsetSeconds));
        EXPECT_EQ(traceStartedText(at).toStdString(), c.text);
    }
    EXPECT_EQ(traceStartedText(QDateTime(day, time, Qt::UTC)).toStdString(),
              "2026-12-13T21:04:05+00:00");
}

TEST(traceStartedText, FollowsDaylightSavingTime) {
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid()) GTEST_SKIP() << "no time zone data for Europe/Berlin";
    EXPECT_EQ(traceStartedText(QDateTime(QDate(2026, 1, 15), QTime(9, 30), berlin)).toStdString(),
              "2026-01-15T09:30:00+01:00");
    EXPECT_EQ(traceStartedText(QDateTime(QDate(2026, 7, 15), QTime(9, 30), berlin)).toStdString(),
              "2026-07-15T09:30:00+02:00");
}

}  // namespace
}  // namespace quarvo::qt_platform
