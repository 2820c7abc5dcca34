/*
 * Maps a form designed in twips to pixels at one zoom. The designed rectangle and font size of
 * each control live in dynamic properties on the control, and the last applied scale lives on the
 * form. applyScale writes the scale to the form and places every designed control; scaleOf reads
 * it back from the widget's window. Fonts must be remembered with rememberDesignFonts before the
 * first applyScale.
 */
#include "ui/widgets/form_scale.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quarvo::ui {

namespace {

constexpr const char* kRectProperty = "quarvoDesignRect";
constexpr const char* kPointsProperty = "quarvoDesignPoints";
constexpr const char* kZoomProperty = "quarvoZoom";
constexpr const char* kDpiProperty = "quarvoDpi";
constexpr const char* kOriginProperty = "quarvoOrigin";

// The absolute position is rounded, not the length, so a shared edge lands on the same pixel for
// both controls.
int edge(double origin, int twips, double pixelsPerTwip) {
    return static_cast<int>(std::lround(origin + twips * pixelsPerTwip));
}

void place(QWidget* widget, const TwipRect& at, const FormScale& scale) {
    widget->setGeometry(scaledRect(at, scale));
}

void scaleFont(QWidget* widget, const FormScale& scale) {
    const QVariant points = widget->property(kPointsProperty);
    if (!points.isValid()) return;
    const double wanted = points.toDouble() * scale.zoom;
    QFont font = widget->font();
    if (std::abs(font.pointSizeF() - wanted) < 0.001) return;
    font.setPointSizeF(wanted);
    widget->setFont(font);
}

}  // namespace

FormScale fitScale(const TwipRect& field, QSize client, double dpi, double minZoom) {
    // Twips to design pixels: 9000 × 6000 twips at 96 dpi is 600 × 400.
    const double designWidth = field.width * dpi / 1440.0;
    const double designHeight = field.height * dpi / 1440.0;
    // The smaller of the two ratios fits both sides. For a 900 × 500 client, min(1.5, 1.25) gives
    // 1.25, and the field is then 750 × 500, standing at x = 75, y = 0. A larger minZoom may make
    // the field overflow the client.
    const double zoom =
        std::max(minZoom, std::min(client.width() / designWidth, client.height() / designHeight));
    // Centred; a field larger than the window keeps its top-left corner in view.
    const double x = std::max(0.0, (client.width() - designWidth * zoom) / 2);
    const double y = std::max(0.0, (client.height() - designHeight * zoom) / 2);
    // Floored to whole pixels, so edges computed from the origin do not shift by a fraction.
    return {zoom, dpi, QPointF(std::floor(x), std::floor(y))};
}

QRect scaledRect(const TwipRect& r, const FormScale& scale) {
    // At zoom 1.25 and 96 dpi, k is 1/12. A control at left 0 with width 100 ends at lround(8.33)
    // = 8, and a control at left 100 also starts at 8.
    const double k = scale.pixelsPerTwip();
    const int left = edge(scale.origin.x(), r.left, k);
    const int top = edge(scale.origin.y(), r.top, k);
    const int right = edge(scale.origin.x(), r.left + r.width, k);
    const int bottom = edge(scale.origin.y(), r.top + r.height, k);
    return {left, top, right - left, bottom - top};
}

void setDesignRect(QWidget* widget, const TwipRect& at) {
    // Kept as a QRect property; designRectOf reads the same four numbers back.
    widget->setProperty(kRectProperty, QRect(at.left, at.top, at.width, at.height));
}

void rememberDesignFonts(QWidget* form) {
    // Run it before any applyScale has changed fonts: it takes whatever size each font has now as
    // the zoom-1 size. Controls without a design rectangle are skipped.
    for (QWidget* child : form->findChildren<QWidget*>())
        if (designRectOf(child)) child->setProperty(kPointsProperty, child->font().pointSizeF());
}

std::optional<TwipRect> designRectOf(const QWidget* widget) {
    const QVariant held = widget->property(kRectProperty);
    // Controls never given a design rectangle are not placed by applyScale.
    if (!held.isValid()) return std::nullopt;
    const QRect r = held.toRect();
    return TwipRect{r.x(), r.y(), r.width(), r.height()};
}

void setDesignLeft(QWidget* widget, int twips) {
    std::optional<TwipRect> at = designRectOf(widget);
    if (!at) return;
    at->left = twips;
    setDesignRect(widget, *at);
    // Placed at once with the scale read from the window, without waiting for the next applyScale.
    place(widget, *at, scaleOf(widget));
}

void applyScale(QWidget* form, const FormScale& scale) {
    // scaleOf reads these from the widget's window, so they reach later moves and drawDesignText
    // only when `form` is that window.
    form->setProperty(kZoomProperty, scale.zoom);
    form->setProperty(kDpiProperty, scale.dpi);
    form->setProperty(kOriginProperty, scale.origin);
    for (QWidget* child : form->findChildren<QWidget*>()) {
        const std::optional<TwipRect> at = designRectOf(child);
        if (!at) continue;
        // The font goes before the geometry, so the control is resized with its new font already
        // set.
        scaleFont(child, scale);
        place(child, *at, scale);
    }
}

FormScale scaleOf(const QWidget* widget) {
    const QWidget* form = widget->window();
    const QVariant zoom = form->property(kZoomProperty);
    if (!zoom.isValid()) {
        // Before any applyScale, the zoom is 1 with the widget's own logical DPI, or 96 if that is
        // not positive.
        const double dpi = widget->logicalDpiX() > 0 ? widget->logicalDpiX() : 96.0;
        return {1.0, dpi, QPointF()};
    }
    return {zoom.toDouble(), form->property(kDpiProperty).toDouble(),
            form->property(kOriginProperty).toPointF()};
}

}  // namespace quarvo::ui
