/*
 * Sets the three green date drop-downs to today: the year through yearIndexOf, 0 outside
 * 2003-2020, and month and day at their own numbers.
 */
#include "core/state/date_rule.h"

#include "core/controls/control_id.h"
#include "core/state/date_lists.h"

namespace quarvo {
void applyDateRule(Controls& controls, CalendarDate today) {
    controls.setIndex(ctl::ComboNewYear, date_lists::yearIndexOf(today.year));
    controls.setIndex(ctl::ComboNewMonth, today.month);
    controls.setIndex(ctl::ComboNewDate, today.day);
}

}  // namespace quarvo
