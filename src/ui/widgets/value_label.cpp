/*
 * Keeps the label plain text; setValue sets the new text, then passes the old and new text to
 * announceTextChange.
 */
#include "ui/widgets/value_label.h"

#include "ui/widgets/text_announcement.h"

namespace quarvo::ui {

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void ValueLabel::setValue(const QString& text) {
    const QString before = this->text();
    setText(text);
    announceTextChange(this, before, text);
}

}  // namespace quarvo::ui
