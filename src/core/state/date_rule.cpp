#include "core/state/date_rule.h"

#include "core/controls/control_id.h"

namespace quarvo {
namespace {
constexpr int kFirstListedYear = 2003;
constexpr int kLastListedYear = 2020;
}  // namespace

void ApplyDateRule(Controls& controls, CalendarDate today) {
    const bool listed = today.year >= kFirstListedYear && today.year <= kLastListedYear;
    controls.setIndex(ctl::ComboNewYear, listed ? today.year - (kFirstListedYear - 1) : 0);
    controls.setIndex(ctl::ComboNewMonth, today.month);
    controls.setIndex(ctl::ComboNewDate, today.day);
}

}  // namespace quarvo
