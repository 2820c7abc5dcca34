#pragma once
// A label that shows a value under a name of its own (the port window's
// "COM1 state": "present"): a screen reader reads the name, and the text as
// its value, told when it changes. Plain text, never markup.

#include <QLabel>

namespace quarvo::ui {

class ValueLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ValueLabel(QWidget* parent = nullptr);

    void setValue(const QString& text);
};

}  // namespace quarvo::ui
