#pragma once
// Where the main window's controls stand, in twips. The yellow area is on the
// left, the command buttons in the middle column, the green area on the right
// and the palette buttons in a narrow column at the far right. The activity
// indicators keep their designed positions (see indicators.cpp).

namespace quarvo::ui::layout {

inline constexpr int kFieldWidth = 15120;
inline constexpr int kFieldHeight = 10800;

// Left edges of an area's columns. Phone numbers and Redial flags stack two
// to a row; the row caption stands left of a yellow row, right of a green one.
struct AreaColumns {
    int caption;
    int phone;
    int delay;
    int redial;
    int silent;
    int light;
    int prio;
};
inline constexpr int kCaptionWidth = 1080;
inline constexpr int kPhoneWidth = 1320;
inline constexpr int kDelayWidth = 600;
inline constexpr int kRedialWidth = 480;
inline constexpr int kCellWidth = 480;  // Silent, Light, Prio
inline constexpr int kAreaWidth = kPhoneWidth + kDelayWidth + kRedialWidth + 3 * kCellWidth;

inline constexpr AreaColumns kYellow{120, 1200, 2520, 3120, 3600, 4080, 4560};  // cells end 5040
inline constexpr AreaColumns kGreen{13260, 9360, 10680, 11280, 11760, 12240, 12720};  // end 13200

// The middle column between the two areas.
inline constexpr int kMiddleLeft = 5160;
inline constexpr int kMiddleWidth = 4140;
inline constexpr int kMiddleCentre = kMiddleLeft + kMiddleWidth / 2;

// Top to bottom.
inline constexpr int kBannerTop = 90;
inline constexpr int kStatusTop = 780;
inline constexpr int kVersionCaptionTop = 1170;
inline constexpr int kVersionTop = 1410;
inline constexpr int kVersionHeight = 840;
inline constexpr int kVersionWidth = 1980;
inline constexpr int kVersionCaptionHeight = 240;
inline constexpr int kYellowVersionLeft = kYellow.delay;
inline constexpr int kGreenVersionLeft = kGreen.phone + 480;
inline constexpr int kHeadingTop = 2370;
inline constexpr int kHeadingHeight = 420;
inline constexpr int kFirstRowTop = 2820;
inline constexpr int kRowPitch = 630;
inline constexpr int kRowHeight = 600;
inline constexpr int kHalfRowHeight = 285;  // one of two stacked boxes
inline constexpr int kMenuTop = 6690;
inline constexpr int kActivitiesTop = 7050;
inline constexpr int kLineHeight = 315;
inline constexpr int kCancelTop = 7470;
inline constexpr int kCancelHeight = 480;
inline constexpr int kFacilityTop = 8130;
inline constexpr int kRoomTop = 8520;
inline constexpr int kSerialTop = 8910;
inline constexpr int kDateTop = 9300;
inline constexpr int kFieldRowHeight = 330;

// The palette column at the far right.
// Wide enough for "Palette" with a margin, clear of the frame's 60 twips.
inline constexpr int kPaletteLeft = 14385;
inline constexpr int kPaletteWidth = 660;

}  // namespace quarvo::ui::layout
