#pragma once
// The typing rules of the green text boxes as the key filters use them; the
// table itself is the core's, which also checks values that come from files.

#include <string>

#include "core/editing/box_rules.h"

namespace quarvo::ui {

using quarvo::acceptsPasted;
using quarvo::acceptsTyped;
using quarvo::BoxRule;
using quarvo::greenBoxRules;
using quarvo::kBackspace;
using quarvo::kCarriageReturn;
using quarvo::KeyRule;
using quarvo::kTab;

// The message for a character a box refuses.
inline const std::string kWrongEntry = "Wrong Entry! It was not a Number!";

}  // namespace quarvo::ui
