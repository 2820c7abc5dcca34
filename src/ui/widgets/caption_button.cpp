/*
 * Paints a push button by hand: the background colour set from outside, a 3-D edge that flips
 * while pressed, the caption through drawDesignText, and the style's focus frame; setCaption
 * announces each change and repaints.
 */
#include "ui/widgets/caption_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "ui/widgets/design_text.h"
#include "ui/widgets/text_announcement.h"

namespace quarvo::ui {

CaptionButton::CaptionButton(QWidget* parent) : QPushButton(parent) {
    // Not auto-default, so gaining focus never makes it the default button; Enter is handled in
    // keyPressEvent instead.
    setAutoDefault(false);
}

void CaptionButton::setCaption(const QString& caption) {
    const QString before = caption_;
    caption_ = caption;
    announceTextChange(this, before, caption_);
    update();
    emit captionChanged();
}

void CaptionButton::setBackground(const QColor& colour) {
    background_ = colour;
    update();
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button as Space does; Qt's buttons take it
    // only as the default button, which these are not.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Masking out KeypadModifier lets the keypad Enter count, while Shift or Ctrl with Enter goes
    // on to QPushButton; an auto-repeated Enter is swallowed, so holding the key clicks once.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat()) click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Shrunk by one pixel so the edge lines fall on the last row and column inside the widget.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), background_);

    // A raised 3-D edge, sunken while pressed.
    const bool sunken = isDown();
    const QColor light = sunken ? QColor(0x40, 0x40, 0x40) : QColor(0xFF, 0xFF, 0xFF);
    const QColor dark = sunken ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x40, 0x40, 0x40);
    painter.setPen(light);
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());

    const QColor textColour = isEnabled() ? QColor(Qt::black) : QColor(0x60, 0x60, 0x60);
    painter.setPen(textColour);
    const int margin = scaledMargin(*this, 2);
    QRect textArea = rect().adjusted(margin, margin, -margin, -margin);
    // Moving the text one pixel down and right while pressed completes the sunken look.
    if (sunken) textArea.translate(1, 1);
    drawDesignText(painter, *this, textArea, Qt::AlignCenter | Qt::TextWordWrap, caption_);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace quarvo::ui
