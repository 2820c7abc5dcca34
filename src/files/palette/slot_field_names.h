#pragma once
// The name of each slot of the unit, as `quarvo-cli read` prints it and as a
// change series takes it: the green field's label, the facility name's
// halves told apart.

#include <string>

namespace quarvo {

// "RED button redial 1", "facility name (characters 1-10)", "unit software
// version" for the version slot.
std::string slotFieldName(int slot);

}  // namespace quarvo
