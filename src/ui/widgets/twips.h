#pragma once
// Window positions are designed in twips (1/1440 inch). They become pixels
// through the screen's logical DPI: 15 twips make one pixel at 96 dpi.

#include <QRect>
#include <cmath>

namespace quarvo::ui {

inline int twipsToPixels(int twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

inline int pixelsToTwips(int pixels, double dpi) {
    return static_cast<int>(std::lround(pixels * 1440.0 / dpi));
}

// A rectangle designed in twips.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QRect toPixels(const TwipRect& r, double dpi) {
    return {twipsToPixels(r.left, dpi), twipsToPixels(r.top, dpi), twipsToPixels(r.width, dpi),
            twipsToPixels(r.height, dpi)};
}

}  // namespace quarvo::ui
