/*
 * Turns the green area's facility, room, serial number and date selections into one log entry and,
 * after a Yes to the question, appends it to the installation log. A No leaves the log alone, and
 * a failed append is told in a box. The date text comes from the three date lists' selected
 * indexes, not from their shown text.
 */
#include "files/install_log/offer_installation_log.h"

#include <array>

namespace quarvo {

namespace {

// The entry a drop-down list shows at `index`: the first entry's word, or the
// entry made from the index; nothing when no entry is selected.
std::string yearEntry(int index) {
    // Index 0 is the list's first entry, so an unselected list gives its word. Indexes 1 to 18 map
    // to years from 2003, e.g. index 5 gives "2007". Anything else, such as -1, gives an empty
    // part.
    if (index == 0) return "Year";
    return index >= 1 && index <= 18 ? std::to_string(2002 + index) : std::string();
}

std::string monthEntry(int index) {
    static const std::array<const char*, 13> entries{"Month", "JAN",  "FEB",  "MAR", "APR",
                                                     "MAY",   "JUNE", "JULY", "AUG", "SEP",
                                                     "OCT",   "NOV",  "DEC"};
    // The table's order matches the list positions, so index 7 gives "JULY". A negative or
    // past-end index gives an empty string instead of reading outside the array.
    return index >= 0 && index <= 12 ? std::string(entries[static_cast<std::size_t>(index)])
                                     : std::string();
}

std::string dayEntry(int index) {
    if (index == 0) return "Date";
    return index >= 1 && index <= 31 ? std::to_string(index) : std::string();
}

}  // namespace

std::string InstallDateText(const Controls& controls) {
    // The dots are always added, even around an empty part, so an out-of-range month gives
    // "2007..5".
    return yearEntry(controls.index(ctl::ComboNewYear)) + "." +
           monthEntry(controls.index(ctl::ComboNewMonth)) + "." +
           dayEntry(controls.index(ctl::ComboNewDate));
}

InstallLogEntry InstallLogEntryFromGreenArea(const Controls& controls) {
    return {controls.text(ctl::TxtNewFacilityName), controls.text(ctl::TxtNewRoomNr),
            controls.text(ctl::TxtNewSerialNr), InstallDateText(controls)};
}

void OfferInstallationLog(Context& ctx, const std::string& path) {
    if (ctx.dialogs.ask("STORE DATA in EXCEL FILE ?", "EXCEL", Answer::Yes) != Answer::Yes) return;
    const InstallLogResult result =
        AppendInstallLogEntry(path, InstallLogEntryFromGreenArea(ctx.controls));
    if (!result.written)
        ctx.dialogs.message("The installation log " + path + " was NOT written: " + result.reason +
                            ". The log is unchanged.");
}

}  // namespace quarvo
