#pragma once
// A series run from the Facility window: READ and STORE of the main window,
// with its boxes, traces and backups, the next unit found when it answers
// (or on Next), and Retry, Skip and Stop as buttons.

#include <functional>
#include <optional>

#include "series/series_front_end.h"
#include "ui/assembly/line_tracing.h"
#include "ui/facility_window/series_dialogs.h"

namespace quarvo::ui {

// What the window does with what the series says and asks.
struct WindowSeriesHooks {
    std::function<void(const std::string&)> say;
    std::function<void(std::size_t, const series::RoomProgress&)> roomChanged;
    // Offers Retry, Skip and Stop after a failure (and takes them away again).
    std::function<void(const RoomEntry&, const std::string&, bool offered)> offerChoice;
    // A turn of the series with its data: the prompt is set from it.
    std::function<void(const series::SeriesEvent&)> told;
    // The unit's READ and STORE are over, with their boxes.
    std::function<void()> transferEnded;
    // Asks whether to store a unit programmed elsewhere, without waiting;
    // `answered` runs once with the answer (No when the question is dropped).
    std::function<void(const series::SeriesEvent&,
                       std::function<void(series::StoreAnyway)> answered)>
        askStoreAnyway;
};

class WindowSeries : public series::SeriesFrontEnd {
  public:
    WindowSeries(Context& ctx, WindowSeriesHooks hooks);

    // Before each run: no Stop, Next or choice left over from the last one,
    // the window's context as it is now, and whether each unit is stored
    // without its question.
    void reset(bool storeWithoutAsking);
    // The window's buttons.
    void requestStop() { stop_ = true; }
    void pressNext() { next_ = true; }
    void choose(series::AfterFailure choice) { choice_ = choice; }
    void setAutoDetect(bool on) { autoDetect_ = on; }

    // The window's, with the series' own boxes (see SeriesDialogs).
    Context& context() override { return *seriesCtx_; }
    void say(const std::string& line) override { hooks_.say(line); }
    void tell(const series::SeriesEvent& event) override { hooks_.told(event); }
    void transferEnded() override { hooks_.transferEnded(); }
    bool stopRequested() override { return stop_; }
    series::Presence waitForConnection() override;
    OperationOutcome traced(const std::string& operation,
                            const std::function<OperationOutcome()>& run) override {
        return tracing_.run(operation, run);
    }
    std::filesystem::path keepBackup(BackupKind kind) override;
    OperationOutcome offerInstallationLog(Context& done) override;
    series::AfterFailure askAfterFailure(const RoomEntry& entry,
                                         const std::string& reason) override;
    series::StoreAnyway askStoreAnyway(const series::SeriesEvent& event) override;
    series::LineUsed lineUsed() override;
    void roomChanged(std::size_t index, const series::RoomProgress& progress) override {
        hooks_.roomChanged(index, progress);
    }

  private:
    // Lets the window's events run until `done` or a stop.
    void waitUntil(const std::function<bool()>& done);

    Context& ctx_;
    SeriesDialogs dialogs_;
    std::optional<Context> seriesCtx_;
    LineTracing tracing_;
    WindowSeriesHooks hooks_;
    bool stop_ = false;
    bool next_ = false;
    bool autoDetect_ = true;
    std::optional<series::AfterFailure> choice_;
};

}  // namespace quarvo::ui
