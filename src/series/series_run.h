#pragma once
// A whole series over its room list: each room programmed in turn (see
// SeriesRoom), the rooms a resume skips, retry, skip or stop after a
// failure, and each unit disconnected before the next room starts.

#include <set>
#include <string>

#include "files/series/room_list_file.h"
#include "series/series_front_end.h"
#include "series/series_room.h"
#include "series/series_summary.h"

namespace quarvo::series {

struct SeriesEnd {
    SeriesSummary summary;
    bool portUnusable = false;  // the port could not be used (said)
    bool logFailed = false;     // a unit was verified but its log row not written: stopped there
};

SeriesEnd runSeriesRooms(SeriesFrontEnd& frontEnd, const SeriesSetup& setup, const RoomList& list,
                         const std::set<std::string>& verifiedBefore);

}  // namespace quarvo::series
