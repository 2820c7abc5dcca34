// series: one unit per room with the facility's palette. For each room: wait
// for the unit, READ it (a backup), put the room's number and the unit's own
// serial number into the green area, STORE with read-back and Verify, log it,
// journal it, and wait until it is disconnected before the next room.

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/device_session.h"
#include "cli/exit_status.h"
#include "cli/interruption.h"
#include "cli/room_list.h"
#include "cli/series_summary.h"
#include "cli/unit_presence.h"
#include "core/device/read_from_device.h"
#include "core/device/store_into_device.h"
#include "core/text/text_rules.h"
#include "files/history/unit_backup.h"
#include "files/install_log/offer_installation_log.h"
#include "files/palette/palette_operations.h"
#include "files/series/series_journal.h"

namespace quarvo::cli {

namespace {

enum class RoomEnd { Verified, Failed, Stopped };

struct RoomRun {
    RoomEnd end = RoomEnd::Failed;
    OperationOutcome outcome;  // why it failed
};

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

class Series {
  public:
    Series(const CommandLine& command, DeviceSession& session)
        : command_(command), session_(session) {}

    // Waits for Enter, or with --auto for a unit to answer; false: stop.
    bool waitForConnection() {
        if (command_.autoConnect) return WaitForUnit(session_.context());
        session_.dialogs().note("Press Enter when it is connected.");
        for (int c = std::fgetc(stdin); c != '\n'; c = std::fgetc(stdin))
            if (c == EOF || StopRequested()) return false;
        return !StopRequested();
    }

    RoomRun program(const RoomEntry& entry, std::size_t number, std::size_t total) {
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

    // Retry, skip or stop, asked on the terminal; without one the series stops.
    char askAfterFailure(const RoomEntry& entry, const OperationOutcome& outcome) {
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

  private:
    RoomRun readAndStore(const RoomEntry& entry) {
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

    RoomRun fail(const RoomEntry& entry, const OperationOutcome& outcome, const std::string& backup) {
        const std::string serial(trimTrailingBlanks(session_.controls().text(ctl::TxtSerialNr)));
        journal({journalTime(), entry.room, serial, "failed: " + failureText(outcome), backup});
        return {RoomEnd::Failed, outcome};
    }

    void journal(const JournalRow& row) {
        if (const FileResult written = AppendJournalRow(kSeriesJournalFile, row); !written.ok())
            session_.dialogs().note("The series journal " + kSeriesJournalFile.string() +
                                    " was NOT written: " + written.reason() + ".");
    }

    const CommandLine& command_;
    DeviceSession& session_;
};

}  // namespace

int RunSeries(const CommandLine& command) {
    const RoomList list = ParseRoomList(command.rooms);
    if (!list.error.empty()) {
        std::fprintf(stderr, "quarvo-cli: %s\n", list.error.c_str());
        return kExitUsage;
    }
    DeviceSession session(command);
    {
        TerminalDialogs::Consent asked(session.dialogs());  // --from asked for it
        const OperationOutcome loaded = ReadPalette(session.controls(), session.dialogs(), command.from);
        if (!loaded.isDone()) return ExitStatusFor(loaded);
    }
    if (!command.autoConnect && !session.portUsable()) return kExitPortUnusable;
    CatchInterruption();

    const std::set<std::string> done =
        command.resume ? VerifiedRooms(kSeriesJournalFile) : std::set<std::string>{};
    Series series(command, session);
    SeriesSummary summary;
    const std::size_t total = list.rooms.size();
    for (std::size_t i = 0; i < total; ++i) {
        const RoomEntry& entry = list.rooms[i];
        if (done.count(entry.room) != 0) {
            summary.add(entry.room, RoomTally::AlreadyVerified);
            continue;
        }
        RoomRun run;
        char next = 'r';
        while (next == 'r') {
            run = series.program(entry, i + 1, total);
            next = run.end == RoomEnd::Failed ? series.askAfterFailure(entry, run.outcome) : 'n';
        }
        if (run.end == RoomEnd::Stopped || next == 't') {
            summary.add(entry.room, run.end == RoomEnd::Failed ? RoomTally::Failed : RoomTally::NotReached);
            for (std::size_t rest = i + 1; rest < total; ++rest)
                summary.add(list.rooms[rest].room, RoomTally::NotReached);
            break;
        }
        summary.add(entry.room, run.end == RoomEnd::Verified ? RoomTally::Programmed : RoomTally::Skipped);
        // The unit just handled must be off the line before the next room
        // starts, or a waiting --auto would take it for the next unit.
        if (i + 1 < total) {
            session.dialogs().note("Disconnect the unit of room " + entry.room + ".");
            WaitUntilUnitGone(session.context());
        }
    }
    const std::string text = summary.text();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return summary.allVerified() ? kExitDone : kExitFailed;
}

}  // namespace quarvo::cli
