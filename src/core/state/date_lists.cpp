#include "core/state/date_lists.h"

#include <cstddef>

namespace quarvo::date_lists {

std::string entryAt(DateList list, int index) {
    if (index < 0 || index > lastIndex(list)) return {};
    switch (list) {
        case DateList::Year:
            return index == 0 ? std::string(kYearWord) : std::to_string(yearAt(index));
        case DateList::Month:
            return std::string(kMonthEntries[static_cast<std::size_t>(index)]);
        case DateList::Day:
            break;
    }
    return index == 0 ? std::string(kDayWord) : std::to_string(index);
}

int monthIndexOf(std::string_view text) {
    for (std::size_t i = 0; i < kMonthEntries.size(); ++i)
        if (text == kMonthEntries[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace quarvo::date_lists
