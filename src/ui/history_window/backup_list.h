#pragma once
// The backups as a list an installer reads at a glance and a screen reader
// reads row by row: date and time, room, serial number, "read" or "stored",
// newest first, as files/history lists them. A filter hides the backups of
// other rooms and units; a phone number typed into it also finds the backups
// that hold it in a phone field, and the row says in which.

#include <QTreeWidget>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/history/history_list.h"
#include "files/history/unit_phone_search.h"

namespace quarvo::ui {

class BackupList : public QTreeWidget {
    Q_OBJECT

  public:
    explicit BackupList(QWidget* parent = nullptr);

    // Lists the backups in `folder` anew; the chosen backup stays chosen
    // while it is still there, else the newest shown one is.
    void reload(const std::filesystem::path& folder);

    // Shows only the backups of a room or serial number holding `text`, and,
    // when `text` is a phone number, those holding it in a phone field.
    void setFilter(const QString& text);

    // The chosen backup, if a shown row is chosen.
    std::optional<HistoryEntry> chosen() const;

    int listedCount() const { return int(entries_.size()); }
    int shownCount() const;

    // "2026-03-15 10:42:33, room 0214, serial number QV-1, read": what a
    // screen reader says for the row.
    static QString spokenRow(const HistoryEntry& entry);

  signals:
    void chosenChanged();

  private:
    QTreeWidgetItem* rowOf(const HistoryEntry& entry, int index);
    void applyFilter();
    void chooseFirstShown();
    // The phone fields of row `row` holding the filter, read from its backup
    // once per listing.
    std::vector<std::string> phoneFieldsHoldingFilter(std::size_t row);
    void markPhoneFields(QTreeWidgetItem* item, std::size_t row,
                         const std::vector<std::string>& fields);

    std::vector<HistoryEntry> entries_;
    std::vector<std::optional<std::vector<PhoneFieldNumber>>> phoneNumbers_;  // by row, when read
    std::vector<bool> phoneNumbersRead_;
    std::string filter_;
};

}  // namespace quarvo::ui
