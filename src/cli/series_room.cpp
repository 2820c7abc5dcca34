/*
 * Programs the unit of one room in a series. program announces the room and waits through
 * waitForConnection. It then surrounds readAndStore with the Ctrl+C line and the status prefix,
 * and removes both afterwards. readAndStore reads the unit, refuses a unit whose serial was
 * verified earlier in this run, keeps a backup, writes room and serial into the controls, and
 * stores. Successes go into roomOfSerial_ and the journal; failures are journaled through fail.
 */
#include "cli/series_room.h"

#include <cstdio>
#include <optional>

#include "cli/interruption.h"
#include "cli/series_clock.h"
#include "cli/unit_presence.h"
#include "core/device/read_from_device.h"
#include "core/text/text_rules.h"
#include "files/common/utf8_path.h"
#include "files/palette/unit_palette.h"

namespace quarvo::cli {

namespace {

std::string failureText(const OperationOutcome& outcome) {
    // A declined store is reported as not confirmed, whatever box text it carries.
    if (outcome.result == OperationResult::Declined) return "the store was not confirmed";
    if (!outcome.box.empty()) return outcome.box;
    return "the line closed";
}

}  // namespace

Presence SeriesRoom::waitForConnection() {
    // With --auto, a PortUnusable result is waited on again when portUsableOrAwaited finds the
    // port usable or merely absent.
    if (command_.autoConnect) {
        for (;;) {
            const Presence presence = WaitForUnit(session_.context());
            // Said with the probe `quarvo-cli ports` uses; a port that can be
            // used again by then (or is only missing) is waited on.
            if (presence != Presence::PortUnusable || !session_.portUsableOrAwaited())
                return presence;
        }
    }
    session_.dialogs().note("Press Enter when it is connected.");
    // Anything typed before Enter is discarded. End of input or a stop request ends the wait as
    // Stopped.
    for (int c = std::fgetc(stdin); c != '\n'; c = std::fgetc(stdin))
        if (c == EOF || StopRequested()) return Presence::Stopped;
    // A stop requested before the newline was read still keeps this unit from being programmed.
    return StopRequested() ? Presence::Stopped : Presence::Answers;
}

RoomRun SeriesRoom::program(const RoomEntry& entry, std::size_t number, std::size_t total) {
    DeviceSession& s = session_;
    s.dialogs().note("Connect the unit for room " + entry.room + " (" + std::to_string(number) +
                     " of " + std::to_string(total) + ")");
    switch (waitForConnection()) {
        case Presence::Answers:
            break;
        case Presence::PortUnusable:
            return {RoomEnd::PortUnusable, OperationOutcome::failed(FailureCause::PortNotOpened)};
        // A unit that does not answer ends the room the same way as a stop, with no outcome.
        case Presence::NoAnswer:
        case Presence::Stopped:
            return {RoomEnd::Stopped, {}};
    }

    // The interrupt line is set only for the transfer. A Ctrl+C while waiting therefore just
    // raises the stop flag.
    SetTransferInterruptLine("\nInterrupted: room " + entry.room + " was left unverified.\n");
    s.statusLine().setPrefix("Room " + entry.room + ": ");
    const RoomRun run = readAndStore(entry);
    s.statusLine().finishLine();
    // The prefix is cleared after the transfer, so the next room's notes carry no room prefix.
    s.statusLine().setPrefix({});
    ClearTransferInterruptLine();
    return run;
}

char SeriesRoom::askAfterFailure(const RoomEntry& entry, const OperationOutcome& outcome) {
    session_.dialogs().note("Room " + entry.room + " failed: " + failureText(outcome));
    for (;;) {
        const std::optional<std::string> reply =
            session_.dialogs().askLine("Retry, skip this room or stop? [r/s/t] ");
        // End of input or a stop request counts as 't'.
        if (!reply || StopRequested()) return 't';
        const std::size_t at = reply->find_first_not_of(" \t");
        // The first non-blank character decides the answer. A blank reply or any other letter asks
        // again.
        if (at != std::string::npos && std::string("rst").find((*reply)[at]) != std::string::npos)
            return (*reply)[at];
    }
}

RoomRun SeriesRoom::readAndStore(const RoomEntry& entry) {
    DeviceSession& s = session_;
    const OperationOutcome read = s.traced("READ", [&] { return ReadFromDevice(s.context()); });
    s.statusLine().finishLine();
    // Nothing was read in this room: the yellow area still shows the last
    // unit, whose serial number is not this one's.
    if (!read.isDone()) return fail(entry, read, {}, {});
    const std::string unitSerial = UnitSerialNumber(s.state());

    // One unit, one room: a unit verified earlier in this run is the last
    // room's, put back (or never taken off).
    if (const auto earlier = roomOfSerial_.find(unitSerial);
        !unitSerial.empty() && earlier != roomOfSerial_.end()) {
        const std::string why = "This unit (serial number " + unitSerial +
                                ") was programmed as room " + earlier->second +
                                " in this series: it is not the unit of room " + entry.room +
                                ". Nothing was stored.";
        // A wrong unit is neither journaled nor backed up; the caller asks for the right one and
        // retries.
        return {RoomEnd::WrongUnit, OperationOutcome::failed(FailureCause::None, why)};
    }
    // The backup of what the unit held before the store is recorded in this room's journal row.
    const std::string before = Utf8FromPath(s.keepBackup(BackupKind::Read));

    // A serial from the list wins; otherwise the unit's own serial is written back.
    const std::string serial = entry.serial.empty() ? unitSerial : entry.serial;
    // The trimmed serial is what the journal records and what roomOfSerial_ is keyed on.
    const std::string storedSerial(trimTrailingBlanks(serial));
    s.controls().setText(ctl::TxtNewRoomNr, entry.room);
    s.controls().setText(ctl::TxtNewSerialNr, serial);
    OperationOutcome logged;
    const OperationOutcome stored = s.store(command_.log, logged);
    s.statusLine().finishLine();
    // A failed store journals the unit's serial and the pre-store backup.
    if (!stored.storeVerified()) return fail(entry, stored, unitSerial, before);
    s.keepBackup(BackupKind::Stored);
    // Only a verified store adds the serial to roomOfSerial_.
    if (!storedSerial.empty()) roomOfSerial_[storedSerial] = entry.room;
    journal(entry, storedSerial, kJournalVerified, before);
    s.dialogs().note("Room " + entry.room + " done: VERIFY SUCEEDED !");
    // logFailed means the unit is verified but the log was not written; the series stops on it.
    return {RoomEnd::Verified, stored, logged.isFailed()};
}

RoomRun SeriesRoom::fail(const RoomEntry& entry, const OperationOutcome& outcome,
                         const std::string& serial, const std::string& backup) {
    journal(entry, serial, "failed: " + failureText(outcome), backup);
    return {RoomEnd::Failed, outcome};
}

void SeriesRoom::journal(const RoomEntry& entry, const std::string& serial,
                         const std::string& result, const std::string& backup) {
    // The last four columns of the row stay empty.
    const JournalRow row{JournalTimeNow(), entry.room, serial, result, backup,
                         identity_,        "",         "",     "",     ""};
    // A journal that cannot be written is only reported; the room's result stands.
    if (const FileResult written = AppendJournalRow(kSeriesJournalFile, row); !written.ok()) {
        session_.dialogs().note("The series journal " + Utf8FromPath(kSeriesJournalFile) +
                                " was NOT written: " + written.reason() + ".");
    }
}

}  // namespace quarvo::cli
