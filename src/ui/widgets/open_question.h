#pragma once
// Boxes of the program's own shown without a nested event loop. A READ or
// STORE polls the line from inside the event loop, so a box run with exec()
// there would hold the transfer until it is answered; these are opened and
// answered later, and the transfer goes on under them.

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace quarvo::ui {

// Asks Yes or No over `parent`, modal to it; `onYes` runs when Yes is
// chosen. No is the default and what Esc answers. Deletes itself once
// answered.
QMessageBox* askWithoutWaiting(QWidget* parent, const QString& title, const QString& text,
                               std::function<void()> onYes);

// Says `text` with an OK button, the same way.
QMessageBox* tellWithoutWaiting(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text);

}  // namespace quarvo::ui
