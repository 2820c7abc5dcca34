#include "ui/facility_window/room_table.h"

#include <QHeaderView>

#include "ui/text/qstring_windows1252.h"

namespace quarvo::ui {

namespace {

// The held columns show what the unit in hand held as read, for a screen
// too small to keep the main window's yellow area in sight beside this one.
enum Column { kRoom, kSerial, kStatus, kTime, kHeldRoom, kHeldSerial, kHeldFacility, kColumns };

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

RoomTable::RoomTable(QWidget* parent) : QTableWidget(0, kColumns, parent) {
    setObjectName(QStringLiteral("TableFacilityRooms"));
    setAccessibleName(QStringLiteral("Rooms of the series"));
    setHorizontalHeaderLabels({QStringLiteral("Room"), QStringLiteral("Serial number"),
                               QStringLiteral("Status"), QStringLiteral("Time"),
                               QStringLiteral("Held room"), QStringLiteral("Held serial number"),
                               QStringLiteral("Held facility")});
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);  // Tab leaves the table, the arrows move in it
    verticalHeader()->setVisible(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(kStatus, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(kRoom, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(kSerial, QHeaderView::ResizeToContents);
    for (const int column : {kTime, kHeldRoom, kHeldSerial, kHeldFacility})
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

void RoomTable::showRooms(const RoomList& rooms) {
    clearContents();
    setRowCount(static_cast<int>(rooms.rooms.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const RoomEntry& entry = rooms.rooms[static_cast<std::size_t>(row)];
        setItem(row, kRoom, cell(QString::fromStdString(entry.room)));
        setItem(row, kSerial, cell(fromWindows1252(entry.serial)));
        setItem(row, kStatus, cell(statusText({})));
        for (const int column : {kTime, kHeldRoom, kHeldSerial, kHeldFacility})
            setItem(row, column, cell({}));
    }
}

QString RoomTable::statusText(const series::RoomProgress& progress) {
    QString text = QString::fromStdString(series::roomStageWord(progress.stage));
    if (!progress.reason.empty()) text += ": " + fromWindows1252(progress.reason);
    return text;
}

void RoomTable::showProgress(std::size_t index, const series::RoomProgress& progress) {
    const int row = static_cast<int>(index);
    if (row >= rowCount()) return;
    if (!progress.serial.empty()) item(row, kSerial)->setText(fromWindows1252(progress.serial));
    // A long reason is cut short in the cell: the whole of it in the tooltip
    // and for a screen reader.
    const QString status = statusText(progress);
    item(row, kStatus)->setText(status);
    item(row, kStatus)->setToolTip(status);
    item(row, kStatus)->setData(Qt::AccessibleDescriptionRole, status);
    if (!progress.time.empty()) item(row, kTime)->setText(QString::fromStdString(progress.time));
    // Each READ starts the row's held cells afresh (a retry may read another unit).
    if (progress.stage == series::RoomStage::Reading ||
        !(progress.heldRoom + progress.heldSerial + progress.heldFacility).empty()) {
        item(row, kHeldRoom)->setText(fromWindows1252(progress.heldRoom));
        item(row, kHeldSerial)->setText(fromWindows1252(progress.heldSerial));
        item(row, kHeldFacility)->setText(fromWindows1252(progress.heldFacility));
    }
    scrollToItem(item(row, kRoom));
}

}  // namespace quarvo::ui
