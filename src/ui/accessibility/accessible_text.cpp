/*
 * Implements the text side shared by the painted widgets' accessible interfaces. Every query goes
 * through the subclass's shownText(), so offsets, counts and slices follow what the widget shows
 * at the moment of the call. Selection is always empty and no layout is kept, so positions are
 * answered per field rather than per character.
 */
#include "ui/accessibility/accessible_text.h"

#include <QWidget>

#include "ui/text/tooltip_text.h"

namespace quarvo::ui {

AccessibleText::AccessibleText(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QString AccessibleText::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return shownText();
    // Qt would give the tooltip as it is, markup and all (a difference mark's).
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return toolTipAsPlainText(widget()->toolTip());
    return QAccessibleWidget::text(t);
}

void* AccessibleText::interface_cast(QAccessible::InterfaceType type) {
    // Offers the text interface for every widget of this kind; a subclass declines it by
    // overriding this.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleText::text(int startOffset, int endOffset) const {
    const QString shown = shownText();
    const int start = qBound(0, startOffset, int(shown.size()));
    // A negative end means to the end, and offsets are clamped: on "abc", (1, 10) gives "bc" and
    // (2, -1) gives "c".
    const int end = endOffset < 0 ? int(shown.size()) : qBound(start, endOffset, int(shown.size()));
    return shown.mid(start, end - start);
}

int AccessibleText::characterCount() const {
    return int(shownText().size());
}

// The text is laid out only when painted; a magnifier is shown the field.
QRect AccessibleText::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount()) return {};
    return rect();
}

int AccessibleText::offsetAtPoint(const QPoint& point) const {
    // Any point inside the field maps to offset 0; an empty text has no offset.
    return rect().contains(point) && characterCount() > 0 ? 0 : -1;
}

QString AccessibleText::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace quarvo::ui
