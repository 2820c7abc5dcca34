/*
 * Builds an installation log entry from the green area's facility, room and serial text boxes and
 * its three date drop-downs. logGreenArea appends it with appendInstallLogEntry and turns a
 * failure into the text of a message box.
 */
#include "files/install_log/green_area_log.h"

#include "core/state/date_lists.h"

namespace quarvo {

namespace {

// The entry the drop-down shows; nothing when no entry is selected.
std::string selectedEntry(const Controls& controls, ControlId list, date_lists::DateList kind) {
    // The drop-down's selected index is mapped to its entry text through date_lists for the given
    // list kind.
    return date_lists::entryAt(kind, controls.index(list));
}

}  // namespace

std::string installDateText(const Controls& controls) {
    using date_lists::DateList;
    // Year, month and day are joined by dots in that order, e.g. "2007.JULY.5".
    return selectedEntry(controls, ctl::ComboNewYear, DateList::Year) + "." +
           selectedEntry(controls, ctl::ComboNewMonth, DateList::Month) + "." +
           selectedEntry(controls, ctl::ComboNewDate, DateList::Day);
}

InstallLogEntry installLogEntryFromGreenArea(const Controls& controls) {
    return {controls.text(ctl::TxtNewFacilityName), controls.text(ctl::TxtNewRoomNr),
            controls.text(ctl::TxtNewSerialNr), installDateText(controls)};
}

std::optional<std::string> logGreenArea(const Controls& controls, const std::string& path) {
    const FileResult result = appendInstallLogEntry(path, installLogEntryFromGreenArea(controls));
    // Success gives nothing; the caller shows the returned text only when the write failed.
    if (result.ok()) return std::nullopt;
    return "The installation log " + path + " was NOT written: " + result.reason() +
           ". The log is unchanged.";
}

}  // namespace quarvo
