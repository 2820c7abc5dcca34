#pragma once
// One uniform zoom for a form designed in twips: the whole design field is
// drawn as large as the window's client area allows, centred. Each control
// keeps its designed rectangle and font size; its pixels follow from those
// and the zoom, so positions keep their proportions and read back exactly.

#include <QPointF>
#include <QRect>
#include <QSize>
#include <optional>

#include "ui/widgets/twips.h"

class QWidget;

namespace quarvo::ui {

struct FormScale {
    double zoom = 1.0;  // 1: the design size at the screen's logical DPI
    double dpi = 96.0;
    QPointF origin;  // where the design field's top-left corner stands, in pixels

    double pixelsPerTwip() const { return zoom * dpi / 1440.0; }
};

// The largest zoom at which `field` fits into `client`, not below `minZoom`,
// with the field centred in whatever room is left over.
FormScale fitScale(const TwipRect& field, QSize client, double dpi, double minZoom);

// A designed rectangle in pixels. Each edge is rounded on its own, so
// controls that touch in the design still touch at any zoom.
QRect scaledRect(const TwipRect& r, const FormScale& scale);

// The designed rectangle of one control.
void setDesignRect(QWidget* widget, const TwipRect& at);
std::optional<TwipRect> designRectOf(const QWidget* widget);

// Takes the font size every designed control below `form` has now as its
// design size, the size it shows at zoom 1.
void rememberDesignFonts(QWidget* form);

// Moves a control's designed left edge and places it again at its form's zoom.
void setDesignLeft(QWidget* widget, int twips);

// Places every designed control below `form` for `scale`, fonts included,
// and remembers the scale on the form for later moves.
void applyScale(QWidget* form, const FormScale& scale);

// The scale last applied to the window that `widget` is in (zoom 1 before any).
FormScale scaleOf(const QWidget* widget);

}  // namespace quarvo::ui
