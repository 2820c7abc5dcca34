/*
 * Holds the tooltip texts as fixed strings, leading, trailing and inner blanks included, for
 * setPlainToolTip to show unchanged. The input rows use the first six, on their headings and green
 * cells, and the rest are named for the menu, activities, cancel, facility, room, serial and PC
 * version fields.
 */
#pragma once
// The green area's tooltips, exact, blanks included.

namespace quarvo::ui::tip {

inline constexpr const char* kPhone = "   Phone Nr.:   Max Length = 10 Digits   ";
inline constexpr const char* kDelay = "   Delay in Minutes:  Max Delay = 99 min.    ";
inline constexpr const char* kRedial = "   Redial:  Yes / No    ";
inline constexpr const char* kSilent = "   Silent:   Yes / No    ";
inline constexpr const char* kLight = "   Light:   White / Red / Blue   ";
// Shown by the Prio heading in both areas and by every green Prio button.
inline constexpr const char* kPrio = "  Priority : Highest=1       Lowest=7  ";
inline constexpr const char* kMenu = "  Max Length = 5 Digits   ";
inline constexpr const char* kActivities = " Max Length = 5 Digits   ";
inline constexpr const char* kCancelBox = "  Next Version  :   Dial Phone Nr.   ";
inline constexpr const char* kCancelCaption = "  Next Version  :   Dial   CancelPhoneNr.   ";
inline constexpr const char* kFacility = "   Facility Name:    Max. Length = 20 char.   ";
inline constexpr const char* kRoom = "   Room Nr.:    Max. Length = 10 digits  ";
inline constexpr const char* kSerial = "   Serial Nr.:   Max Length = 10 char.  ";
inline constexpr const char* kPcVersion = "  Max. Length = 10 char.  ";

}  // namespace quarvo::ui::tip
