/*
 * Gives DropDown and ValueLabel their accessible interfaces. The drop-down reports its current
 * entry as its value and as its fallback name, and its open state from whether the popup view is
 * visible. It exposes that view as its only child. The value label reuses AccessibleText with a
 * read-only state.
 */
#include "ui/accessibility/accessible_lists.h"

#include <QAbstractItemView>

#include "ui/widgets/drop_down.h"
#include "ui/widgets/value_label.h"

namespace quarvo::ui {

AccessibleDropDown::AccessibleDropDown(DropDown* list)
    : QAccessibleWidget(list, QAccessible::ComboBox) {}

DropDown* AccessibleDropDown::list() const {
    return static_cast<DropDown*>(widget());
}

QString AccessibleDropDown::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return list()->currentText();
    // An unnamed drop-down is announced by its current entry.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return list()->currentText();
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleDropDown::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // The popup view's visibility stands for open, and expanded and collapsed are always set as
    // opposites.
    const bool open = list()->view()->isVisible();
    state.expandable = true;
    state.expanded = open;
    state.collapsed = !open;
    state.hasPopup = true;
    return state;
}

QAccessibleInterface* AccessibleDropDown::child(int index) const {
    // Only index 0 exists, matching childCount() of 1.
    if (index != 0) return nullptr;
    return QAccessible::queryAccessibleInterface(list()->view());
}

int AccessibleDropDown::indexOfChild(const QAccessibleInterface* child) const {
    // Gives -1 for null and for any interface not built on the drop-down's own view.
    return child != nullptr && child->object() == list()->view() ? 0 : -1;
}

QStringList AccessibleDropDown::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleDropDown::doAction(const QString& actionName) {
    // Both actions toggle: they close an open list and open a closed one.
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

AccessibleValueLabel::AccessibleValueLabel(ValueLabel* label)
    : AccessibleText(label, QAccessible::StaticText) {}

QString AccessibleValueLabel::shownText() const {
    return static_cast<const ValueLabel*>(widget())->text();
}

QAccessible::State AccessibleValueLabel::state() const {
    QAccessible::State state = AccessibleText::state();
    state.readOnly = true;
    return state;
}

}  // namespace quarvo::ui
