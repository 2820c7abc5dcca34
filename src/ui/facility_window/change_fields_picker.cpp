/*
 * A widget that shows every changeable field as a tickable tree item under a heading item for its
 * group, with one value editor under the list that follows the current item. fields_ pairs each
 * item with its table entry. The items' columns hold the value and the refusal text, so the tree
 * itself holds the picked state. A typed or picked value writes the value column and ticks the
 * item; a palette file fills only ticked items. Every change of an item makes the tree's
 * itemChanged judge it and emit changed(). chosen() checks each ticked item again to split the
 * changes it returns from the refusals.
 */
#include "ui/facility_window/change_fields_picker.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/params/slot_table.h"
#include "files/common/utf8_path.h"
#include "files/palette/palette_file_parameters.h"
#include "ui/history_window/palette_file_chooser.h"
#include "ui/text/qstring_windows1252.h"
#include "ui/widgets/text_announcement.h"

namespace quarvo::ui {

namespace {

// Column indices of the tree; kField also carries each item's check state.
enum Column { kField, kValue, kRefused };

QLabel* plainLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);  // values come from files and the installer
    label->setWordWrap(true);
    return label;
}

// The value is the value column's text converted by QString::toStdString, so it is UTF-8; the
// fourth member is left value-initialised.
series::FieldChange changeOf(const ChangeableField& field, const QTreeWidgetItem& item) {
    return {field.name, field.slot, item.text(kValue).toStdString(), {}};
}

}  // namespace

ChangeFieldsPicker::ChangeFieldsPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FacilityChangeFields"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("TreeFacilityChangeFields"));
    list_->setAccessibleName(QStringLiteral("Fields to change"));
    list_->setAccessibleDescription(
        QStringLiteral("Space ticks a field; its new value is given below the list."));
    list_->setHeaderLabels(
        {QStringLiteral("Field"), QStringLiteral("New value"), QStringLiteral("Refused because")});
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformRowHeights(true);
    list_->setMinimumHeight(list_->fontMetrics().lineSpacing() * 12);
    for (const ChangeableGroup& group : changeableGroups()) {
        auto* heading = new QTreeWidgetItem(list_, {QString::fromStdString(group.caption)});
        // Heading items are only enabled: they cannot be selected or ticked, and fieldOf gives
        // null for them.
        heading->setFlags(Qt::ItemIsEnabled);
        for (const ChangeableField& field : group.fields) {
            auto* item = new QTreeWidgetItem(heading, {QString::fromStdString(field.shortName)});
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(kField, Qt::Unchecked);
            // A screen reader hears the full name, such as the one a change series takes, while
            // the list shows the short name.
            item->setData(kField, Qt::AccessibleTextRole, QString::fromStdString(field.name));
            // The pointer refers to the static table from changeableGroups(), which outlives this
            // widget.
            fields_.emplace_back(item, &field);
        }
    }
    list_->expandAll();
    list_->header()->setSectionResizeMode(kField, QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);

    valueLabel_ = new QLabel(this);
    valueText_ = new QLineEdit(this);
    valueText_->setObjectName(QStringLiteral("TxtFacilityChangeValue"));
    valueEntry_ = new QComboBox(this);
    valueEntry_->setObjectName(QStringLiteral("ComboFacilityChangeValue"));
    // The combo box is shown instead of the line edit only while a date field is current;
    // showCurrent switches between them.
    valueEntry_->hide();
    refusal_ = plainLabel(this, "LabelFacilityChangeRefusal");
    fill_ = new QPushButton(QStringLiteral("Fill ticked fields fro&m a palette file…"), this);
    fill_->setObjectName(QStringLiteral("CmdFacilityFillFromPalette"));
    // Without this, the button could become the default button that Enter presses when it has
    // focus inside a dialog.
    fill_->setAutoDefault(false);
    fillNote_ = plainLabel(this, "LabelFacilityFillNote");
    auto* listLabel = new QLabel(QStringLiteral("Fields to chan&ge (Space ticks one):"), this);
    listLabel->setBuddy(list_);

    auto* value = new QHBoxLayout;
    value->addWidget(valueLabel_);
    value->addWidget(valueText_, 1);
    value->addWidget(valueEntry_, 1);
    value->addWidget(refusal_, 1);
    auto* fill = new QHBoxLayout;
    fill->addWidget(fill_);
    fill->addWidget(fillNote_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(listLabel);
    layout->addWidget(list_, 1);
    layout->addLayout(value);
    layout->addLayout(fill);

    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { showCurrent(); });
    // itemChanged fires for every data change of an item, including judge's own writes to the
    // refusal column. judging_ makes those writes return early instead of judging the item again.
    connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (judging_) return;
        judge(item);
        if (item == list_->currentItem()) showRefusal(item->text(kRefused));
        emit changed();
    });
    // textEdited fires only on the user's edits, so showCurrent's setText does not write the value
    // back or tick the field.
    connect(valueText_, &QLineEdit::textEdited, this,
            [this](const QString& typed) { takeValue(typed); });
    // activated fires only on the user's choice, not on showCurrent's setCurrentIndex.
    connect(valueEntry_, &QComboBox::activated, this,
            [this](int index) { takeValue(valueEntry_->itemText(index)); });
    connect(fill_, &QPushButton::clicked, this, [this] { chooseFillPalette(); });
    // fields_ holds at least the Menu, Activities, Cancel and facility fields, so front() exists.
    // Making the first field current runs showCurrent through currentItemChanged.
    list_->setCurrentItem(fields_.front().first);
}

QList<QWidget*> ChangeFieldsPicker::tabOrder() const {
    return {list_, valueText_, valueEntry_, fill_};
}

// A linear search over the pairs; a heading, a null item or an unknown item gives null.
const ChangeableField* ChangeFieldsPicker::fieldOf(const QTreeWidgetItem* item) const {
    for (const auto& [shown, field] : fields_)
        if (shown == item) return field;
    return nullptr;
}

// Looks the item up by full name, as a change series names the field; null when no field has that
// name.
QTreeWidgetItem* ChangeFieldsPicker::item(const std::string& name) const {
    for (const auto& [shown, field] : fields_)
        if (field->name == name) return shown;
    return nullptr;
}

// With a heading current (field null), the line edit stays visible but disabled and the label asks
// for a field. The label's buddy follows the visible editor, so its &v shortcut reaches the right
// one. The combo box is refilled with entries 1 to lastIndex each time. findText gives -1 for a
// value that is not an entry, which leaves the combo box with no current entry.
void ChangeFieldsPicker::showCurrent() {
    QTreeWidgetItem* current = list_->currentItem();
    const ChangeableField* field = fieldOf(current);
    const bool date = field != nullptr && field->dateList;
    valueText_->setVisible(!date);
    valueEntry_->setVisible(date);
    valueText_->setEnabled(field != nullptr);
    valueEntry_->setEnabled(date);
    valueLabel_->setBuddy(date ? static_cast<QWidget*>(valueEntry_) : valueText_);
    const QString name = field ? QString::fromStdString(field->name) : QString();
    valueLabel_->setText(field ? "New &value of " + name + ":"
                               : QStringLiteral("New &value (choose a field):"));
    valueText_->setAccessibleName("New value of " + name);
    valueEntry_->setAccessibleName("New value of " + name);
    const QString value = field ? current->text(kValue) : QString();
    if (date) {
        valueEntry_->clear();
        for (int index = 1; index <= date_lists::lastIndex(*field->dateList); ++index)
            valueEntry_->addItem(
                QString::fromStdString(date_lists::entryAt(*field->dateList, index)));
        valueEntry_->setCurrentIndex(valueEntry_->findText(value));
    } else {
        valueText_->setText(value);
    }
    showRefusal(field ? current->text(kRefused) : QString());
}

// The refusal becomes both editors' accessible description. announceTextChange gets the old and
// the new text, so that a screen reader hears the change.
void ChangeFieldsPicker::showRefusal(const QString& why) {
    const QString before = refusal_->text();
    refusal_->setText(why);
    // Heard with the value field, and as it changes while typing.
    valueText_->setAccessibleDescription(why);
    valueEntry_->setAccessibleDescription(why);
    announceTextChange(refusal_, before, why);
}

// Does nothing while a heading is current. Setting the text makes itemChanged judge the item. When
// the item is not ticked yet, that first judgement gives no refusal; ticking it then judges it
// again against its rule, so the refusal shown matches the ticked value.
void ChangeFieldsPicker::takeValue(const QString& value) {
    QTreeWidgetItem* current = list_->currentItem();
    if (fieldOf(current) == nullptr) return;
    current->setText(kValue, value);
    // A value given is a field to change.
    if (current->checkState(kField) != Qt::Checked) current->setCheckState(kField, Qt::Checked);
}

// An unticked field never has a refusal; a ticked one is checked by series::refusalOfChange. The
// text goes into the refusal column and the tooltip with judging_ set, so the itemChanged signals
// these writes send are ignored.
void ChangeFieldsPicker::judge(QTreeWidgetItem* item) {
    const ChangeableField* field = fieldOf(item);
    if (field == nullptr) return;
    QString why;
    if (item->checkState(kField) == Qt::Checked) {
        series::FieldChange change = changeOf(*field, *item);
        why = QString::fromStdString(series::refusalOfChange(change));
    }
    judging_ = true;
    item->setText(kRefused, why);
    item->setToolTip(kRefused, why);
    judging_ = false;
}

// Each ticked item is judged again here rather than read from its refusal column. Both lists
// follow the order of fields_, that is, the groups' order. A refusal reads, for example, `The
// facility name cannot take "x": ` followed by the reason.
ChangeFieldsPicker::Chosen ChangeFieldsPicker::chosen() const {
    Chosen chosen;
    for (const auto& [item, field] : fields_) {
        if (item->checkState(kField) != Qt::Checked) continue;
        series::FieldChange change = changeOf(*field, *item);
        if (const std::string why = series::refusalOfChange(change); !why.empty())
            chosen.refusals.push_back("The " + field->name + " cannot take \"" + change.typed +
                                      "\": " + why);
        else
            chosen.changes.push_back(std::move(change));
    }
    return chosen;
}

// The item is made current first because takeValue writes to the current item. showCurrent then
// runs again because takeValue leaves the editors alone, and currentItemChanged does not fire when
// the item was current already.
bool ChangeFieldsPicker::choose(const std::string& name, const QString& value) {
    QTreeWidgetItem* chosen = item(name);
    if (chosen == nullptr) return false;
    list_->setCurrentItem(chosen);
    takeValue(value);
    showCurrent();
    return true;
}

// When the file cannot be read, the problem is set before the loop, which then skips every item,
// so nothing is filled. The facility name entry takes the palette's facility name; every other
// field takes the parameter of its slot's green control. That value is trimmed, or turned into a
// date entry, by typedValueOf and then decoded from Windows-1252. Each setText is judged through
// itemChanged. With 3 ticked fields the note reads "Values of 3 ticked field(s) from" and then the
// file name. With none ticked, the note and the result say to tick fields first.
std::string ChangeFieldsPicker::fillFromPalette(const std::filesystem::path& file) {
    const PaletteFileParameters palette = readPaletteFileParameters(file);
    const std::string fileName = utf8FromPath(file);
    std::string problem;
    if (!palette.read.ok())
        problem = "The palette file " + fileName + " " + palette.read.reason() + ".";
    UnitParameters values = palette.parameters;
    int filled = 0;
    for (const auto& [item, field] : fields_) {
        if (!problem.empty() || item->checkState(kField) != Qt::Checked) continue;
        const std::string& held =
            field->slot == series::kWholeFacilityName
                ? values.facilityName
                : *parameterOfGreen(values,
                                    kSlotTable[static_cast<std::size_t>(field->slot - 1)].green);
        item->setText(kValue, fromWindows1252(typedValueOf(*field, held)));
        ++filled;
    }
    if (problem.empty() && filled == 0)
        problem =
            "Tick the fields first: the palette file gives only the ticked ones their values.";
    showCurrent();
    setNote(QString::fromStdString(problem.empty() ? "Values of " + std::to_string(filled) +
                                                         " ticked field(s) from " + fileName
                                                   : problem));
    return problem;
}

void ChangeFieldsPicker::chooseFillPalette() {
    const std::filesystem::path file = choosePaletteFile(this);
    // An empty path from the chooser leaves the fields and the note as they are.
    if (!file.empty()) fillFromPalette(file);
}

// The note is also the label's accessible name and is announced as a change, as the refusal is.
void ChangeFieldsPicker::setNote(const QString& text) {
    const QString before = fillNote_->text();
    fillNote_->setText(text);
    fillNote_->setAccessibleName(text);
    announceTextChange(fillNote_, before, text);
}

}  // namespace quarvo::ui
