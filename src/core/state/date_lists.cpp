/*
 * Converts list positions to entry text and back. entryAt derives a year, month or day entry from
 * its index, parsePosition reads the number a slot or field holds, and monthIndexOf finds a month
 * by its exact entry.
 */
#include "core/state/date_lists.h"

#include <charconv>
#include <cstddef>

namespace quarvo::date_lists {

std::string entryAt(DateList list, int index) {
    // An out-of-range index gives "" for every list, so kMonthEntries is never indexed past 12.
    if (index < 0 || index > lastIndex(list)) return {};
    switch (list) {
        case DateList::Year:
            return index == 0 ? std::string(kYearWord) : std::to_string(yearAt(index));
        case DateList::Month:
            return std::string(kMonthEntries[static_cast<std::size_t>(index)]);
        case DateList::Day:
            break;
    }
    // A day entry is its own index, so 7 reads "7".
    return index == 0 ? std::string(kDayWord) : std::to_string(index);
}

std::optional<int> parsePosition(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // For "  12      " the digits span characters 2 to 3. "1 2" fails because parsing stops at the
    // blank before stop, and a leading minus parses but is refused by the value < 0 check.
    const std::size_t end = text.find_last_not_of(' ') + 1;
    int value = 0;
    const char* stop = text.data() + end;
    const auto [at, error] = std::from_chars(text.data() + first, stop, value);
    if (error != std::errc{} || at != stop || value < 0) return std::nullopt;
    return value;
}

int monthIndexOf(std::string_view text) {
    for (std::size_t i = 0; i < kMonthEntries.size(); ++i)
        if (text == kMonthEntries[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace quarvo::date_lists
