#pragma once
// What `read` prints: one line per slot of the unit, its field name and the
// record exactly as the unit sent it, quoted so that trailing blanks show.

#include <string>

#include "core/state/mod_velmora.h"

namespace quarvo::cli {

// The bytes between double quotes: printable ASCII as is; \" \\ \r \n \t
// and \xHH for every other byte, so nothing the unit sent is hidden or
// interpreted by the terminal. The same form as a line trace's quoted texts
// (quoteBytes in core/text).
std::string quotedExactly(const std::string& bytes);

// "RED button redial 1", "facility name (characters 1-10)", ...
std::string slotFieldName(int slot);

// Slots 1 to 59 and the software-version slot, one line each.
std::string fieldTable(const ParameterSet& slots);

}  // namespace quarvo::cli
