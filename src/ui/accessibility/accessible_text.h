#pragma once
// The accessible side of a painted widget that shows a text: a screen reader
// reads the text through the text interface, and UI Automation through the
// value. Made by Qt only when an assistive technology asks (see
// accessible_widgets.h), so the window's start-up pays nothing for it.

#include <QAccessibleWidget>

namespace quarvo::ui {

class AccessibleText : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    AccessibleText(QWidget* widget, QAccessible::Role role);

    // What the widget shows now, line breaks as "\n".
    virtual QString shownText() const = 0;

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface: the whole text, nothing selectable; the
    // cursor stands at the start.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

}  // namespace quarvo::ui
