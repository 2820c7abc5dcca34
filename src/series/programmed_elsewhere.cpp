/*
 * Compares what a unit held when read with the planned facility and room, and words any
 * difference. heldPlace takes the three values from the read state, and both programmedElsewhere
 * and programmedForText treat a whitespace-only value as not held.
 */
#include "series/programmed_elsewhere.h"

#include "core/text/text_rules.h"
#include "files/palette/unit_palette.h"

namespace quarvo::series {

namespace {

bool blank(const std::string& text) {
    return trimmed(text, kWhiteSpace).empty();
}

// Held and planned alike once the blanks that pad a record are dropped.
bool differs(const std::string& held, const std::string& planned) {
    // A blank held value never differs, so a never-programmed unit passes; held "0305  " equals
    // planned "0305" once trailing blanks go, while "0306" differs.
    return !blank(held) && trimTrailingBlanks(held) != trimTrailingBlanks(planned);
}

}  // namespace

HeldPlace heldPlace(const ModVelmora& state) {
    return {unitFacilityName(state), unitRoomNumber(state), unitSerialNumber(state)};
}

bool programmedElsewhere(const HeldPlace& held, const std::string& plannedFacility,
                         const std::string& plannedRoom) {
    return differs(held.facility, plannedFacility) || differs(held.room, plannedRoom);
}

std::string programmedForText(const std::string& heldFacility, const std::string& heldRoom) {
    std::string text = "This unit was programmed for ";
    if (!blank(heldFacility)) text += heldFacility;
    // The comma goes in only when both parts are held; with only a room the text ends "programmed
    // for room 0305".
    if (!blank(heldFacility) && !blank(heldRoom)) text += ", ";
    if (!blank(heldRoom)) text += "room " + heldRoom;
    return text;
}

}  // namespace quarvo::series
