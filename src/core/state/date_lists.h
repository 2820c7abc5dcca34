#pragma once
// The three green date drop-downs: the entries they hold and the index rules
// between an entry and its position. Index 0 holds the list's own word
// ("Year", "Month", "Date"); the entries follow from index 1.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quarvo::date_lists {

inline constexpr int kFirstYear = 2003;
inline constexpr int kLastYear = 2020;  // the year list grows here, and only here

inline constexpr int kLastYearIndex = kLastYear - kFirstYear + 1;
inline constexpr int kLastMonthIndex = 12;
inline constexpr int kLastDayIndex = 31;

inline constexpr std::string_view kYearWord = "Year";
inline constexpr std::string_view kMonthWord = "Month";
inline constexpr std::string_view kDayWord = "Date";

inline constexpr std::array<std::string_view, kLastMonthIndex + 1> kMonthEntries{
    kMonthWord, "JAN", "FEB", "MAR", "APR", "MAY", "JUNE",
    "JULY",     "AUG", "SEP", "OCT", "NOV", "DEC"};

enum class DateList { Year, Month, Day };

// The year that the year list's entry at `index` reads (index 1 is kFirstYear).
constexpr int yearAt(int index) {
    return kFirstYear - 1 + index;
}

// The year list's index for `year`: 0 ("Year") when the list does not hold it.
constexpr int yearIndexOf(int year) {
    return year >= kFirstYear && year <= kLastYear ? year - (kFirstYear - 1) : 0;
}

constexpr int lastIndex(DateList list) {
    switch (list) {
        case DateList::Year:
            return kLastYearIndex;
        case DateList::Month:
            return kLastMonthIndex;
        case DateList::Day:
            break;
    }
    return kLastDayIndex;
}

// The text of the entry at `index`, or "" when the list has no such entry.
std::string entryAt(DateList list, int index);

// A list position as a palette field or a date slot holds it: a whole number
// not below 0, blanks around it allowed. None for anything else; whether the
// list reaches that far is the caller's to judge.
std::optional<int> parsePosition(std::string_view text);

// The index of the month entry that reads `text` ("Month" 0, "JAN" 1 .. "DEC" 12),
// or -1 when it is none of them.
int monthIndexOf(std::string_view text);

}  // namespace quarvo::date_lists
