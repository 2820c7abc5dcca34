/*
 * Defines kTurnFloor, a per-turn time floor of 25 microseconds.
 */
#include "link/turn_budget.h"

namespace quarvo {

std::chrono::nanoseconds kTurnFloor = std::chrono::microseconds(25);

}  // namespace quarvo
