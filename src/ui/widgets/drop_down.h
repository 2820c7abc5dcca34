#pragma once
// A choice-only drop-down list. Its accessible name is the one it is given
// on every system: Qt's own reads a drop-down's current entry as its name on
// Linux and leaves the label to a QLabel next to it, which the window's
// painted captions are not.

#include <QComboBox>

namespace quarvo::ui {

class DropDown : public QComboBox {
    Q_OBJECT

  public:
    using QComboBox::QComboBox;
};

}  // namespace quarvo::ui
