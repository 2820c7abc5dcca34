/*
 * Paints plain text through drawDesignText in the palette's WindowText colour, taking the Disabled
 * group when the widget is disabled; every setter repaints, and setText also announces the old and
 * new text.
 */
#include "ui/widgets/caption_label.h"

#include <QPainter>

#include "ui/widgets/design_text.h"
#include "ui/widgets/text_announcement.h"

namespace quarvo::ui {

CaptionLabel::CaptionLabel(QWidget* parent) : QWidget(parent) {}

void CaptionLabel::setText(const QString& text) {
    const QString before = text_;
    text_ = text;
    announceTextChange(this, before, text_);
    update();
}

void CaptionLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void CaptionLabel::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    update();
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // Wrapping joins the alignment flags only when it was turned on with setWordWrap.
    const int flags = static_cast<int>(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0);
    drawDesignText(painter, *this, rect(), flags, text_);
}

}  // namespace quarvo::ui
