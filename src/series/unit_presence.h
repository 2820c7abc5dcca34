#pragma once
// Whether a unit is on the line, for a series: asked with "?" as the
// handshake asks, without the operations' budgets or boxes.

#include <chrono>
#include <functional>

#include "core/context.h"

namespace quarvo::series {

// True once the installer asked to stop (Ctrl+C, the window's Stop): every
// wait for a unit ends then.
using StopCheck = std::function<bool()>;

inline constexpr std::chrono::milliseconds kPresenceInterval{500};

// A unit counts as gone only after this many unanswered asks in a row (about
// 2 s): a unit that misses one answer (a busy unit, a glitch on the cable)
// is still the unit just programmed, not the next room's.
inline constexpr int kUnansweredAsksForGone = 4;

// A port counts as unusable (in use by another program, no permission) only
// when it is refused this many asks in a row (about 2 s): a program that
// holds it for a moment (a port list, another tool's probe) is waited out.
inline constexpr int kRefusalsForUnusable = 4;

// A port that is there but refused (in use, no permission): unlike a missing
// one, it is not mended by waiting for a moment.
bool refusedForGood(const PortOpenError& error);

enum class Presence {
    Answers,       // a unit answered "!"
    NoAnswer,      // nothing answered, or the port is not there (yet)
    PortUnusable,  // the port is there but cannot be opened: in use, no permission
    Stopped,       // asked to stop
};

// Opens the port if needed (it stays open for the read that follows when a
// unit answers; else it is closed), sends "?" and waits up to `wait` for "!".
// NoAnswer, after `wait`, also when the port cannot be opened because it is
// missing (no unit linked yet, the adapter unplugged).
Presence askForUnit(Context& ctx, const StopCheck& stop,
                    std::chrono::milliseconds wait = kPresenceInterval);

// Asks every half second until a unit answers, the port has been refused
// kRefusalsForUnusable asks in a row, or it is asked to stop.
Presence waitForUnit(Context& ctx, const StopCheck& stop);

// Asks every half second until no unit has answered kUnansweredAsksForGone
// asks in a row, the line dies, or it is asked to stop: the cable is off.
void waitUntilUnitGone(Context& ctx, const StopCheck& stop);

}  // namespace quarvo::series
