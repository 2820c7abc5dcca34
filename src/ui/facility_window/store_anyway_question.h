#pragma once
// The Facility window's question about a unit programmed for another
// facility or room: store it as the planned room anyway, with a box to take
// every such unit of the series (a facility being renamed). It does not
// wait: the series lets the window's events run until it is answered.

#include <QMessageBox>
#include <functional>

#include "series/series_front_end.h"

class QWidget;

namespace quarvo::ui {

// Opens the question over `parent`; `answered` runs once it is answered (No
// when it is closed without Yes). No is the default and what Esc answers.
QMessageBox* askStoreAnyway(QWidget* parent, const series::SeriesEvent& event,
                            std::function<void(series::StoreAnyway)> answered);

}  // namespace quarvo::ui
