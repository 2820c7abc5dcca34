#include "ui/accessibility/accessible_captions.h"

#include "ui/widgets/caption_button.h"
#include "ui/widgets/caption_label.h"

namespace quarvo::ui {

AccessibleCaptionLabel::AccessibleCaptionLabel(CaptionLabel* label)
    : AccessibleText(label, QAccessible::StaticText) {}

QString AccessibleCaptionLabel::shownText() const {
    return static_cast<const CaptionLabel*>(widget())->text();
}

QString AccessibleCaptionLabel::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return shownText();
    return AccessibleText::text(t);
}

QAccessible::State AccessibleCaptionLabel::state() const {
    QAccessible::State state = AccessibleText::state();
    state.readOnly = true;
    return state;
}

AccessibleCaptionButton::AccessibleCaptionButton(CaptionButton* button)
    : AccessibleText(button, QAccessible::PushButton) {}

CaptionButton* AccessibleCaptionButton::button() const {
    return static_cast<CaptionButton*>(widget());
}

QString AccessibleCaptionButton::shownText() const {
    return button()->caption();
}

QString AccessibleCaptionButton::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return shownText();
    return AccessibleText::text(t);
}

QAccessible::State AccessibleCaptionButton::state() const {
    QAccessible::State state = AccessibleText::state();
    state.pressed = button()->isDown();
    state.readOnly = true;  // the caption changes by pressing, not by editing
    return state;
}

QStringList AccessibleCaptionButton::actionNames() const {
    QStringList names = AccessibleText::actionNames();
    if (button()->isEnabled()) names.prepend(pressAction());
    return names;
}

void AccessibleCaptionButton::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        // As Qt's own buttons: the click comes after the request has returned,
        // so an operation that opens a box (a nested event loop) does not keep
        // the assistive technology waiting for the answer to its call.
        if (button()->isEnabled()) button()->animateClick();
        return;
    }
    AccessibleText::doAction(actionName);
}

}  // namespace quarvo::ui
