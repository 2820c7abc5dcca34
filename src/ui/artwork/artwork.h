#pragma once
// The window's pictures, drawn in code: small icons designed on a 32 x 32
// grid (the PC on 48 x 32) and scaled to the size they are shown at, so they
// stay crisp at any pixel density.

#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace quarvo::ui {

enum class Artwork { HandRight, HandLeft, Unit, Pc, Disc, ArrowRight, ArrowDown, ArrowLeft };

// Paints the picture into `target`, keeping its proportions and centring it.
void paintArtwork(QPainter& painter, Artwork artwork, const QRectF& target);

// The picture as a pixmap of `size` logical pixels at the given pixel ratio.
QPixmap artworkPixmap(Artwork artwork, QSize size, qreal devicePixelRatio = 1.0);

}  // namespace quarvo::ui
