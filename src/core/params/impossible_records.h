#pragma once
// Records that no unit can hold. A stray byte and a lost one together keep a
// READ's count of characters right while shifting every record between them,
// so such a stream ends with its terminator in place; what it carries shows
// it: a flag, light or priority outside its button's cycle (a flag is "Y",
// "N" or empty), a date position that is no number.

#include <optional>

#include "core/state/mod_velmora.h"

namespace quarvo {

// The first of slots 1 to 59 whose record a unit cannot hold, if any.
std::optional<int> firstImpossibleRecord(const ParameterSet& slots);

}  // namespace quarvo
