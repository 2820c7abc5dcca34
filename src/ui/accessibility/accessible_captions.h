#pragma once
// The accessible sides of the painted captions and buttons.
// - A CaptionLabel is static text: its caption, or the name it was given
//   (the status line is "Status", its text the value).
// - A CaptionButton is a push button whose caption is its value (the Redial,
//   Silent, Light and Prio cells show their value as the caption).

#include "ui/accessibility/accessible_text.h"

namespace quarvo::ui {

class CaptionButton;
class CaptionLabel;

class AccessibleCaptionLabel : public AccessibleText {
  public:
    explicit AccessibleCaptionLabel(CaptionLabel* label);

    QString shownText() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
};

class AccessibleCaptionButton : public AccessibleText {
  public:
    explicit AccessibleCaptionButton(CaptionButton* button);

    QString shownText() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

  private:
    CaptionButton* button() const;
};

}  // namespace quarvo::ui
