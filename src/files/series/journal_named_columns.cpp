/*
 * Keeps a table of journal columns, each tied to a JournalRow member by a pointer to member.
 * Headings, written cells and cells read back all come from this one list, in one order. Reading
 * first builds NamedColumnPlaces from a journal's heading row, then fills each data row's members
 * from the indices it found.
 */
#include "files/series/journal_named_columns.h"

#include <algorithm>
#include <limits>

#include "files/series/series_journal.h"

namespace quarvo {

namespace {

struct NamedColumn {
    const char* heading;
    std::string JournalRow::*cell;
};

// One line per column: moving a line moves the column in the journals written.
const NamedColumn kNamedColumns[] = {
    {"Changes", &JournalRow::changes},
    {"Held facility", &JournalRow::heldFacility},
    {"Held room", &JournalRow::heldRoom},
};

// Marks a column the heading row lacks; since no row has this many cells, fill always skips it.
constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

}  // namespace

std::vector<std::string> namedColumnHeadings() {
    std::vector<std::string> headings;
    for (const NamedColumn& column : kNamedColumns) headings.emplace_back(column.heading);
    return headings;
}

std::vector<std::string> namedColumnCells(const JournalRow& row) {
    std::vector<std::string> cells;
    for (const NamedColumn& column : kNamedColumns) cells.push_back(row.*column.cell);
    return cells;
}

NamedColumnPlaces::NamedColumnPlaces(const std::vector<std::string>& headingCells) {
    for (const NamedColumn& column : kNamedColumns) {
        // The first matching heading is used; the match is exact, with no trimming and no case
        // folding.
        const auto found = std::find(headingCells.begin(), headingCells.end(), column.heading);
        places_.push_back(found == headingCells.end()
                              ? kNowhere
                              : static_cast<std::size_t>(found - headingCells.begin()));
    }
}

void NamedColumnPlaces::fill(const std::vector<std::string>& cells, JournalRow& row) const {
    // A row too short for a column leaves that member as it was.
    for (std::size_t i = 0; i < places_.size(); ++i)
        if (places_[i] < cells.size()) row.*kNamedColumns[i].cell = cells[places_[i]];
}

}  // namespace quarvo
