#pragma once
// The typing and paste rules of the green text boxes, installed on the boxes
// found by name under a window.

#include <QObject>
#include <QTextEdit>
#include <map>

#include "core/platform/dialogs.h"
#include "ui/editing/key_rules.h"

class QWidget;

namespace quarvo::ui {

// Finds the green boxes of greenBoxRules() under `root` by objectName and
// puts each under its rule (an EntryCell's editor as soon as it is made):
// typed characters, input-method text and (for TextBox) pasted or dropped
// text. `dialogs` must outlive `root`.
void installKeyFilters(QWidget* root, Dialogs& dialogs);

class KeyFilter : public QObject {
    Q_OBJECT

  public:
    KeyFilter(Dialogs& dialogs, QObject* parent);
    void watch(QTextEdit* box, const BoxRule& rule);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool onKeyPress(QTextEdit& box, const BoxRule& rule, QKeyEvent& event);
    void onInputMethod(QTextEdit& box, const BoxRule& rule, QInputMethodEvent& event);

    Dialogs& dialogs_;
    std::map<const QObject*, BoxRule> rules_;
};

}  // namespace quarvo::ui
