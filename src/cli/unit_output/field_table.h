#pragma once
// What `read` prints: one line per slot of the unit, its field name and the
// record exactly as the unit sent it, quoted (quoteBytes) so that trailing
// blanks show.

#include <string>

#include "core/state/mod_velmora.h"
#include "files/palette/slot_field_names.h"

namespace quarvo::cli {

using quarvo::slotFieldName;

// Slots 1 to 59 and the software-version slot, one line each.
std::string fieldTable(const ParameterSet& slots);

}  // namespace quarvo::cli
