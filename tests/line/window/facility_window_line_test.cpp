// The Facility window's series against simulated units on a pseudo-terminal,
// as an installer runs it: three rooms, a unit found when it answers, a
// silent unit reached with Next that fails and is skipped, the window closed
// while the series waits for the next unit, and a resume that programs only
// the rooms not verified.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "core/params/slot_table.h"
#include "default_records.h"
#include "files/palette/palette_operations.h"
#include "files/series/series_journal.h"
#include "line/sim_fixture.h"
#include "line/window/facility_files.h"
#include "ui/assembly/facility_access.h"
#include "ui/assembly/quarvo_application.h"
#include "ui/facility_window/change_fields_picker.h"
#include "ui/facility_window/facility_window.h"
#include "ui/facility_window/room_table.h"
#include "ui/facility_window/series_kind_choice.h"
#include "ui/main_window/velmora_main_form.h"

namespace quarvo::line {
namespace {

using namespace std::chrono_literals;

// Agrees to every store and to leaving a running series; declines the
// installation log. Records every text.
class InstallerDialogs : public Dialogs {
  public:
    void message(const std::string& text, const std::string&) override { shown.push_back(text); }
    Answer ask(const std::string& text, const std::string&, Answer) override {
        shown.push_back(text);
        const bool agree = text.find("STORE in DEVICE") != std::string::npos ||
                           text.find("A series is running") != std::string::npos;
        return agree ? Answer::Yes : Answer::No;
    }
    std::vector<std::string> shown;
};

std::string readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Journal rows holding `part` (a row names its result and its outcome both).
int linesWith(const std::string& text, const std::string& part) {
    std::istringstream lines(text);
    int n = 0;
    for (std::string line; std::getline(lines, line);) n += line.find(part) != std::string::npos;
    return n;
}

class FacilityWindowLineTest : public SimLineTest {
  protected:
    void SetUp() override {
        SimLineTest::SetUp();
        // The palettes chosen are remembered in the program's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        auto ownedDialogs = std::make_unique<InstallerDialogs>();
        installer = ownedDialogs.get();
        ui::QuarvoPlatform platform;
        platform.dialogs = std::move(ownedDialogs);
        platform.endProgram = [this] { ++endings; };
        app = std::make_unique<ui::QuarvoApplication>(std::move(platform));
        app->context().turnFloor = 5us;  // a silent unit's handshake gives up after 2 s
        const FacilityFiles files = showFacilityWithFiles(*app, home());
        ASSERT_FALSE(files.palette.empty());
        window = files.window;
        window->rooms()->setText(QString::fromStdString(files.rooms));
        window->palette()->setEditText(QString::fromStdString(files.palette));
    }
    void TearDown() override {
        units.clear();
        app.reset();
        SimLineTest::TearDown();
    }

    QString log() const {
        return window->findChild<QPlainTextEdit*>("TxtFacilityLog")->toPlainText();
    }
    QString status(int row) const { return window->table()->item(row, 2)->text(); }

    // Runs the series with `steps` taken in turn, each once its condition
    // holds, while the window's series runs.
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void runFacilitySeries(std::vector<Step> steps) {
        std::size_t next = 0;
        QTimer driver;
        driver.setInterval(20);  // as often as quarvo-cli's tests look at its output
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (next < steps.size() && steps[next].ready()) steps[next++].act();
        });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [&] {
            ADD_FAILURE() << "step " << next << " never came; log:\n" << log().toStdString();
            window->stopButton()->click();
            units.clear();
        });
        driver.start();
        giveUp.start(120000);
        window->startButton()->click();  // returns when the series ends
        // What came with the series' last words is taken now.
        while (next < steps.size() && steps[next].ready()) steps[next++].act();
        EXPECT_EQ(next, steps.size()) << log().toStdString();
    }
    // A unit never programmed: nothing to ask about what it held.
    void connectUnit(std::vector<std::string> options = {}) {
        options.push_back("--blank-records");
        connectProgrammedUnit(options);
    }
    // A unit as the simulator starts it: room 214 of "St. Agnes Care Home".
    void connectProgrammedUnit(std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--gap-ms", std::to_string(kUnitGapMs)});
        units.push_back(std::make_unique<UnitSimProcess>(home(), 1, options));
        ASSERT_TRUE(units.back()->running());
    }
    std::function<bool()> said(const QString& text) {
        return [this, text] { return log().contains(text); };
    }

    QTemporaryDir settings;
    InstallerDialogs* installer = nullptr;
    int endings = 0;
    std::unique_ptr<ui::QuarvoApplication> app;
    ui::FacilityWindow* window = nullptr;
    std::vector<std::unique_ptr<UnitSimProcess>> units;
};

TEST_F(FacilityWindowLineTest, ASilentUnitIsSkippedAndAClosedSeriesResumes) {
    ASSERT_TRUE(window->startButton()->isEnabled()) << window->plan()->toPlainText().toStdString();
    runFacilitySeries({
        {said("Connect the unit for room 0101"), [&] { connectUnit(); }},
        {said("Disconnect the unit of room 0101."),
         [&] {
             EXPECT_EQ(status(0), "verified");
             // The main window shows the unit just programmed.
             EXPECT_EQ(app->controls().text(ctl::TxtRoomNr), "0101      ");
             units.clear();
         }},
        {said("Connect the unit for room 0102"),
         [&] {
             EXPECT_EQ(window->prompt()->text(), "Connect the unit of room 0102");
             connectUnit({"--silent"});
             window->nextButton()->click();  // it never answers: Next says it is there
         }},
        {[&] { return window->skipButton()->isEnabled(); },
         [&] {
             EXPECT_TRUE(status(1).startsWith("failed: TIMEOUT")) << status(1).toStdString();
             // The prompt says what the buttons offer, with the whole reason,
             // and a screen reader reads it by name; so does the table's cell.
             const QString prompt = window->prompt()->text();
             EXPECT_TRUE(prompt.startsWith("Room 0102 failed: TIMEOUT")) << prompt.toStdString();
             EXPECT_TRUE(prompt.endsWith(" Retry, Skip room or Stop")) << prompt.toStdString();
             EXPECT_EQ(window->prompt()->accessibleName(), prompt);
             EXPECT_EQ(window->table()->item(1, 2)->toolTip(), status(1));
             EXPECT_TRUE(log().contains("Room 0102 failed: TIMEOUT")) << log().toStdString();
             window->skipButton()->click();
         }},
        {said("Disconnect the unit of room 0102."), [&] { units.clear(); }},
        {said("Connect the unit for room 0103"),
         [&] {
             window->close();
             ASSERT_NE(window->stopQuestion(), nullptr);  // closing asks first
             EXPECT_TRUE(window->isVisible());
             EXPECT_TRUE(window->stopQuestion()->text().startsWith("A series is running."));
             window->stopQuestion()->button(QMessageBox::Yes)->click();
         }},
    });
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(status(1).startsWith("skipped: TIMEOUT")) << status(1).toStdString();
    EXPECT_EQ(status(2), "not reached");
    ASSERT_NE(window->lastEnd(), nullptr);
    EXPECT_EQ(window->lastEnd()->summary.text(),
              "Programmed 1: 0101\nSkipped 1: 0102\nFailed 0:\nNot reached 1: 0103\n");
    const std::string journal = readText(home() + "/quarvo-series.csv");
    EXPECT_EQ(linesWith(journal, "\"verified\""), 1);
    EXPECT_EQ(linesWith(journal, "\"failed: TIMEOUT"), 1);
    // The verified room, the failed try and the skip each name the line.
    EXPECT_EQ(linesWith(journal, "\"COM1\""), 3);
    EXPECT_EQ(linesWith(journal, "\"Quarvo 5.34\""), 3);

    app->facility().showFacility();
    EXPECT_TRUE(window->plan()->toPlainText().contains("Resume would skip 1 room(s)"))
        << window->plan()->toPlainText().toStdString();
    // Seconds from a unit plugged in to its room verified, to set beside
    // quarvo-cli series' own figure on the same simulated line.
    std::vector<double> roomSeconds;
    auto plugged = std::chrono::steady_clock::now();
    auto plugIn = [&] {
        connectUnit();
        plugged = std::chrono::steady_clock::now();
    };
    auto verified = [&] {
        roomSeconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - plugged).count());
    };
    runFacilitySeries({
        {said("Connect the unit for room 0102"), plugIn},
        {said("Room 0102 done"), verified},
        {said("Disconnect the unit of room 0102."), [&] { units.clear(); }},
        {said("Connect the unit for room 0103"), plugIn},
        {said("Room 0103 done"), verified},
    });
    ASSERT_EQ(roomSeconds.size(), 2u);
    std::printf("[ figures  ] window: seconds per room from connect to done: %.2f %.2f\n",
                roomSeconds[0], roomSeconds[1]);
    EXPECT_EQ(window->lastEnd()->summary.text(),
              "Programmed 2: 0102 0103\nAlready verified (journal) 1: 0101\nSkipped 0:\n"
              "Failed 0:\n");
    EXPECT_EQ(status(0), "verified before (journal)");
    EXPECT_EQ(linesWith(readText(home() + "/quarvo-series.csv"), "\"verified\""), 3);
    EXPECT_EQ(app->controls().text(ctl::TxtSerialNr), "SN-0103   ");
}

// Characters the unit has received so far: a record counts ten, a single
// character one (runs of "?" while it was looked for included).
int charactersReceived(UnitSimProcess& unit) {
    int characters = 0;
    for (const std::string& line : unit.lines(0ms)) {
        if (line.rfind("RX RECORD ", 0) == 0)
            characters += 10;
        else if (line.rfind("RX ", 0) == 0 && line.size() == 4)
            ++characters;
    }
    return characters;
}

int recordsStored(UnitSimProcess& unit) {
    const std::vector<std::string> lines = unit.lines(0ms);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("RX RECORD ", 0) == 0;
    }));
}

// A dialog of the program's own opened while a unit is being stored, and
// how it is answered without agreeing to anything.
struct DialogCase {
    const char* name;
    std::function<void(ui::QuarvoApplication&, ui::FacilityWindow&)> open;
    std::function<QWidget*(ui::FacilityWindow&)> find;
};

QWidget* stopQuestion(ui::FacilityWindow& window) {
    return window.stopQuestion();
}

const DialogCase kDialogsDuringAStore[] = {
    {"Save handover report",
     [](ui::QuarvoApplication&, ui::FacilityWindow& window) { window.reportButton()->click(); },
     [](ui::FacilityWindow& window) -> QWidget* { return window.findChild<QFileDialog*>(); }},
    {"Facility window closed",
     [](ui::QuarvoApplication&, ui::FacilityWindow& window) { window.close(); }, stopQuestion},
    {"Esc in the Facility window",
     [](ui::QuarvoApplication&, ui::FacilityWindow& window) {
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QCoreApplication::sendEvent(&window, &esc);
     },
     stopQuestion},
    {"main window closed",
     [](ui::QuarvoApplication& app, ui::FacilityWindow&) { app.mainWindow().close(); },
     stopQuestion},
};

// One series, a room for each dialog (after a first room, so that the
// journal has a row to report): the dialog stays open 8 s from the tenth
// record of the store on, the store goes on under it and the room ends
// verified before it is answered.
TEST_F(FacilityWindowLineTest, ADialogOpenedMidStoreHoldsNothingUp) {
    const std::size_t cases = std::size(kDialogsDuringAStore);
    const auto room = [](std::size_t index) {
        return QStringLiteral("%1").arg(101 + index, 4, 10, QChar('0'));
    };
    {  // each unit its own serial number, or the next would be taken for the last
        std::ofstream rooms(home() + "/rooms.csv", std::ios::binary);
        rooms << "room;serial\r\n";
        for (std::size_t i = 0; i <= cases + 1; ++i)
            rooms << room(i).toStdString() << ";SN-" << room(i).toStdString() << "\r\n";
    }
    window->rooms()->setText({});
    window->rooms()->setText(QString::fromStdString(home() + "/rooms.csv"));
    struct Seen {
        int characters = -1;
        bool verified = false;
    };
    std::vector<Seen> seen(cases);
    std::vector<Step> steps{{said("Connect the unit for room 0101"), [&] { connectUnit(); }},
                            {said("Disconnect the unit of room 0101."), [&] { units.clear(); }}};
    for (std::size_t i = 0; i < cases; ++i) {
        const DialogCase& dialog = kDialogsDuringAStore[i];
        steps.push_back({said("Connect the unit for room " + room(i + 1)), [&] { connectUnit(); }});
        steps.push_back({[&] { return recordsStored(*units.back()) >= 10; },
                         [&, i] {
                             dialog.open(*app, *window);
                             QWidget* opened = dialog.find(*window);
                             ASSERT_NE(opened, nullptr) << dialog.name;
                             const int atOpen = charactersReceived(*units.back());
                             QTimer::singleShot(8000, [&, i, opened, atOpen] {
                                 seen[i].characters = charactersReceived(*units.back()) - atOpen;
                                 seen[i].verified = status(static_cast<int>(i) + 1) == "verified";
                                 // Still open, unanswered: now it is answered No.
                                 EXPECT_EQ(dialog.find(*window), opened) << dialog.name;
                                 if (auto* box = qobject_cast<QMessageBox*>(opened))
                                     box->button(QMessageBox::No)->click();
                                 else
                                     static_cast<QDialog*>(opened)->reject();
                             });
                         }});
        steps.push_back({[&, i] { return seen[i].characters >= 0; }, [] {}});
        steps.push_back(
            {said("Disconnect the unit of room " + room(i + 1) + "."), [&] { units.clear(); }});
    }
    steps.push_back({said("Connect the unit for room " + room(cases + 1)),
                     [&] { window->stopButton()->click(); }});
    runFacilitySeries(steps);

    for (std::size_t i = 0; i < cases; ++i) {
        const char* name = kDialogsDuringAStore[i].name;
        std::printf(
            "[ figures  ] %s, open 8 s mid-store: the unit received %d characters; "
            "room verified meanwhile: %s\n",
            name, seen[i].characters, seen[i].verified ? "yes" : "no");
        EXPECT_TRUE(seen[i].verified) << name;
        EXPECT_GT(seen[i].characters, 400) << name;  // the rest of the store and its read-back
    }
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(linesWith(readText(home() + "/quarvo-series.csv"), "\"verified\""),
              static_cast<int>(cases) + 1);
}

// Closing the program during a store, agreed to: the unit in hand is stored
// and verified first, then the program ends; the next room is not started.
TEST_F(FacilityWindowLineTest, TheProgramClosedMidStoreEndsAfterTheUnitInHand) {
    window->rooms()->setText(QStringLiteral("0101-0102"));
    runFacilitySeries({
        {said("Connect the unit for room 0101"), [&] { connectUnit(); }},
        {[&] { return recordsStored(*units.back()) >= 10; },
         [&] {
             app->mainWindow().close();
             ASSERT_NE(window->stopQuestion(), nullptr);
             window->stopQuestion()->button(QMessageBox::Yes)->click();
             EXPECT_EQ(endings, 0);  // not while the unit is being stored
         }},
    });
    EXPECT_EQ(status(0), "verified");
    EXPECT_EQ(status(1), "not reached");
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(linesWith(readText(home() + "/quarvo-series.csv"), "\"verified\""), 1);
}

// The line pulled mid-store: said once, as a lost line, with no read-back
// or Verify after it; the room fails with what the unit may hold now.
TEST_F(FacilityWindowLineTest, ALinePulledMidStoreIsSaidOnceAsALostLine) {
    window->rooms()->setText(QStringLiteral("0101"));
    std::string lostBox;
    runFacilitySeries({
        {said("Connect the unit for room 0101"),
         [&] {
             connectUnit();
             lostBox = "The connection to COM1 (" + units.back()->ptyPath() + ") was lost";
         }},
        {[&] { return recordsStored(*units.back()) >= 20; }, [&] { units.clear(); }},
        {[&] { return window->skipButton()->isEnabled(); }, [&] { window->stopButton()->click(); }},
    });
    const auto shownAs = [&](const std::string& start) {
        return std::count_if(installer->shown.begin(), installer->shown.end(),
                             [&](const std::string& text) { return text.rfind(start, 0) == 0; });
    };
    EXPECT_EQ(shownAs(lostBox), 1) << ::testing::PrintToString(installer->shown);
    EXPECT_EQ(shownAs("VERIFY"), 0);
    EXPECT_EQ(shownAs("FAILURE"), 0);
    EXPECT_EQ(shownAs("COM1 ("), 0);  // no read-back reached for the unit gone
    EXPECT_TRUE(status(0).startsWith(QString::fromStdString("failed: " + lostBox)))
        << status(0).toStdString();
    EXPECT_TRUE(status(0).endsWith("; the unit holds a mix of new and old values: store it again."))
        << status(0).toStdString();
    // The journal keeps the system's text and the outcome apart.
    const std::string journal = readText(home() + "/quarvo-series.csv");
    EXPECT_EQ(linesWith(journal, "store cut short"), 1);
    EXPECT_EQ(linesWith(journal, "store it again"), 0);
}

// A unit of another facility: asked about before anything is stored; Yes
// with "every unit" takes the next one without asking; No stores nothing
// and fails the room. The journal keeps what each unit held.
TEST_F(FacilityWindowLineTest, AUnitOfAnotherFacilityIsAskedAboutOnceForTheSeries) {
    const auto question = [&] { return window->storeAnywayQuestion(); };
    runFacilitySeries({
        {said("Connect the unit for room 0101"), [&] { connectProgrammedUnit(); }},
        {[&] { return question() != nullptr; },
         [&] {
             EXPECT_EQ(question()->text().toStdString(),
                       "This unit was programmed for St. Agnes Care Home, room 214.\n\n"
                       "Store it as room 0101 anyway?");
             EXPECT_EQ(question()->textFormat(), Qt::PlainText);
             EXPECT_EQ(recordsStored(*units.back()), 0);
             // The window goes on meanwhile: Stop, Next and the log are live.
             EXPECT_TRUE(window->stopButton()->isEnabled());
             EXPECT_TRUE(
                 log().contains("This unit was programmed for St. Agnes Care Home, room 214"));
             question()->checkBox()->setChecked(true);
             question()->button(QMessageBox::Yes)->click();
         }},
        {said("Disconnect the unit of room 0101."), [&] { units.clear(); }},
        {said("Connect the unit for room 0102"), [&] { connectProgrammedUnit(); }},
        // Said again, not asked: a second question would hold the series here.
        {said("Room 0102 done"), [&] { EXPECT_EQ(question(), nullptr); }},
        {said("Disconnect the unit of room 0102."), [&] { units.clear(); }},
        {said("Connect the unit for room 0103"), [&] { window->stopButton()->click(); }},
    });
    EXPECT_EQ(status(0), "verified");
    EXPECT_EQ(status(1), "verified");
    EXPECT_EQ(log().count("This unit was programmed for St. Agnes Care Home, room 214"), 2);

    // The next series asks again, and No stores nothing.
    window->resume()->setChecked(false);
    window->rooms()->setText(QStringLiteral("0201"));
    runFacilitySeries({
        {said("Connect the unit for room 0201"), [&] { connectProgrammedUnit(); }},
        {[&] { return question() != nullptr; },
         [&] { question()->button(QMessageBox::No)->click(); }},
        {[&] { return window->skipButton()->isEnabled(); },
         [&] {
             EXPECT_EQ(recordsStored(*units.back()), 0);
             window->stopButton()->click();
         }},
    });
    EXPECT_EQ(status(0).toStdString(),
              "failed: This unit was programmed for St. Agnes Care Home, room 214: it was not "
              "stored as room 0201.");
    const JournalRows journal = readJournalRows(home() + "/quarvo-series.csv");
    ASSERT_FALSE(journal.rows.empty());
    EXPECT_EQ(journal.rows.back().outcome, "programmed elsewhere");
    EXPECT_EQ(journal.rows.back().heldFacility, "St. Agnes Care Home");
    EXPECT_EQ(journal.rows.back().heldRoom, "214");
}

// "Store into each unit without asking each time": three units through a
// USB adapter's 16 ms batches, no store question shown, the installation
// log's asked once; each room timed from plugged in to verified.
TEST_F(FacilityWindowLineTest, WithoutAskingThreeRoomsShowNoStoreQuestionAndOneLogQuestion) {
    window->storeWithoutAsking()->setChecked(true);
    std::vector<double> roomSeconds;
    auto plugged = std::chrono::steady_clock::now();
    std::vector<Step> steps;
    for (const QString room : {"0101", "0102", "0103"}) {
        steps.push_back({said("Connect the unit for room " + room), [&] {
                             connectUnit({"--latency-ms", "16"});
                             plugged = std::chrono::steady_clock::now();
                         }});
        steps.push_back({said("Room " + room + " done"), [&] {
                             roomSeconds.push_back(std::chrono::duration<double>(
                                                       std::chrono::steady_clock::now() - plugged)
                                                       .count());
                         }});
        if (room != "0103")
            steps.push_back(
                {said("Disconnect the unit of room " + room + "."), [&] { units.clear(); }});
    }
    runFacilitySeries(steps);
    const auto shown = [&](const std::string& text) {
        return std::count(installer->shown.begin(), installer->shown.end(), text);
    };
    EXPECT_EQ(shown("STORE in DEVICE !  Device Soft Version Is Correct !"), 0);
    EXPECT_EQ(shown("STORE DATA in EXCEL FILE ?"), 1);
    EXPECT_EQ(window->lastEnd()->summary.text(),
              "Programmed 3: 0101 0102 0103\nSkipped 0:\nFailed 0:\n");
    ASSERT_EQ(roomSeconds.size(), 3u);
    std::printf(
        "[ figures  ] window, 16 ms adapter, without asking: seconds per room from plug "
        "to verified: %.2f %.2f %.2f\n",
        roomSeconds[0], roomSeconds[1], roomSeconds[2]);

    // Unticked, the next series asks each unit's questions as a STORE by hand does.
    units.clear();  // room 0103's unit, which the next room would take for another's
    window->storeWithoutAsking()->setChecked(false);
    window->resume()->setChecked(false);
    window->rooms()->setText(QStringLiteral("0201"));
    installer->shown.clear();
    runFacilitySeries({{said("Connect the unit for room 0201"), [&] { connectUnit(); }}});
    EXPECT_EQ(shown("STORE in DEVICE !  Device Soft Version Is Correct !"), 1);
    EXPECT_EQ(shown("STORE DATA in EXCEL FILE ?"), 1);
}

// "Change only chosen fields": three units each holding values of its own.
// The Menu number and the installation month change in each; every other
// record is stored back as that unit held it (no palette reaches the green
// area), and a unit that holds the new values already is not stored.
TEST_F(FacilityWindowLineTest, AChangeSeriesChangesOnlyTheChosenFieldsInEachUnit) {
    const int kPriority = slotOfGreen(green(Input::RF1, RowField::Prio));
    const int kPhone = slotOfGreen(green(Input::RF1, RowField::PhNr1));
    const int kSerial = slotOfGreen(ctl::TxtNewSerialNr);
    const int kMenu = slotOfGreen(ctl::TxtMenuNewPhNr);
    const int kMonth = slotOfGreen(ctl::ComboNewMonth);
    struct OwnUnit {
        std::string room;
        std::map<int, std::string> held;  // slot: its value
    };
    const std::vector<OwnUnit> own{
        {"0101",
         {{kPriority, "2"},
          {kPhone, "0612000101"},
          {kSerial, "QV-0101"},
          {kMenu, "0301112233"},
          {kMonth, "3"}}},
        {"0102",
         {{kPriority, "5"},
          {kPhone, "0612000102"},
          {kSerial, "QV-0102"},
          {kMenu, "0455"},
          {kMonth, "11"}}},
        {"0103",  // right already
         {{kPriority, "6"},
          {kPhone, "0612000103"},
          {kSerial, "QV-0103"},
          {kMenu, "0455"},
          {kMonth, "7"}}},
    };
    const auto padded = [](std::string text) {
        text.resize(std::max<std::size_t>(text.size(), 10), ' ');
        return text;
    };
    window->seriesKind()->changeFields()->click();
    ASSERT_TRUE(window->changeFields()->choose("Menu phone number", "0455"));
    ASSERT_TRUE(window->changeFields()->choose("installation month", "JULY"));
    window->rooms()->setText(QStringLiteral("0101-0103"));
    ASSERT_TRUE(window->startButton()->isEnabled()) << window->plan()->toPlainText().toStdString();

    std::vector<std::vector<std::string>> after(own.size());
    std::vector<int> stored(own.size(), -1);
    std::vector<Step> steps;
    for (std::size_t i = 0; i < own.size(); ++i) {
        const QString room = QString::fromStdString(own[i].room);
        steps.push_back({said("Connect the unit for room " + room), [&, i] {
                             std::vector<std::string> options;
                             for (const auto& [slot, value] : own[i].held)
                                 options.insert(options.end(),
                                                {"--record", std::to_string(slot) + "=" + value});
                             connectProgrammedUnit(options);
                         }});
        const bool right = i == 2;
        steps.push_back({said(right ? "Room " + room + ": already right, nothing stored"
                                    : "Room " + room + " done: VERIFY SUCEEDED !"),
                         [&, i] {
                             // What the unit holds now: its read-back, or the
                             // series' read when nothing was stored.
                             const std::vector<std::string> sent = units.back()->sentRecords();
                             if (sent.size() >= 59) after[i].assign(sent.end() - 59, sent.end());
                             stored[i] = recordsStored(*units.back());
                         }});
        if (!right)
            steps.push_back(
                {said("Disconnect the unit of room " + room + "."), [&] { units.clear(); }});
    }
    runFacilitySeries(steps);
    EXPECT_EQ(window->lastEnd()->summary.text(),
              "Programmed 3: 0101 0102 0103\nSkipped 0:\nFailed 0:\n");
    for (std::size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(own[i].room);
        EXPECT_EQ(stored[i], i == 2 ? 0 : 59);
        const RecordSet defaults = defaultRecords();
        std::vector<std::string> expected(defaults.begin(), defaults.end());
        for (const auto& [slot, value] : own[i].held) expected[slot - 1] = padded(value);
        expected[kMenu - 1] = padded("0455");
        expected[kMonth - 1] = padded("7");
        ASSERT_EQ(after[i].size(), 59u);
        for (std::size_t slot = 0; slot < 59; ++slot)
            EXPECT_EQ(after[i][slot], expected[slot]) << "record " << slot + 1;
    }
    const std::string journal = readText(home() + "/quarvo-series.csv");
    EXPECT_EQ(linesWith(journal, "\"changes: Menu phone number=0455; installation month=JULY\""),
              6);  // the plan and the rooms
    EXPECT_EQ(linesWith(journal, "\"already right\""), 1);
    // The journal is kept for these changes: a resume with them skips every room.
    window->showFacility();
    EXPECT_NE(window->plan()->toPlainText().indexOf("Resume would skip 3 room(s)"), -1)
        << window->plan()->toPlainText().toStdString();
}

}  // namespace
}  // namespace quarvo::line
