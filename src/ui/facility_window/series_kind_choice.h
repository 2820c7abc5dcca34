#pragma once
// What a series in the Facility window does to each unit: stores the palette
// (the default), or changes only the fields the installer picks and stores
// every other back as the unit holds it.

#include <QWidget>

class QRadioButton;

namespace quarvo::ui {

class SeriesKindChoice : public QWidget {
    Q_OBJECT

  public:
    explicit SeriesKindChoice(QWidget* parent);

    bool changesOnly() const;
    QRadioButton* storePalette() const { return storePalette_; }
    QRadioButton* changeFields() const { return changeFields_; }
    // Its parts in the order Tab reaches them.
    QList<QWidget*> tabOrder() const;

  signals:
    void chosen(bool changesOnly);

  private:
    QRadioButton* storePalette_;
    QRadioButton* changeFields_;
};

}  // namespace quarvo::ui
