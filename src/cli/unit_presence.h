#pragma once
// Whether a unit is on the line, for a series: asked with "?" as the
// handshake asks, without the operations' budgets or boxes.

#include <chrono>

#include "core/context.h"

namespace quarvo::cli {

inline constexpr std::chrono::milliseconds kPresenceInterval{500};

// Opens the port if needed (it stays open for the read that follows when a
// unit answers; else it is closed), sends "?" and waits up to `wait` for "!".
// False, after `wait`, also when the port cannot be opened (no unit linked
// yet, the adapter unplugged).
bool UnitAnswers(Context& ctx, std::chrono::milliseconds wait = kPresenceInterval);

// Asks every half second until a unit answers (true) or Ctrl+C (false).
bool WaitForUnit(Context& ctx);

// Asks every half second until no unit answers, the line dies, or Ctrl+C:
// the cable is off.
void WaitUntilUnitGone(Context& ctx);

}  // namespace quarvo::cli
