#pragma once
// What two units hold, or would hold, slot by slot: the 59 records as they
// travel on the line, compared byte for byte, each difference named by the
// label Verify uses for its field.

#include <string>
#include <vector>

#include "core/state/mod_velmora.h"

namespace quarvo::cli {

struct SlotDifference {
    int slot = 0;
    std::string label;  // "RedButtPhNr1", "TxtRoomNr", ...
    std::string first;
    std::string second;
};

// The label Verify reports a difference in this slot (1..59) under.
std::string verifyLabelOfSlot(int slot);

std::vector<SlotDifference> compareSlots(const ParameterSet& first, const ParameterSet& second);

// One line per difference: label, then both values quoted as `read` prints them.
std::string formatDifferences(const std::vector<SlotDifference>& differences);

// Prints the differences on standard output; the exit status that says
// whether there were any (0 the same, 1 different).
int printDifferences(const ParameterSet& first, const ParameterSet& second);

}  // namespace quarvo::cli
