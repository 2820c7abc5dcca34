#include "ui/accessibility/accessible_cells.h"

#include "ui/widgets/entry_cell.h"
#include "ui/widgets/text_box.h"

namespace quarvo::ui {

AccessibleDisplayCell::AccessibleDisplayCell(DisplayCell* cell)
    : AccessibleText(cell, QAccessible::EditableText) {}

QString AccessibleDisplayCell::shownText() const {
    return static_cast<const DisplayCell*>(widget())->text();
}

QAccessible::State AccessibleDisplayCell::state() const {
    QAccessible::State state = AccessibleText::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
}

AccessibleEntryCell::AccessibleEntryCell(EntryCell* cell)
    : AccessibleText(cell, QAccessible::EditableText) {}

EntryCell* AccessibleEntryCell::cell() const {
    return static_cast<EntryCell*>(widget());
}

bool AccessibleEntryCell::reachable() const {
    return !cell()->hasEditor() && cell()->isEnabled();
}

// Once the editor is made it is the field's text object.
void* AccessibleEntryCell::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface && cell()->hasEditor()) return nullptr;
    return AccessibleText::interface_cast(type);
}

QString AccessibleEntryCell::shownText() const {
    return cell()->text();
}

QString AccessibleEntryCell::text(QAccessible::Text t) const {
    if (cell()->hasEditor()) return {};  // the editor speaks for the field
    return AccessibleText::text(t);
}

QAccessible::Role AccessibleEntryCell::role() const {
    return cell()->hasEditor() ? QAccessible::Client : QAccessible::EditableText;
}

QAccessible::State AccessibleEntryCell::state() const {
    QAccessible::State state = AccessibleText::state();
    if (cell()->hasEditor()) return state;
    state.multiLine = true;
    state.editable = cell()->isEnabled();
    state.readOnly = !cell()->isEnabled();
    // Coming to the cell makes its editor, which then holds the focus.
    state.focusable = cell()->isEnabled();
    return state;
}

QStringList AccessibleEntryCell::actionNames() const {
    if (!reachable()) return {};
    return {setFocusAction(), pressAction()};
}

void AccessibleEntryCell::doAction(const QString& actionName) {
    if (!reachable()) return;
    if (actionName != setFocusAction() && actionName != pressAction()) return;
    // As a click: the editor is made with the field's text and takes the
    // focus; nothing is typed, so the held value stays as it is.
    cell()->editor()->setFocus(Qt::OtherFocusReason);
}

}  // namespace quarvo::ui
