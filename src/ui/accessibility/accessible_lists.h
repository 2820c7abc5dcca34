#pragma once
// The accessible sides of the named widgets that show a value.
// - A DropDown is a combo box named as it was named, its value the current
//   entry, its one child the list it opens.
// - A ValueLabel is static text named as it was named, its text the value.

#include "ui/accessibility/accessible_text.h"

namespace quarvo::ui {

class DropDown;
class ValueLabel;

class AccessibleDropDown : public QAccessibleWidget {
  public:
    explicit AccessibleDropDown(DropDown* list);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

  private:
    DropDown* list() const;
};

class AccessibleValueLabel : public AccessibleText {
  public:
    explicit AccessibleValueLabel(ValueLabel* label);

    QString shownText() const override;
    QAccessible::State state() const override;
};

}  // namespace quarvo::ui
