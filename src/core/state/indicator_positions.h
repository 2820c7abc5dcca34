#pragma once
// Where the two hands stand (left edges in twips). Each hand jumps 120 twips
// in the direction it points and back; the threshold between its two spots
// brings a hand left anywhere else back into step on the next tick.

namespace quarvo::hand {

inline constexpr int kYellowHome = 5760;
inline constexpr int kYellowOut = 5880;        // pointing right, towards the PC
inline constexpr int kYellowThreshold = 5800;  // below it the hand moves out

inline constexpr int kGreenHome = 7800;
inline constexpr int kGreenOut = 7680;        // pointing left, towards the unit
inline constexpr int kGreenThreshold = 7700;  // above it the hand moves out

}  // namespace quarvo::hand
