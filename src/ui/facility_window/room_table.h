#pragma once
// The rooms of a series, one row each: room, serial number read, status (with
// the reason of a failure) and the time it was reached. A screen reader reads
// every cell; the table is read-only and moved through with the arrow keys.

#include <QTableWidget>

#include "files/series/room_list_file.h"
#include "series/room_progress.h"

namespace quarvo::ui {

class RoomTable : public QTableWidget {
  public:
    explicit RoomTable(QWidget* parent = nullptr);

    // Every room waiting.
    void showRooms(const RoomList& rooms);
    void showProgress(std::size_t index, const series::RoomProgress& progress);

    // "waiting", "failed: TIMEOUT! ...", as the Status cell says it.
    static QString statusText(const series::RoomProgress& progress);
};

}  // namespace quarvo::ui
