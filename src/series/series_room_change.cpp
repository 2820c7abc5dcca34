// SeriesRoom's step of a change series: between the READ and the STORE,
// what the unit held goes into the green area with only the named fields
// changed; a dry run and a unit already right end the room there.

#include "core/text/quoted_bytes.h"
#include "core/text/text_rules.h"
#include "series/room_change.h"
#include "series/series_room.h"
#include "series/unit_into_green_area.h"

namespace quarvo::series {

namespace {

// `Menu phone number "0301112233" -> "0455"` or `... unchanged ("0455")`,
// the unit's bytes quoted as `read` prints them.
std::string dryRunLine(const std::string& room, const ChangedField& field) {
    const std::string head = "Room " + room + ": " + field.name + " ";
    if (field.before == field.after) return head + "unchanged (" + quoteBytes(field.after) + ")";
    return head + quoteBytes(field.before) + " -> " + quoteBytes(field.after);
}

}  // namespace

std::optional<RoomRun> SeriesRoom::changeOnlyNamedFields(const RoomEntry& entry, std::size_t index,
                                                         const std::string& unitSerial,
                                                         const std::filesystem::path& backup,
                                                         std::string& serial) {
    Context& ctx = frontEnd_.context();
    const RoomChange change = changeOfUnit(ctx.state.Slots, setup_.changes);
    if (setup_.dryRun) {
        for (const ChangedField& field : change.fields)
            frontEnd_.result(dryRunLine(entry.room, field));
        progress(index, RoomStage::Verified, unitSerial);
        return RoomRun{RoomEnd::Verified, OperationOutcome::done(), false};
    }
    changesCell_ = changedFieldsCell(change.changed());
    if (change.alreadyRight()) {
        if (!unitSerial.empty()) roomOfSerial_[unitSerial] = entry.room;
        journal(entry, unitSerial, kJournalVerified, backup, RoomOutcome::AlreadyRight);
        progress(index, RoomStage::Verified, unitSerial);
        frontEnd_.say("Room " + entry.room + ": already right, nothing stored");
        return RoomRun{RoomEnd::Verified, OperationOutcome::done(), false};
    }
    if (const std::string why = putUnitIntoGreenArea(ctx.controls, change.after); !why.empty())
        return fail(entry, index, OperationOutcome::failed(FailureCause::RefusedValues, why + "."),
                    unitSerial, backup);
    serial = change.after.serialNumber;
    return std::nullopt;
}

}  // namespace quarvo::series
