/*
 * Lists the backups of a history folder, newest first, with one row per HistoryEntry. Each row
 * stores its index into entries_ so chosen() can map it back. reload and setFilter hide rows that
 * match neither by name nor by a phone number held inside the backup. Phone numbers are read
 * lazily from each file, at most once per reload, and shown in the last column and the spoken row.
 * Both methods pick a visible current row and then emit chosenChanged exactly once.
 */
#include "ui/history_window/backup_list.h"

#include <QHeaderView>

namespace quarvo::ui {

namespace {

// kColumnCount is both the column count and the bound of the loops that set every cell's spoken
// text.
enum Column { kTime, kRoom, kSerial, kKind, kPhoneField, kColumnCount };

QString shown(const std::string& text) {
    return QString::fromStdString(text);  // names and field labels hold only safe ASCII
}

}  // namespace

BackupList::BackupList(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(kColumnCount);
    setHeaderLabels({QStringLiteral("Date and time"), QStringLiteral("Room"),
                     QStringLiteral("Serial number"), QStringLiteral("Kind"),
                     QStringLiteral("Calls the number in")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSortingEnabled(false);  // the listing's order: newest first
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(true);
    // The signal carries no row. Listeners ask chosen(), which ignores hidden rows.
    connect(this, &QTreeWidget::currentItemChanged, this, &BackupList::chosenChanged);
}

QString BackupList::spokenRow(const HistoryEntry& entry) {
    return QStringLiteral("%1, room %2, serial number %3, %4")
        .arg(shown(shownBackupTime(entry)), shown(entry.name.room), shown(entry.name.serial),
             shown(std::string(backupKindWord(entry.name.kind))));
}

void BackupList::reload(const std::filesystem::path& folder) {
    // The chosen entry is kept so the same file is chosen again after the listing changes.
    const std::optional<HistoryEntry> before = chosen();
    entries_ = listHistory(folder);
    // The caches are rebuilt to match the new entries; nothing is read from the files yet.
    phoneNumbers_.assign(entries_.size(), std::nullopt);
    phoneNumbersRead_.assign(entries_.size(), false);
    {
        const QSignalBlocker quiet(this);  // one chosenChanged at the end
        clear();
        QTreeWidgetItem* again = nullptr;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            // The item joins the tree through its parent. The returned pointer matters only for
            // choosing the previous file again.
            auto* item = rowOf(entries_[i], int(i));
            if (before && before->file == entries_[i].file) again = item;
        }
        // The filter is applied before choosing, so a previous file now hidden is not chosen
        // again.
        applyFilter();
        if (again != nullptr && !again->isHidden()) {
            setCurrentItem(again);
        } else {
            chooseFirstShown();
        }
    }
    // Emitted even when the same file stays chosen, since the entries behind it were reloaded.
    emit chosenChanged();
}

QTreeWidgetItem* BackupList::rowOf(const HistoryEntry& entry, int index) {
    auto* item = new QTreeWidgetItem(this);
    item->setText(kTime, shown(shownBackupTime(entry)));
    item->setText(kRoom, shown(entry.name.room));
    item->setText(kSerial, shown(entry.name.serial));
    item->setText(kKind, shown(std::string(backupKindWord(entry.name.kind))));
    // The index into entries_ is stored on the time column, where chosen() looks for it.
    item->setData(kTime, Qt::UserRole, index);
    // Whichever cell has the focus, the reader says the whole row.
    for (int column = 0; column < kColumnCount; ++column)
        item->setData(column, Qt::AccessibleTextRole, spokenRow(entry));
    return item;
}

void BackupList::setFilter(const QString& text) {
    filter_ = text.toStdString();
    applyFilter();
    QTreeWidgetItem* current = currentItem();
    // A current row hidden by the new filter gives way to the first shown row.
    if (current == nullptr || current->isHidden()) chooseFirstShown();
    emit chosenChanged();
}

void BackupList::applyFilter() {
    // Only a phone-like filter opens the backups, so other filters cost no file reads.
    const bool phone = looksLikePhoneNumber(filter_);
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        // Rows are added in entries_ order and never sorted, so the row number is the entry index.
        const std::size_t index = std::size_t(row);
        const std::vector<std::string> fields =
            phone ? phoneFieldsHoldingFilter(index) : std::vector<std::string>{};
        markPhoneFields(item, index, fields);
        // A row stays visible when its name matches or when any phone field holds the filter.
        item->setHidden(!backupMatches(entries_[index], filter_) && fields.empty());
    }
}

std::vector<std::string> BackupList::phoneFieldsHoldingFilter(std::size_t row) {
    // The read flag tells an unread file from an unreadable one, whose cached value is nullopt.
    if (!phoneNumbersRead_[row]) {
        phoneNumbers_[row] = phoneNumbersInBackup(entries_[row].file);
        phoneNumbersRead_[row] = true;
    }
    if (!phoneNumbers_[row]) return {};  // unreadable: found by its name only
    return fieldsHolding(*phoneNumbers_[row], filter_);
}

void BackupList::markPhoneFields(QTreeWidgetItem* item, std::size_t row,
                                 const std::vector<std::string>& fields) {
    QString joined;
    for (const std::string& field : fields) {
        if (!joined.isEmpty()) joined += QStringLiteral(", ");
        joined += shown(field);
    }
    // With no fields the column is emptied, so hits from an earlier filter do not linger.
    item->setText(kPhoneField, joined);
    QString spoken = spokenRow(entries_[row]);
    if (!joined.isEmpty()) spoken += QStringLiteral(", calls the number in ") + joined;
    for (int column = 0; column < kColumnCount; ++column)
        item->setData(column, Qt::AccessibleTextRole, spoken);
}

void BackupList::chooseFirstShown() {
    // Signals are blocked here; each caller emits chosenChanged itself.
    const QSignalBlocker quiet(this);
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isHidden()) continue;
        setCurrentItem(topLevelItem(row));
        return;
    }
    // With every row hidden, nothing is current, and chosen() gives nullopt.
    setCurrentItem(nullptr);
}

std::optional<HistoryEntry> BackupList::chosen() const {
    const QTreeWidgetItem* item = currentItem();
    if (item == nullptr || item->isHidden()) return std::nullopt;
    const int index = item->data(kTime, Qt::UserRole).toInt();
    // A stored index outside entries_ gives no entry rather than a wrong one.
    if (index < 0 || std::size_t(index) >= entries_.size()) return std::nullopt;
    return entries_[std::size_t(index)];
}

int BackupList::shownCount() const {
    int count = 0;
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (!topLevelItem(row)->isHidden()) ++count;
    return count;
}

}  // namespace quarvo::ui
