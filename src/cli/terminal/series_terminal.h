#pragma once
// A series on the terminal: rooms announced and failures asked on standard
// error, a unit taken as connected on Enter (or, with --auto, when it
// answers), Ctrl+C to stop.

#include "cli/arguments/command_line.h"
#include "cli/device_session/device_session.h"
#include "series/series_front_end.h"

namespace quarvo::cli {

class TerminalSeries : public series::SeriesFrontEnd {
  public:
    TerminalSeries(const CommandLine& command, DeviceSession& session)
        : command_(command), session_(session) {}

    Context& context() override { return session_.context(); }
    void say(const std::string& line) override { session_.dialogs().note(line); }
    void result(const std::string& line) override;
    bool stopRequested() override;
    series::Presence waitForConnection() override;
    OperationOutcome traced(const std::string& operation,
                            const std::function<OperationOutcome()>& run) override;
    std::filesystem::path keepBackup(BackupKind kind) override { return session_.keepBackup(kind); }
    OperationOutcome offerInstallationLog(Context& done) override;
    series::AfterFailure askAfterFailure(const RoomEntry& entry,
                                         const std::string& reason) override;
    series::StoreAnyway askStoreAnyway(const series::SeriesEvent& event) override;
    series::LineUsed lineUsed() override;
    void transferStarts(const RoomEntry& entry) override;
    void transferEnded() override;

  private:
    const CommandLine& command_;
    DeviceSession& session_;
};

}  // namespace quarvo::cli
