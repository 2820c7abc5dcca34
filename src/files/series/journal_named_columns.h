#pragma once
// The journal's columns after Outcome, each found by its heading when read,
// so that a journal written with them in another order (or without them)
// reads the same. Their order when written is the order of the table in the
// .cpp file.

#include <string>
#include <vector>

namespace quarvo {

struct JournalRow;

// Their headings, in the order they are written.
std::vector<std::string> namedColumnHeadings();

// Their cells of `row`, in that order.
std::vector<std::string> namedColumnCells(const JournalRow& row);

// Where a journal's heading row puts each of them (its field's index, or
// none when that journal has no such column).
class NamedColumnPlaces {
  public:
    NamedColumnPlaces() = default;
    explicit NamedColumnPlaces(const std::vector<std::string>& headingCells);

    // Fills `row`'s named cells from `cells` (a row's fields, plain text).
    void fill(const std::vector<std::string>& cells, JournalRow& row) const;

  private:
    std::vector<std::size_t> places_;  // one per named column, in the table's order
};

}  // namespace quarvo
