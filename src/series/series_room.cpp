/*
 * Programs one room of a series. program resets the line timing, waits for a unit and brackets
 * readAndStore with the front end's transfer start and end. readAndStore reads the unit and
 * refuses a serial already verified in this run, or a unit programmed elsewhere. It then keeps a
 * backup, fills the green area (a change series hands over to changeOnlyNamedFields), stores with
 * verification and journals the result. roomOfSerial_ and everyElsewhereUnit_ last across rooms,
 * so one SeriesRoom must serve the whole run; held_ and changesCell_ carry one room's read into
 * its journal rows.
 */
#include "series/series_room.h"

#include "core/device/read_from_device.h"
#include "core/device/store_into_device.h"
#include "core/text/text_rules.h"
#include "files/common/utf8_path.h"
#include "files/palette/unit_palette.h"
#include "series/journal_rows.h"
#include "series/series_clock.h"

namespace quarvo::series {

namespace {

// The system's own text of why a room failed: what the journal keeps.
std::string systemText(const OperationOutcome& outcome) {
    // A decline is checked first, so it is worded the same whatever box came with it.
    if (outcome.result == OperationResult::Declined) return "the store was not confirmed";
    if (!outcome.box.empty()) return outcome.box;
    return "the line closed";
}

}  // namespace

std::string roomFailureText(const OperationOutcome& outcome) {
    std::string why = systemText(outcome);
    // A store the line died under, or that timed out after some records,
    // left the unit half-programmed: the system's text does not say so.
    if (roomOutcomeOf(outcome) != RoomOutcome::CutShort) return why;
    // Drops a trailing full stop so the added clause ends the sentence with a single one.
    if (!why.empty() && why.back() == '.') why.pop_back();
    return why + "; the unit " + roomOutcomeSentence(RoomOutcome::CutShort) + ".";
}

RoomRun SeriesRoom::program(const RoomEntry& entry, std::size_t index, std::size_t total) {
    // Kept for the event that refusedAsProgrammedElsewhere raises.
    total_ = total;
    frontEnd_.tell({SeriesEventKind::ConnectRoom, entry.room, index + 1, total, {}});
    progress(index, RoomStage::Connecting);
    frontEnd_.context().lineTiming = LineTiming{};  // a unit's delay says nothing of the next's
    switch (frontEnd_.waitForConnection()) {
        case Presence::Answers:
            break;
        case Presence::PortUnusable:
            // Only PortUnusable carries a failed outcome; NoAnswer and Stopped both end as Stopped
            // with an empty one.
            return {RoomEnd::PortUnusable, OperationOutcome::failed(FailureCause::PortNotOpened)};
        case Presence::NoAnswer:
        case Presence::Stopped:
            return {RoomEnd::Stopped, {}};
    }
    // Taken once connected, so every journal row of this room names the line it came in on.
    line_ = frontEnd_.lineUsed();
    frontEnd_.transferStarts(entry);
    const RoomRun run = readAndStore(entry, index);
    frontEnd_.transferEnded();
    return run;
}

RoomRun SeriesRoom::readAndStore(const RoomEntry& entry, std::size_t index) {
    Context& ctx = frontEnd_.context();
    // Reset for each room, so a failure before the change step journals neither the previous
    // unit's changes nor its held place.
    changesCell_.clear();
    held_ = {};
    progress(index, RoomStage::Reading);
    const OperationOutcome read = frontEnd_.traced("READ", [&] { return ReadFromDevice(ctx); });
    // Nothing was read in this room: the yellow area still shows the last
    // unit, whose serial number is not this one's.
    if (!read.isDone()) return fail(entry, index, read, {}, {});
    const std::string unitSerial = unitSerialNumber(ctx.state);
    held_ = heldPlace(ctx.state);

    // One unit, one room: a unit verified earlier in this run is the last
    // room's, put back (or never taken off).
    if (const auto earlier = roomOfSerial_.find(unitSerial);
        !unitSerial.empty() && earlier != roomOfSerial_.end()) {
        const std::string why = "This unit (serial number " + unitSerial +
                                ") was programmed as room " + earlier->second +
                                " in this series: it is not the unit of room " + entry.room +
                                ". Nothing was stored.";
        journal(entry, unitSerial, "failed: " + why, {}, RoomOutcome::WrongUnit);
        // Shown as Connecting again because the runner waits for the right unit and retries this
        // room.
        progress(index, RoomStage::Connecting, unitSerial);
        return {RoomEnd::WrongUnit, OperationOutcome::failed(FailureCause::None, why)};
    }
    // A change series keeps each unit's own facility and room: nothing to ask.
    if (setup_.changes.empty()) {
        if (const std::string why = refusedAsProgrammedElsewhere(entry, index); !why.empty()) {
            journal(entry, unitSerial, "failed: " + why, {}, RoomOutcome::ProgrammedElsewhere);
            progress(index, RoomStage::Failed, unitSerial, why);
            return {RoomEnd::Failed, OperationOutcome::failed(FailureCause::None, why)};
        }
    }
    // The backup path goes into every later journal row of this room, including a failed store's.
    const std::filesystem::path before = setup_.backups && !setup_.dryRun
                                             ? frontEnd_.keepBackup(BackupKind::Read)
                                             : std::filesystem::path();

    // The list's serial wins; an empty list entry falls back to the serial just read from the
    // unit.
    std::string serial = entry.serial.empty() ? unitSerial : entry.serial;
    if (setup_.changes.empty()) {
        ctx.controls.setText(ctl::TxtNewRoomNr, entry.room);
        ctx.controls.setText(ctl::TxtNewSerialNr, serial);
    } else if (const std::optional<RoomRun> ended =
                   changeOnlyNamedFields(entry, index, unitSerial, before, serial)) {
        return *ended;
    }
    // The trimmed serial is what the journal and roomOfSerial_ keep, while the green area receives
    // it untrimmed.
    const std::string storedSerial(trimTrailingBlanks(serial));
    progress(index, RoomStage::Storing, unitSerial);
    OperationOutcome logged = OperationOutcome::done();
    // logged changes only if the store calls back to offer the log; otherwise it stays done and
    // logFailed is false.
    const OperationOutcome stored = frontEnd_.traced("STORE", [&] {
        return storeIntoDevice(
            ctx, [&](Context& done) { logged = frontEnd_.offerInstallationLog(done); });
    });
    if (!stored.storeVerified()) return fail(entry, index, stored, unitSerial, before);
    if (setup_.backups) frontEnd_.keepBackup(BackupKind::Stored);
    // Recorded only after verification, so a failed store never makes a later room's unit look
    // wrong.
    if (!storedSerial.empty()) roomOfSerial_[storedSerial] = entry.room;
    journal(entry, storedSerial, kJournalVerified, before, RoomOutcome::Verified);
    progress(index, RoomStage::Verified, storedSerial);
    frontEnd_.say("Room " + entry.room + " done: VERIFY SUCEEDED !");
    // A true logFailed makes the runner stop the series after this verified room.
    return {RoomEnd::Verified, stored, logged.isFailed()};
}

std::string SeriesRoom::refusedAsProgrammedElsewhere(const RoomEntry& entry, std::size_t index) {
    const std::string plannedFacility = frontEnd_.context().controls.text(ctl::TxtNewFacilityName);
    // An empty result means store: the unit is not held for another facility or room.
    if (!programmedElsewhere(held_, plannedFacility, entry.room)) return {};
    SeriesEvent event{SeriesEventKind::ProgrammedElsewhere, entry.room, index + 1, total_, {}};
    event.heldFacility = held_.facility;
    event.heldRoom = held_.room;
    frontEnd_.tell(event);  // said for every such unit, asked until all were taken
    // After EveryUnit, later units are still told about but no longer asked.
    if (everyElsewhereUnit_) return {};
    switch (frontEnd_.askStoreAnyway(event)) {
        case StoreAnyway::EveryUnit:
            everyElsewhereUnit_ = true;
            return {};
        case StoreAnyway::ThisUnit:
            return {};
        case StoreAnyway::No:
            break;
    }
    return programmedForText(held_.facility, held_.room) + ": it was not stored as room " +
           entry.room + ".";
}

RoomRun SeriesRoom::fail(const RoomEntry& entry, std::size_t index, const OperationOutcome& outcome,
                         const std::string& serial, const std::filesystem::path& backup) {
    // The journal keeps the system's text; the progress shows roomFailureText, which adds the
    // half-programmed note.
    journal(entry, serial, "failed: " + systemText(outcome), backup, roomOutcomeOf(outcome));
    progress(index, RoomStage::Failed, serial, roomFailureText(outcome));
    return {RoomEnd::Failed, outcome};
}

void SeriesRoom::journal(const RoomEntry& entry, const std::string& serial,
                         const std::string& result, const std::filesystem::path& backup,
                         RoomOutcome outcome) {
    JournalRow row = roomJournalRow(setup_, line_, entry, serial, result, backup, outcome);
    row.changes = changesCell_;
    row.heldFacility = held_.facility;
    row.heldRoom = held_.room;
    // A journal that cannot be written is only said: the room's result stands.
    if (const FileResult written = keepJournalRow(setup_, row); !written.ok()) {
        frontEnd_.say("The series journal " + utf8FromPath(setup_.journal) +
                      " was NOT written: " + written.reason() + ".");
    }
}

void SeriesRoom::progress(std::size_t index, RoomStage stage, const std::string& serial,
                          const std::string& reason) {
    // Stamped with the current time and the held room, serial and facility of the unit last read.
    RoomProgress shown{stage,      serial,       journalTimeNow(), reason,
                       held_.room, held_.serial, held_.facility};
    frontEnd_.roomChanged(index, shown);
}

}  // namespace quarvo::series
