/*
 * Runs a facility series from one window. Before Start, any change of series kind, palette, rooms
 * or chosen fields works out a FacilityPlan anew, and only its errors decide whether Start is
 * enabled. Start prepares the series from the palette or the field changes, opens the journal to
 * resume or restart, hides the setup part and hands control to runSeriesRooms over the
 * WindowSeries built in the constructor, whose hooks fill the log, prompt, room table and
 * screen-reader announcements. running_ and choiceOffered_ are the state refreshButtons turns into
 * enabled controls. Closing or Esc while running asks to stop, and what is agreed to then runs in
 * runWhenEnded once the series has ended.
 */
#include "ui/facility_window/facility_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "files/common/utf8_path.h"
#include "files/palette/palette_operations.h"
#include "series/series_journal_start.h"
#include "series/series_preparation.h"
#include "ui/facility_window/change_fields_picker.h"
#include "ui/facility_window/change_plan.h"
#include "ui/facility_window/facility_placement.h"
#include "ui/facility_window/installer_fields.h"
#include "ui/facility_window/palette_choices.h"
#include "ui/facility_window/room_table.h"
#include "ui/facility_window/series_kind_choice.h"
#include "ui/facility_window/store_anyway_question.h"
#include "ui/facility_window/window_series.h"
#include "ui/text/qstring_windows1252.h"
#include "ui/widgets/open_question.h"
#include "ui/widgets/text_announcement.h"

namespace quarvo::ui {

namespace {

// The journal path as the handover report signal carries it, through its UTF-8 form so that
// characters beyond ASCII keep their meaning.
QString pathText(const std::filesystem::path& path) {
    return QString::fromStdString(utf8FromPath(path));
}

// Width from which the log stands beside the room table rather than below it.
constexpr int kWideEnough = 1100;

// Every button is made here: the object name is what tests and the assembly find it by, and
// autoDefault is off so that Enter in a text field does not press a button of the dialog.
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setAutoDefault(false);
    return made;
}

}  // namespace

FacilityWindow::FacilityWindow(Context& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), journal_(std::filesystem::absolute(kSeriesJournalFile)) {
    setObjectName(QStringLiteral("FacilityWindow"));
    setWindowTitle(QStringLiteral("Facility"));
    // Not modal: the main window stays in sight, its areas showing the unit
    // in hand, and takes no input while this window is shown (the assembly
    // shields it), but its frame's close button still reaches it and asks.

    palette_ = new QComboBox(this);
    palette_->setObjectName(QStringLiteral("ComboFacilityPalette"));
    palette_->setAccessibleName(QStringLiteral("Palette file"));
    palette_->setEditable(true);  // a path may be typed or pasted as well
    // A typed path becomes the current text but is never added to the list; only choosePalette
    // adds entries.
    palette_->setInsertPolicy(QComboBox::NoInsert);
    choosePalette_ = button(QStringLiteral("C&hoose palette…"), "CmdFacilityChoosePalette", this);
    rooms_ = new QLineEdit(this);
    rooms_->setObjectName(QStringLiteral("TxtFacilityRooms"));
    rooms_->setAccessibleName(QStringLiteral("Rooms"));
    rooms_->setPlaceholderText(QStringLiteral("0101-0160, 0201   or a room list file (CSV)"));
    chooseRooms_ = button(QStringLiteral("Room &list file…"), "CmdFacilityChooseRooms", this);
    auto* paletteLabel = new QLabel(QStringLiteral("&Palette file:"), this);
    paletteLabel->setBuddy(palette_);
    auto* roomsLabel = new QLabel(QStringLiteral("&Rooms:"), this);
    roomsLabel->setBuddy(rooms_);
    // The three parts showSeriesKind hides for a change series and takes the keyboard away from.
    paletteRow_ = {paletteLabel, palette_, choosePalette_};
    kind_ = new SeriesKindChoice(this);
    picker_ = new ChangeFieldsPicker(this);

    plan_ = new QPlainTextEdit(this);
    plan_->setObjectName(QStringLiteral("TxtFacilityPlan"));
    plan_->setAccessibleName(QStringLiteral("Plan of the series"));
    plan_->setReadOnly(true);
    plan_->setTabChangesFocus(true);
    // At most eight lines high, so the plan leaves room for the table and log below it.
    plan_->setMaximumHeight(fontMetrics().lineSpacing() * 8);
    resume_ = new QCheckBox(
        QStringLiteral("Res&ume: skip the rooms the journal has as verified (else it is kept "
                       "under a new name and the series starts afresh)"),
        this);
    resume_->setObjectName(QStringLiteral("ChkFacilityResume"));
    resume_->setChecked(true);
    autoDetect_ =
        new QCheckBox(QStringLiteral("&Find the next unit by itself when it answers"), this);
    autoDetect_->setObjectName(QStringLiteral("ChkFacilityAutoDetect"));
    autoDetect_->setChecked(true);
    storeWithoutAsking_ =
        new QCheckBox(QStringLiteral("Store into each unit &without asking each time"), this);
    storeWithoutAsking_->setObjectName(QStringLiteral("ChkFacilityStoreWithoutAsking"));
    storeWithoutAsking_->setToolTip(
        QStringLiteral("Start agrees to the store question for every unit of the series; the "
                       "installation log's question is asked once, for the whole series."));

    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("LabelFacilityPrompt"));
    prompt_->setTextFormat(Qt::PlainText);
    prompt_->setWordWrap(true);
    QFont bold = prompt_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    prompt_->setFont(bold);
    prompt_->setFocusPolicy(Qt::TabFocus);  // a screen reader user can come back to it
    table_ = new RoomTable(this);
    log_ = new QPlainTextEdit(this);
    log_->setObjectName(QStringLiteral("TxtFacilityLog"));
    log_->setAccessibleName(QStringLiteral("What the series said"));
    log_->setReadOnly(true);
    log_->setTabChangesFocus(true);

    start_ = button(QStringLiteral("&Start"), "CmdFacilityStart", this);
    next_ = button(QStringLiteral("&Next unit is connected"), "CmdFacilityNext", this);
    retry_ = button(QStringLiteral("Re&try"), "CmdFacilityRetry", this);
    skip_ = button(QStringLiteral("S&kip room"), "CmdFacilitySkip", this);
    stop_ = button(QStringLiteral("St&op"), "CmdFacilityStop", this);
    report_ = button(QStringLiteral("Save han&dover report…"), "CmdFacilityReport", this);
    close_ = button(QStringLiteral("&Close"), "CmdFacilityClose", this);

    auto* choices = new QGridLayout;
    choices->addWidget(paletteLabel, 0, 0);
    choices->addWidget(palette_, 0, 1);
    choices->addWidget(choosePalette_, 0, 2);
    choices->addWidget(roomsLabel, 1, 0);
    choices->addWidget(rooms_, 1, 1);
    choices->addWidget(chooseRooms_, 1, 2);
    choices->setColumnStretch(1, 1);
    auto* runButtons = new QHBoxLayout;
    // Start and the four answers to a running series stand on the left; the stretch pushes the
    // report and Close to the right.
    for (QPushButton* b : {start_, next_, retry_, skip_, stop_}) runButtons->addWidget(b);
    runButtons->addStretch(1);
    runButtons->addWidget(report_);
    runButtons->addWidget(close_);
    // What is chosen before Start stands apart: it is put away while the
    // series runs, so the window is small enough to leave the main window's
    // areas (the unit in hand) in sight.
    setup_ = new QWidget(this);
    auto* setupLayout = new QVBoxLayout(setup_);
    setupLayout->setContentsMargins(0, 0, 0, 0);
    setupLayout->addWidget(kind_);
    setupLayout->addLayout(choices);
    setupLayout->addWidget(picker_, 1);
    installer_ = new InstallerFields(setup_);
    setupLayout->addWidget(installer_);
    setupLayout->addWidget(plan_);
    setupLayout->addWidget(resume_);
    setupLayout->addWidget(storeWithoutAsking_);
    // Starts side by side; resizeEvent turns it by the window's width.
    progress_ = new QBoxLayout(QBoxLayout::LeftToRight);
    progress_->addWidget(table_, 3);
    progress_->addWidget(log_, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(setup_);
    layout->addWidget(autoDetect_);
    layout->addWidget(prompt_);
    layout->addLayout(progress_, 1);
    layout->addLayout(runButtons);

    // The hooks, in order: a log line, a room's progress, a failure choice offered or withdrawn, a
    // series event, a call to come to the front, and the store-anyway question. They are how the
    // running series reaches this window.
    series_ = std::make_unique<WindowSeries>(
        ctx_, WindowSeriesHooks{
                  [this](const std::string& line) { say(line); },
                  [this](std::size_t index, const series::RoomProgress& progress) {
                      table_->showProgress(index, progress);
                      // The room is read back from column 0 of row `index`, so the table must hold
                      // the planned rooms before the series runs, as startSeries sees to.
                      const QString room = table_->item(static_cast<int>(index), 0)->text();
                      // Connecting is told as what to do; every other stage as the room's status,
                      // worded as the table words it.
                      if (progress.stage == series::RoomStage::Connecting)
                          announce("Connect the unit of room " + room);
                      else
                          announce("Room " + room + ": " + RoomTable::statusText(progress));
                  },
                  [this](const RoomEntry&, const std::string&, bool offered) {
                      // An offered choice turns the buttons from Next to Retry and Skip, and the
                      // keyboard goes to Retry so the choice can be answered at once.
                      choiceOffered_ = offered;
                      refreshButtons();
                      if (offered) {
                          comeBack();
                          retry_->setFocus();
                      }
                  },
                  [this](const series::SeriesEvent& event) { told(event); }, [this] { comeBack(); },
                  [this](const series::SeriesEvent& event,
                         std::function<void(series::StoreAnyway)> answered) {
                      comeBack();
                      // Kept in a QPointer, so it reads null once the box is gone and stopSeries
                      // can reject it while it is open.
                      storeAnywayQuestion_ = askStoreAnyway(this, event, std::move(answered));
                  }});

    // Every input before Start works the plan out anew; refreshPlan ignores these while a series
    // runs.
    connect(palette_, &QComboBox::currentTextChanged, this, [this] { refreshPlan(); });
    connect(rooms_, &QLineEdit::textChanged, this, [this] { refreshPlan(); });
    connect(choosePalette_, &QPushButton::clicked, this, [this] { choosePalette(); });
    connect(chooseRooms_, &QPushButton::clicked, this, [this] { chooseRoomList(); });
    connect(kind_, &SeriesKindChoice::chosen, this, [this] { showSeriesKind(); });
    connect(picker_, &ChangeFieldsPicker::changed, this, [this] { refreshPlan(); });
    // Auto-detect is the one choice refreshButtons leaves enabled while running, so a toggle
    // reaches the series at once, not only at the next Start.
    connect(autoDetect_, &QCheckBox::toggled, this, [this](bool on) {
        series_->setAutoDetect(on);
        refreshButtons();
    });
    connect(start_, &QPushButton::clicked, this, [this] { startSeries(); });
    connect(next_, &QPushButton::clicked, this, [this] { series_->pressNext(); });
    connect(retry_, &QPushButton::clicked, this,
            [this] { series_->choose(series::AfterFailure::Retry); });
    connect(skip_, &QPushButton::clicked, this,
            [this] { series_->choose(series::AfterFailure::Skip); });
    connect(stop_, &QPushButton::clicked, this, [this] { stopSeries(); });
    connect(report_, &QPushButton::clicked, this,
            [this] { emit handoverReportRequested(pathText(journal_)); });
    connect(close_, &QPushButton::clicked, this, [this] { close(); });

    const QList<QWidget*> order{palette_, choosePalette_, rooms_,      chooseRooms_,
                                plan_,    resume_,        autoDetect_, storeWithoutAsking_,
                                start_,   next_,          retry_,      skip_,
                                stop_,    prompt_,        table_,      log_,
                                report_,  close_};
    // The series kind leads; the fields to change come after the rooms.
    QList<QWidget*> tabs = kind_->tabOrder() + order;
    // Each picker part goes just before plan_, and indexOf is taken anew each time, so the parts
    // keep their own order: [rooms_, chooseRooms_, plan_] with parts a and b becomes [rooms_,
    // chooseRooms_, a, b, plan_].
    for (QWidget* part : picker_->tabOrder()) tabs.insert(tabs.indexOf(plan_), part);
    // Each widget is chained to the next, so Tab walks the list from the series kind to Close.
    for (qsizetype i = 1; i < tabs.size(); ++i) setTabOrder(tabs[i - 1], tabs[i]);
    // Sets the visible parts, the prompt and the first plan before the window is ever shown.
    showSeriesKind();
    resize(900, 640);
}

FacilityWindow::~FacilityWindow() = default;

void FacilityWindow::showFacility() {
    const QString chosen = palette_->currentText();
    // Signals are held while the list is cleared and refilled, so the plan is not worked out for
    // each step; refreshPlan runs once after.
    const QSignalBlocker quiet(palette_);
    palette_->clear();
    palette_->addItems(offeredPalettes());
    if (!chosen.isEmpty()) palette_->setEditText(chosen);  // the installer's last choice stays
    refreshPlan();
    refreshButtons();
    show();
    // Pulled back inside the screen in case its last place lies outside it.
    keepOnScreen(*this);
    raise();
    activateWindow();
    (kind_->changesOnly() ? static_cast<QWidget*>(picker_->list()) : palette_)->setFocus();
}

// The path is whatever the box shows, chosen or typed, read as UTF-8.
std::filesystem::path FacilityWindow::chosenPalette() const {
    return pathFromUtf8(palette_->currentText().toStdString());
}

void FacilityWindow::refreshPlan() {
    // While running, planned_ is left as Start took it, since the series is working through its
    // rooms.
    if (running_) return;
    // A change series plans from the chosen fields; otherwise from the palette file, both over the
    // same rooms text and journal.
    planned_ = kind_->changesOnly()
                   ? makeChangePlan(picker_->chosen(), rooms_->text().toStdString(), journal_)
                   : makeFacilityPlan(chosenPalette(), rooms_->text().toStdString(), journal_);
    plan_->setPlainText(QString::fromStdString(planned_.text()));
    refreshButtons();
}

// The dialog opens at the current text. Cancel leaves all as it was; a chosen file is remembered,
// put first and made current, and currentTextChanged then works the plan out.
void FacilityWindow::choosePalette() {
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Palette file"), palette_->currentText());
    if (file.isEmpty()) return;
    rememberPalette(file);
    palette_->insertItem(0, QDir::toNativeSeparators(file));
    palette_->setCurrentIndex(0);
}

void FacilityWindow::chooseRoomList() {
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Room list file"), QString(),
                                     QStringLiteral("Room lists (*.csv *.txt);;All files (*)"));
    // The file's path goes into the rooms field itself, where planRooms tells a room list file
    // from typed rooms; textChanged then works the plan out.
    if (!file.isEmpty()) rooms_->setText(file);
}

// The one place the state becomes enabled controls: setup choices only when idle, Start only idle
// with no plan errors, Next while running with no choice open, Retry and Skip only with a choice
// open, Stop while running. Running with a failure offered: Next off, Retry, Skip and Stop on.
void FacilityWindow::refreshButtons() {
    for (QWidget* choice :
         {static_cast<QWidget*>(palette_), static_cast<QWidget*>(choosePalette_),
          static_cast<QWidget*>(rooms_), static_cast<QWidget*>(chooseRooms_),
          static_cast<QWidget*>(resume_), static_cast<QWidget*>(storeWithoutAsking_),
          static_cast<QWidget*>(kind_), static_cast<QWidget*>(picker_)})
        choice->setEnabled(!running_);
    start_->setEnabled(!running_ && planned_.canStart());
    next_->setEnabled(running_ && !choiceOffered_);
    retry_->setEnabled(running_ && choiceOffered_);
    skip_->setEnabled(running_ && choiceOffered_);
    stop_->setEnabled(running_);
}

void FacilityWindow::showSeriesKind() {
    // The keyboard stays on the choice rather than on a part put away.
    if (QWidget* focused = focusWidget();
        focused != nullptr && (paletteRow_.contains(focused) || picker_->isAncestorOf(focused)))
        (kind_->changesOnly() ? kind_->changeFields() : kind_->storePalette())->setFocus();
    for (QWidget* part : paletteRow_) part->setVisible(!kind_->changesOnly());
    picker_->setVisible(kind_->changesOnly());
    // Only when idle; a running series keeps its prompt, which says which unit to connect.
    if (!running_)
        setPrompt(kind_->changesOnly()
                      ? QStringLiteral("Choose the fields to change and the rooms, then Start.")
                      : QStringLiteral("Choose the palette and the rooms, then Start."));
    refreshPlan();
}

void FacilityWindow::say(const std::string& line) {
    // Lines from the series are UTF-8.
    log_->appendPlainText(QString::fromUtf8(line.c_str()));
}

// Turns a series event into the prompt and the log. ProgrammedElsewhere returns early, so its
// sentence is logged once, decoded as Windows-1252, and not again as UTF-8 by the lines at the
// end.
void FacilityWindow::told(const series::SeriesEvent& event) {
    using Kind = series::SeriesEventKind;
    const QString room = QString::fromStdString(event.room);
    const QString reason = fromWindows1252(event.reason);  // as the table shows it
    switch (event.kind) {
        case Kind::ConnectRoom:
            setPrompt("Connect the unit of room " + room);
            break;
        case Kind::DisconnectRoom:
            setPrompt("Disconnect the unit of room " + room + ".");
            break;
        case Kind::WrongUnit:
            setPrompt("Disconnect it: it is not the unit of room " + room + ".");
            break;
        case Kind::ProgrammedElsewhere: {
            // What the unit held is its own bytes, as the yellow area shows them.
            const QString held = fromWindows1252(series::sentenceOf(event));
            log_->appendPlainText(held);
            setPrompt(held + ". Store it as room " + room + " anyway?");
            return;
        }
        case Kind::RoomFailed:
            // The whole reason, also where the table's cell cuts it short.
            log_->appendPlainText("Room " + room + " failed: " + reason);
            setPrompt("Room " + room + " failed: " + reason + " Retry, Skip room or Stop");
            break;
    }
    // The event's sentence may hold several lines; each one not empty becomes a log line of its
    // own.
    for (const QString& line : QString::fromUtf8(series::sentenceOf(event).c_str()).split('\n'))
        if (!line.isEmpty()) log_->appendPlainText(line);
}

void FacilityWindow::setPrompt(const QString& text) {
    // A screen reader reads the label by its name: the name is the text, so
    // it is heard when it changes and whenever the label is come back to.
    const QString before = prompt_->text();
    prompt_->setText(text);
    prompt_->setAccessibleName(text);
    announceTextChange(prompt_, before, text);
}

void FacilityWindow::comeBack() {
    // The system's boxes stand over the main window, which takes the
    // keyboard back when they close; the installer works here.
    if (!isVisible()) return;
    raise();
    activateWindow();
}

// Announcements go through the prompt's description, not its name, so the prompt keeps saying what
// to do while each room's result is still heard.
void FacilityWindow::announce(const QString& text) {
    const QString before = prompt_->accessibleDescription();
    prompt_->setAccessibleDescription(text);
    announceTextChange(prompt_, before, text);
}

void FacilityWindow::startSeries() {
    // Worked out anew so Start acts on the inputs as they are now, not as last shown.
    refreshPlan();
    if (!planned_.canStart() || running_) return;
    series::SeriesRequest request;
    request.palette = chosenPalette();
    request.changes = planned_.changes;  // a change series: the green area gets each unit's own
    request.journal = journal_;
    series::SeriesPreparation prepared = series::prepareSeries(
        request, planned_.rooms, ctx_.controls, ctx_.dialogs, RuleBreaks::Mark);
    if (prepared.refusal == series::PreparationRefusal::PaletteRefused) return;  // said in its box
    // Only a palette series remembers its palette, and only once the palette was not refused.
    if (request.changes.empty()) rememberPalette(palette_->currentText());
    // Backups that cannot be kept stop the start before the journal is touched.
    if (prepared.refusal == series::PreparationRefusal::BackupsCannotBeKept) {
        ctx_.dialogs.message(series::backupsRefusalText(prepared.backups));
        return;
    }
    series::SeriesSetup& setup = prepared.setup;
    installer_->applyTo(setup);
    // With Resume the journal's verified rooms are what the series skips; with Restart the earlier
    // journal is kept under a new name, given back as keptAs.
    const series::JournalStart journal = series::startJournal(
        journal_, setup.identity,
        resume_->isChecked() ? series::JournalChoice::Resume : series::JournalChoice::Restart);
    // Any verdict but Start ends here before a unit is programmed; OtherSeries names the series
    // the journal was written for and how to go on.
    if (journal.verdict != series::JournalVerdict::Start) {
        const std::string why = journal.verdict == series::JournalVerdict::OtherSeries
                                    ? "it was written for " + journal.reason +
                                          "; untick Resume to keep it under a new name"
                                    : journal.reason;
        ctx_.dialogs.message("The series journal " + utf8FromPath(journal_) +
                             " cannot be used: " + why + ". Nothing was programmed.");
        return;
    }
    if (!journal.keptAs.empty())
        say("The earlier journal is kept as " + utf8FromPath(journal.keptAs) + ".");

    // The table gets its rows before the run, since the progress hook reads room names from it;
    // then the log is cleared, the buttons turn and the setup part is put away.
    table_->showRooms(planned_.rooms);
    log_->clear();
    running_ = true;
    refreshButtons();
    setup_->hide();
    // Only when the two windows now share the screen does hideEvent later give it back to the main
    // window.
    if (parentWidget() != nullptr && placeBelowMainWindow(*this, *parentWidget()))
        mainWindowShared_ = true;
    // Each Start sets the store-without-asking answer and auto-detect anew from the boxes.
    series_->reset(storeWithoutAsking_->isChecked());
    series_->setAutoDetect(autoDetect_->isChecked());
    // Returns only once the series has ended; the buttons, hooks and closing act meanwhile, which
    // is why stopSeries and closeEvent look at running_.
    const series::SeriesEnd end =
        series::runSeriesRooms(*series_, setup, planned_.rooms, journal.verifiedRooms);
    // A copy, so lastEnd stays valid after this call until the next series ends.
    lastEnd_ = std::make_unique<series::SeriesEnd>(end);
    running_ = false;
    choiceOffered_ = false;
    setup_->show();
    if (isVisible()) keepOnScreen(*this);
    const QString summary = QString::fromStdString(end.summary.text()).trimmed();
    setPrompt(QStringLiteral("The series has ended."));
    log_->appendPlainText(summary);
    announce("The series has ended. " + summary);
    // Only now, with running_ false, can the plan be worked out again; then actions agreed to
    // during the run are carried out.
    refreshPlan();
    runWhenEnded();
}

// Idle, nothing happens. An open failure choice is answered Stop and an open store-anyway question
// is rejected, so neither holds the series; requestStop then ends it after the unit in hand.
void FacilityWindow::stopSeries() {
    if (!running_) return;
    if (choiceOffered_) series_->choose(series::AfterFailure::Stop);
    if (storeAnywayQuestion_ != nullptr) storeAnywayQuestion_->reject();  // answers No
    series_->requestStop();
    say("Stopping: the series ends after the unit in hand.");
}

void FacilityWindow::runWhenEnded() {
    // Moved out before running, so an action that adds to whenEnded_ is kept for the next end
    // rather than run now or met mid-loop.
    const std::vector<std::function<void()>> agreed = std::move(whenEnded_);
    // A moved-from vector is valid but unspecified; clearing makes sure it is empty.
    whenEnded_.clear();
    for (const auto& action : agreed) action();
}

void FacilityWindow::askToStop(const QString& question, std::function<void()> whenEnded) {
    if (stopQuestion_ != nullptr) {  // asked already: that question is the one to answer
        stopQuestion_->raise();
        stopQuestion_->activateWindow();
        return;
    }
    // The Yes callback queues whenEnded: while running, stopSeries ends the series and startSeries
    // runs the queue at its end; ended already, it runs at once.
    stopQuestion_ = askWithoutWaiting(this, QStringLiteral("Facility"), question,
                                      [this, whenEnded = std::move(whenEnded)] {
                                          whenEnded_.push_back(whenEnded);
                                          if (running_)
                                              stopSeries();
                                          else  // it ended while the question was open
                                              runWhenEnded();
                                      });
}

// Idle, the window simply closes. Running, the close is refused and the stop question asked; its
// Yes hides the window once the series has ended.
void FacilityWindow::closeEvent(QCloseEvent* event) {
    if (!running_) {
        event->accept();
        return;
    }
    event->ignore();
    askToStop(QStringLiteral("A series is running. Stop it after the unit in hand? The journal "
                             "keeps every room done, so the next Start with Resume goes on "
                             "from there."),
              [this] { hide(); });
}

void FacilityWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Narrow, the log goes below the table, which keeps the width for every
    // column of what the units held.
    const bool wide = width() >= kWideEnough;
    progress_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Narrow, the log is held to five lines so the table keeps most of the height; a width of 1000
    // puts it below, 1200 beside.
    log_->setMaximumHeight(wide ? QWIDGETSIZE_MAX : fontMetrics().lineSpacing() * 5);
}

void FacilityWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Spontaneous hides come from the system, such as minimizing; only a hide by the program gives
    // the screen back.
    if (mainWindowShared_ && parentWidget() != nullptr && !event->spontaneous())
        parentWidget()->showMaximized();  // the screen is the main window's again
    // Cleared on every hide, so the main window is maximized again only after a Start that shared
    // the screen.
    mainWindowShared_ = false;
}

void FacilityWindow::reject() {
    close();  // Esc asks as closing does
}

}  // namespace quarvo::ui
