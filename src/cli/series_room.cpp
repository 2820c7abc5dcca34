#include "cli/series_room.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "cli/interruption.h"
#include "cli/unit_presence.h"
#include "core/device/read_from_device.h"
#include "core/device/store_into_device.h"
#include "core/text/text_rules.h"
#include "files/history/unit_backup.h"
#include "files/install_log/offer_installation_log.h"

namespace quarvo::cli {

namespace {

std::string journalTime() {
    const LocalTimeStamp t = LocalTimeOf(std::chrono::system_clock::now());
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::string failureText(const OperationOutcome& outcome) {
    if (outcome.result == OperationResult::Declined) return "the store was not confirmed";
    if (!outcome.box.empty()) return outcome.box;
    return "the line closed";
}

}  // namespace

bool SeriesRoom::waitForConnection() {
    if (command_.autoConnect) return WaitForUnit(session_.context());
    session_.dialogs().note("Press Enter when it is connected.");
    for (int c = std::fgetc(stdin); c != '\n'; c = std::fgetc(stdin))
        if (c == EOF || StopRequested()) return false;
    return !StopRequested();
}

RoomRun SeriesRoom::program(const RoomEntry& entry, std::size_t number, std::size_t total) {
    DeviceSession& s = session_;
    s.dialogs().note("Connect the unit for room " + entry.room + " (" + std::to_string(number) +
                     " of " + std::to_string(total) + ")");
    if (!waitForConnection()) return {RoomEnd::Stopped, {}};

    SetTransferInterruptLine("\nInterrupted: room " + entry.room + " was left unverified.\n");
    s.statusLine().setPrefix("Room " + entry.room + ": ");
    const RoomRun run = readAndStore(entry);
    s.statusLine().finishLine();
    s.statusLine().setPrefix({});
    ClearTransferInterruptLine();
    return run;
}

char SeriesRoom::askAfterFailure(const RoomEntry& entry, const OperationOutcome& outcome) {
    session_.dialogs().note("Room " + entry.room + " failed: " + failureText(outcome));
    for (;;) {
        const std::optional<std::string> reply =
            session_.dialogs().askLine("Retry, skip this room or stop? [r/s/t] ");
        if (!reply || StopRequested()) return 't';
        const std::size_t at = reply->find_first_not_of(" \t");
        if (at != std::string::npos && std::string("rst").find((*reply)[at]) != std::string::npos)
            return (*reply)[at];
    }
}

RoomRun SeriesRoom::readAndStore(const RoomEntry& entry) {
    DeviceSession& s = session_;
    const OperationOutcome read = ReadFromDevice(s.context());
    s.statusLine().finishLine();
    if (!read.isDone()) return fail(entry, read, {});
    const std::string before = s.keepBackup(BackupKind::Read).string();

    const std::string serial = entry.serial.empty() ? s.controls().text(ctl::TxtSerialNr)
                                                    : entry.serial;
    const std::string shownSerial(trimTrailingBlanks(serial));
    s.controls().setText(ctl::TxtNewRoomNr, entry.room);
    s.controls().setText(ctl::TxtNewSerialNr, serial);
    const OperationOutcome stored = StoreIntoDevice(s.context(), [&](Context& done) {
        if (!command_.log) return;
        TerminalDialogs::Consent asked(s.dialogs());  // --log asked for it
        OfferInstallationLog(done);
    });
    s.statusLine().finishLine();
    if (!stored.verified) return fail(entry, stored, before);
    s.keepBackup(BackupKind::Stored);
    journal({journalTime(), entry.room, shownSerial, kJournalVerified, before});
    s.dialogs().note("Room " + entry.room + " done: VERIFY SUCEEDED !");
    return {RoomEnd::Verified, stored};
}

RoomRun SeriesRoom::fail(const RoomEntry& entry, const OperationOutcome& outcome,
                         const std::string& backup) {
    const std::string serial(trimTrailingBlanks(session_.controls().text(ctl::TxtSerialNr)));
    journal({journalTime(), entry.room, serial, "failed: " + failureText(outcome), backup});
    return {RoomEnd::Failed, outcome};
}

void SeriesRoom::journal(const JournalRow& row) {
    if (const FileResult written = AppendJournalRow(kSeriesJournalFile, row); !written.ok())
        session_.dialogs().note("The series journal " + kSeriesJournalFile.string() +
                                " was NOT written: " + written.reason() + ".");
}

}  // namespace quarvo::cli
