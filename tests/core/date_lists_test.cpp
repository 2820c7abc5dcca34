/*
 * Tests the three date lists. Index 0 of each list is a heading, and the entries after it are
 * years, month names or day numbers. Lookups outside a list give an empty entry, year index 0, or
 * month index -1.
 */
#include "core/state/date_lists.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvo::date_lists {
namespace {

struct EntryCase {
    DateList list;
    int index;
    std::string entry;  // "" where the list has no entry
};

TEST(DateLists, EntriesAtTheEdgesOfEachList) {
    // The month entries are abbreviations except "JUNE" and "JULY". Indexes past either end,
    // including -1, give an empty string.
    const EntryCase cases[] = {
        {DateList::Year, 0, "Year"},  {DateList::Year, 1, "2003"},  {DateList::Year, 18, "2020"},
        {DateList::Year, 19, ""},     {DateList::Year, -1, ""},     {DateList::Month, 0, "Month"},
        {DateList::Month, 1, "JAN"},  {DateList::Month, 6, "JUNE"}, {DateList::Month, 7, "JULY"},
        {DateList::Month, 12, "DEC"}, {DateList::Month, 13, ""},    {DateList::Day, 0, "Date"},
        {DateList::Day, 1, "1"},      {DateList::Day, 31, "31"},    {DateList::Day, 32, ""},
    };
    for (const EntryCase& c : cases) {
        EXPECT_EQ(entryAt(c.list, c.index), c.entry)
            << "list " << static_cast<int>(c.list) << " index " << c.index;
    }
}

// Years outside the list map to 0, the heading's index. The loop shows that yearAt and yearIndexOf
// invert each other on every year entry.
TEST(DateLists, YearIndexIsZeroOutsideTheList) {
    EXPECT_EQ(yearIndexOf(2002), 0);
    EXPECT_EQ(yearIndexOf(2003), 1);
    EXPECT_EQ(yearIndexOf(2020), lastIndex(DateList::Year));
    EXPECT_EQ(yearIndexOf(2021), 0);
    for (int index = 1; index <= lastIndex(DateList::Year); ++index)
        EXPECT_EQ(yearIndexOf(yearAt(index)), index);
}

// monthIndexOf matches entries exactly, the heading included. Other case, other spellings, a
// trailing space or a number all give -1.
TEST(DateLists, MonthIndexReadsBackEveryEntryAndNothingElse) {
    for (int index = 0; index <= lastIndex(DateList::Month); ++index)
        EXPECT_EQ(monthIndexOf(entryAt(DateList::Month, index)), index);
    for (const char* text : {"", "Jan", "JUN", "JUL", "DEC ", "13"})
        EXPECT_EQ(monthIndexOf(text), -1) << text;
}

}  // namespace
}  // namespace quarvo::date_lists
