#include "ui/widgets/artwork_view.h"

#include <QPainter>

namespace quarvo::ui {

ArtworkView::ArtworkView(Artwork artwork, QWidget* parent) : QWidget(parent), artwork_(artwork) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void ArtworkView::paintEvent(QPaintEvent*) {
    // Painted as vectors at the widget's size: crisp at any pixel ratio.
    QPainter painter(this);
    paintArtwork(painter, artwork_, QRectF(rect()));
}

}  // namespace quarvo::ui
