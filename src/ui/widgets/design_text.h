#pragma once
// Captions are laid out at the design size and drawn scaled to the form's
// zoom: a caption wraps at the same blanks at every zoom, and its glyphs are
// still rendered at the size they are shown at, so they stay crisp.

#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace quarvo::ui {

// Draws `text` as plain text into `area` (pixels of `widget`) with Qt
// alignment and wrap `flags`, in the widget's font and the painter's pen.
void drawDesignText(QPainter& painter, const QWidget& widget, const QRect& area, int flags,
                    const QString& text);

// A margin of `designPixels` at the widget's zoom, at least one pixel.
int scaledMargin(const QWidget& widget, double designPixels);

}  // namespace quarvo::ui
