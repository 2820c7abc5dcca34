#pragma once
// The shapes a record from the unit can have. Every value travels as ten
// characters, left-aligned with trailing blanks, and each slot holds only
// what the window's field rules let it store: flags, lights and priorities
// of the button cycles, digits of phone numbers and the room, digits and "."
// of delays, date positions as numbers. Ten blanks are a blank value, which
// every slot of a never-programmed unit holds.
//
// A stray byte and a lost one together keep a READ's count of characters
// right while shifting every record between them one place, so such a
// stream ends with its terminator in place; what it carries shows it. A
// record shifted one place right starts with a blank (the padding of the one
// before); one shifted left ends in the first character of the next record
// behind blanks, or loses its first character. So a shift cannot make a
// blank record out of a programmed one between programmed neighbours: the
// neighbour that lends or takes a character breaks its own shape. Only the
// facility name is free text, where a shift that stays inside it cannot be
// told from the unit's own value.

#include <optional>
#include <string_view>

#include "core/state/mod_velmora.h"

namespace quarvo {

// Whether `record`, as received for `slot` (1 to 59), is one a unit can hold.
bool recordHasShape(int slot, std::string_view record);

// The first of slots 1 to 59 whose record breaks its shape, if any.
std::optional<int> firstMisshapenRecord(const ParameterSet& slots);

}  // namespace quarvo
