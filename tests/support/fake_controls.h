#pragma once
// The window as a table of controls in memory, for tests without a display:
// any control can be set and read, and unset ones read as empty.

#include "core/platform/control_table.h"

namespace quarvo::test {

using ControlState = ControlValues;

class FakeControls : public ControlTable {};

}  // namespace quarvo::test
