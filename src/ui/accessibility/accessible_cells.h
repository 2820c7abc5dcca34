#pragma once
// The accessible sides of the painted text fields.
// - A DisplayCell (the yellow area, the banner) is a read-only text object.
// - An EntryCell (a green field) is an editable text object until its editor
//   exists; focusing or activating it through an assistive technology makes
//   the editor as a click would. From then on the editor (a text edit) is the
//   field's text object, and the cell only holds it, unnamed, so a screen
//   reader finds each field once.

#include "ui/accessibility/accessible_text.h"

namespace quarvo::ui {

class DisplayCell;
class EntryCell;

class AccessibleDisplayCell : public AccessibleText {
  public:
    explicit AccessibleDisplayCell(DisplayCell* cell);

    QString shownText() const override;
    QAccessible::State state() const override;
};

class AccessibleEntryCell : public AccessibleText {
  public:
    explicit AccessibleEntryCell(EntryCell* cell);

    QString shownText() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

  private:
    EntryCell* cell() const;
    // No editor yet, and enabled: coming to the cell through the interface
    // makes its editor.
    bool reachable() const;
};

}  // namespace quarvo::ui
