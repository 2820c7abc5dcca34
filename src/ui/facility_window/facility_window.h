#pragma once
// The Facility window: a whole facility, one unit per room, with one palette.
// The installer chooses the palette and the rooms (typed, or a room list
// file), sees the plan (or every reason it cannot start), and starts; the
// table then shows each room's state, the line above it says which unit to
// connect, and Retry, Skip, Stop and Next answer the series. Each unit is
// READ, STOREd and verified by the main window's own operations, so its
// yellow and green areas show the current unit. Keyboard only: every
// control has a mnemonic or is reached with Tab, and a screen reader is told
// each room's result as it comes.

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/context.h"
#include "series/series_run.h"
#include "ui/facility_window/facility_plan.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quarvo::ui {

class ChangeFieldsPicker;
class InstallerFields;
class RoomTable;
class SeriesKindChoice;
class WindowSeries;

class FacilityWindow : public QDialog {
    Q_OBJECT

  public:
    FacilityWindow(Context& ctx, QWidget* parent = nullptr);
    ~FacilityWindow() override;

    // Brings the window up with the plan worked out anew.
    void showFacility();

    bool seriesRuns() const { return running_; }
    // Asks `question` without holding up the unit in hand: the series goes
    // on while it is open. Yes stops the series after the unit in hand and
    // runs `whenEnded` once it has ended (at once when none runs by then).
    // While one such question is open, another only brings it forward.
    void askToStop(const QString& question, std::function<void()> whenEnded);
    // The question open, if any (for the tests).
    QMessageBox* stopQuestion() const { return stopQuestion_.data(); }
    // The question about a unit programmed elsewhere, while it is open.
    QMessageBox* storeAnywayQuestion() const { return storeAnywayQuestion_.data(); }

    // Where the journal is kept (the current folder's quarvo-series.csv unless set).
    void setJournal(const std::filesystem::path& journal) { journal_ = journal; }
    const std::filesystem::path& journal() const { return journal_; }

    // For the tests and the assembly: the parts by their roles.
    QComboBox* palette() const { return palette_; }
    QLineEdit* rooms() const { return rooms_; }
    QPlainTextEdit* plan() const { return plan_; }
    QCheckBox* resume() const { return resume_; }
    QCheckBox* autoDetect() const { return autoDetect_; }
    QCheckBox* storeWithoutAsking() const { return storeWithoutAsking_; }
    QLabel* prompt() const { return prompt_; }
    RoomTable* table() const { return table_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* retryButton() const { return retry_; }
    QPushButton* skipButton() const { return skip_; }
    QPushButton* stopButton() const { return stop_; }
    QPushButton* reportButton() const { return report_; }
    InstallerFields* installer() const { return installer_; }
    SeriesKindChoice* seriesKind() const { return kind_; }
    ChangeFieldsPicker* changeFields() const { return picker_; }
    // The series' last end, once one has run.
    const series::SeriesEnd* lastEnd() const { return lastEnd_.get(); }

  signals:
    void handoverReportRequested(const QString& journal);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

  private:
    void refreshPlan();
    void choosePalette();
    void chooseRoomList();
    void startSeries();
    void stopSeries();
    void runWhenEnded();
    void say(const std::string& line);
    void told(const series::SeriesEvent& event);
    void setPrompt(const QString& text);
    void comeBack();
    void announce(const QString& text);
    void refreshButtons();
    void showSeriesKind();
    std::filesystem::path chosenPalette() const;

    Context& ctx_;
    std::filesystem::path journal_;
    FacilityPlan planned_;
    bool running_ = false;
    bool choiceOffered_ = false;
    bool mainWindowShared_ = false;  // the main window gave up part of the screen to this one
    std::vector<std::function<void()>> whenEnded_;  // agreed to while the series ran
    QPointer<QMessageBox> stopQuestion_;
    QPointer<QMessageBox> storeAnywayQuestion_;
    std::unique_ptr<WindowSeries> series_;
    std::unique_ptr<series::SeriesEnd> lastEnd_;

    QWidget* setup_;
    SeriesKindChoice* kind_;
    ChangeFieldsPicker* picker_;
    QList<QWidget*> paletteRow_;  // put away while only chosen fields change
    QComboBox* palette_;
    QPushButton* choosePalette_;
    QLineEdit* rooms_;
    QPushButton* chooseRooms_;
    QPlainTextEdit* plan_;
    QCheckBox* resume_;
    QCheckBox* autoDetect_;
    QCheckBox* storeWithoutAsking_;
    QLabel* prompt_;
    RoomTable* table_;
    QBoxLayout* progress_;  // the table and the log
    QPlainTextEdit* log_;
    InstallerFields* installer_;
    QPushButton* start_;
    QPushButton* next_;
    QPushButton* retry_;
    QPushButton* skip_;
    QPushButton* stop_;
    QPushButton* report_;
    QPushButton* close_;
};

}  // namespace quarvo::ui
