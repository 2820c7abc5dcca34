#pragma once
// The fields a change series changes, picked in the Facility window: a list
// grouped as the green area is, each field ticked with its new value typed
// (a date chosen from its drop-down's entries) or taken from a palette file.
// Every value is judged by the green area's own rules as it is given; a
// refused one is shown beside its field, and the plan names it.

#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "series/field_changes.h"
#include "ui/facility_window/change_field_groups.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quarvo::ui {

class ChangeFieldsPicker : public QWidget {
    Q_OBJECT

  public:
    explicit ChangeFieldsPicker(QWidget* parent);

    struct Chosen {
        std::vector<series::FieldChange> changes;  // the ticked fields their rules take, in order
        std::vector<std::string> refusals;  // `The X cannot take "v": rule: ...`, one per field
    };
    Chosen chosen() const;

    // Ticks the field `name` with `value` as if typed; false for no such field.
    bool choose(const std::string& name, const QString& value);
    // The palette file's values into the ticked fields; empty when done,
    // else why the file gave none.
    std::string fillFromPalette(const std::filesystem::path& file);

    QTreeWidget* list() const { return list_; }
    QTreeWidgetItem* item(const std::string& name) const;
    QLineEdit* valueText() const { return valueText_; }
    QComboBox* valueEntry() const { return valueEntry_; }
    QLabel* refusal() const { return refusal_; }
    QPushButton* fillButton() const { return fill_; }
    QLabel* fillNote() const { return fillNote_; }
    // Its parts in the order Tab reaches them.
    QList<QWidget*> tabOrder() const;

  signals:
    void changed();

  private:
    const ChangeableField* fieldOf(const QTreeWidgetItem* item) const;
    void showCurrent();
    void takeValue(const QString& value);
    void judge(QTreeWidgetItem* item);
    void showRefusal(const QString& why);
    void chooseFillPalette();
    void setNote(const QString& text);

    std::vector<std::pair<QTreeWidgetItem*, const ChangeableField*>> fields_;
    bool judging_ = false;
    QTreeWidget* list_;
    QLabel* valueLabel_;
    QLineEdit* valueText_;
    QComboBox* valueEntry_;
    QLabel* refusal_;
    QPushButton* fill_;
    QLabel* fillNote_;
};

}  // namespace quarvo::ui
