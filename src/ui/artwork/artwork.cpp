/*
 * Draws small pictures as vector shapes in a fixed design box, 48 by 32 for Pc and 32 by 32 for
 * the rest, so one drawing serves any size. paintArtwork scales that box to fit the target and
 * centres it. The left hand and the down and left arrows reuse the right-pointing drawings through
 * transforms. artworkPixmap renders the same drawing into a transparent pixmap at the given pixel
 * ratio.
 */
#include "ui/artwork/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace quarvo::ui {

namespace {

const QColor kOutline(0x30, 0x20, 0x10);
const QColor kSkin(0xFF, 0xD8, 0xA8);
const QColor kCuff(0x30, 0x50, 0xC0);
const QColor kCasing(0xE8, 0xE0, 0xC8);
const QColor kDark(0x30, 0x30, 0x30);
const QColor kArrow(0x00, 0x00, 0xA0);

// The box each painter's coordinates are drawn in; paintArtwork scales the box to the target
// without cropping it.
QSizeF designSize(Artwork artwork) {
    return artwork == Artwork::Pc ? QSizeF(48, 32) : QSizeF(32, 32);
}

// Leaves the brush set to fill, so shapes drawn after it keep that fill until the brush is
// changed.
void roundBox(QPainter& p, const QRectF& r, qreal radius, const QColor& fill) {
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// A hand pointing right: cuff, palm, stretched index finger, folded fingers, thumb.
void paintHandRight(QPainter& p) {
    p.setPen(QPen(kOutline, 0.8));
    roundBox(p, QRectF(1, 12, 6, 13), 1, kCuff);
    roundBox(p, QRectF(6.5, 11, 12, 14), 3, kSkin);
    roundBox(p, QRectF(15, 11, 16, 4.2), 2, kSkin);
    roundBox(p, QRectF(15, 15.2, 7, 3.4), 1.6, kSkin);
    roundBox(p, QRectF(15, 18.6, 6.5, 3.4), 1.6, kSkin);
    roundBox(p, QRectF(14, 22, 6, 3.2), 1.5, kSkin);
    roundBox(p, QRectF(9, 7.5, 9, 4.5), 2.2, kSkin);
}

// A telephone-and-fax device: casing, handset, paper, display and keypad.
void paintUnit(QPainter& p) {
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(Qt::white);
    // The paper is drawn before the casing, so the casing covers the paper's lower end between y
    // 12 and 14.
    p.drawRect(QRectF(17, 3, 10, 11));
    // A thinner grey pen draws the paper's lines at y 6, 8 and 10, and the outline pen is set
    // again before the casing.
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.6));
    for (qreal y = 6; y < 12; y += 2) p.drawLine(QPointF(19, y), QPointF(25, y));
    p.setPen(QPen(kOutline, 0.8));
    roundBox(p, QRectF(2, 12, 28, 17), 2.5, kCasing);
    // An outer arch from x 3 to 15 and an inner arch back from 12 to 6 close into a band resting
    // on the casing's top edge at y 12.
    QPainterPath handset;
    handset.moveTo(3, 12);
    handset.cubicTo(3, 5, 15, 5, 15, 12);
    handset.lineTo(12, 12);
    handset.cubicTo(12, 9, 6, 9, 6, 12);
    handset.closeSubpath();
    p.setBrush(kDark);
    p.drawPath(handset);
    p.setBrush(QColor(0x60, 0xA0, 0x60));
    p.drawRect(QRectF(4.5, 16, 9, 4.5));
    p.setBrush(kDark);
    // Keys 2.4 wide on a 3.8 pitch: the last column starts at 17 + 2 × 3.8 = 24.6 and ends at 27,
    // inside the casing's right edge at 30.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(17 + col * 3.8, 16 + row * 3.8, 2.4, 2.4));
    p.drawRect(QRectF(4.5, 23, 9, 2));
}

// A desktop PC: system unit, monitor with its screen, stand and keyboard.
void paintPc(QPainter& p) {
    p.setPen(QPen(kOutline, 0.8));
    roundBox(p, QRectF(1.5, 6, 10, 24), 1, kCasing);
    p.setBrush(kDark);
    p.drawRect(QRectF(3.5, 9, 6, 1.5));
    p.drawRect(QRectF(3.5, 12.5, 6, 1.5));
    roundBox(p, QRectF(14, 1, 28, 21), 1.5, kCasing);
    p.setBrush(QColor(0x10, 0x30, 0x80));
    p.drawRect(QRectF(16.5, 3, 23, 16));
    p.setBrush(kCasing);
    p.drawRect(QRectF(25.5, 22, 5, 3));
    p.drawRect(QRectF(20, 25, 16, 2));
    roundBox(p, QRectF(14, 27.5, 30, 3.5), 0.8, kCasing);
}

// A 3.5-inch disc: body with a cut corner, metal shutter, label.
void paintDisc(QPainter& p) {
    p.setPen(QPen(kOutline, 0.8));
    QPolygonF body;
    body << QPointF(3, 3) << QPointF(27, 3) << QPointF(29, 5) << QPointF(29, 29) << QPointF(3, 29);
    p.setBrush(QColor(0x20, 0x30, 0x70));
    p.drawPolygon(body);
    p.setBrush(QColor(0xC8, 0xC8, 0xD0));
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(0x20, 0x30, 0x70));
    p.drawRect(QRectF(18, 5, 3, 6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 17, 18, 12));
}

// A thick arrow pointing right; the other directions are rotations of it.
void paintArrowRight(QPainter& p) {
    QPolygonF arrow;
    arrow << QPointF(3, 12) << QPointF(17, 12) << QPointF(17, 5) << QPointF(29, 16)
          << QPointF(17, 27) << QPointF(17, 20) << QPointF(3, 20);
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(kArrow);
    p.drawPolygon(arrow);
}

void paintDesign(QPainter& p, Artwork artwork) {
    switch (artwork) {
        case Artwork::HandRight:
            paintHandRight(p);
            break;
        case Artwork::HandLeft:
            // Translating by the box width and then flipping maps x to 32 - x, so the hand points
            // left inside the same box.
            p.translate(32, 0);
            p.scale(-1, 1);
            paintHandRight(p);
            break;
        case Artwork::Unit:
            paintUnit(p);
            break;
        case Artwork::Pc:
            paintPc(p);
            break;
        case Artwork::Disc:
            paintDisc(p);
            break;
        case Artwork::ArrowRight:
            paintArrowRight(p);
            break;
        case Artwork::ArrowDown:
            // A quarter turn carries x,y to -y,x, and the shift by 32 brings the shape back into
            // the box: the tip at 29,16 lands at 16,29, pointing down.
            p.translate(32, 0);
            p.rotate(90);
            paintArrowRight(p);
            break;
        case Artwork::ArrowLeft:
            // A half turn about the box centre maps x,y to 32-x,32-y, so the tip 29,16 goes to
            // 3,16.
            p.translate(32, 32);
            p.rotate(180);
            paintArrowRight(p);
            break;
    }
}

}  // namespace

void paintArtwork(QPainter& painter, Artwork artwork, const QRectF& target) {
    const QSizeF design = designSize(artwork);
    // One scale for both axes, the smaller ratio, so nothing is stretched: a 48 by 32 Pc in a 96
    // by 96 target scales by 2 to 96 by 64.
    const qreal scale =
        std::min(target.width() / design.width(), target.height() / design.height());
    // An empty target, or one with a negative side, draws nothing.
    if (scale <= 0) return;
    // save and restore keep the caller's transform, hints, pen and brush unchanged by the drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Centres the scaled box: in the example above the x offset is 48 - 48 = 0 and the y offset is
    // 48 - 32 = 16.
    painter.translate(target.center().x() - design.width() * scale / 2,
                      target.center().y() - design.height() * scale / 2);
    painter.scale(scale, scale);
    paintDesign(painter, artwork);
    painter.restore();
}

QPixmap artworkPixmap(Artwork artwork, QSize size, qreal devicePixelRatio) {
    // The pixmap holds size times the ratio in device pixels but is painted in logical units, so a
    // 32 by 32 request at ratio 2 is 64 by 64 pixels drawn with the same coordinates.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // Filled first, since a new pixmap's contents are undefined.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintArtwork(painter, artwork, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

}  // namespace quarvo::ui
