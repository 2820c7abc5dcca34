/*
 * Draws a caption's text so that it wraps exactly as at the design size, whatever the form's zoom,
 * and gives margins that grow with that zoom. Both read the zoom through scaleOf, so they follow
 * the last applyScale on the widget's window.
 */
#include "ui/widgets/design_text.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/widgets/form_scale.h"

namespace quarvo::ui {

void drawDesignText(QPainter& painter, const QWidget& widget, const QRect& area, int flags,
                    const QString& text) {
    // At zoom 1, or with a font sized in pixels (pointSizeF not positive), the text is drawn
    // straight into `area`.
    const double zoom = scaleOf(&widget).zoom;
    QFont font = widget.font();
    if (std::abs(zoom - 1.0) < 1e-6 || font.pointSizeF() <= 0) {
        painter.setFont(font);
        painter.drawText(area, flags, text);
        return;
    }
    // The widget's font was already multiplied by the zoom (see applyScale), so dividing gives
    // back the design size: 13.5 pt at zoom 1.5 becomes 9 pt, laid out in an area 1.5 times
    // smaller and then scaled up 1.5 times. save/restore keep the scale from leaking to later
    // painting.
    font.setPointSizeF(font.pointSizeF() / zoom);
    painter.save();
    painter.setFont(font);
    painter.scale(zoom, zoom);
    const QRectF designArea(area.x() / zoom, area.y() / zoom, area.width() / zoom,
                            area.height() / zoom);
    painter.drawText(designArea, flags, text);
    painter.restore();
}

int scaledMargin(const QWidget& widget, double designPixels) {
    // Rounded, never below one pixel: 1.5 design pixels make 2 at zoom 1, 1 at zoom 0.5, and still
    // 1 at zoom 0.2 (0.3 would round to 0).
    return std::max(1, static_cast<int>(std::lround(designPixels * scaleOf(&widget).zoom)));
}

}  // namespace quarvo::ui
