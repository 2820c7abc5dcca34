// The Facility window's series against simulated units on a pseudo-terminal,
// as an installer runs it: three rooms, a unit found when it answers, a
// silent unit reached with Next that fails and is skipped, the window closed
// while the series waits for the next unit, and a resume that programs only
// the rooms not verified.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "files/palette/palette_operations.h"
#include "sim_fixture.h"
#include "ui/assembly/facility_access.h"
#include "ui/assembly/quarvo_application.h"
#include "ui/facility_window/facility_window.h"
#include "ui/facility_window/room_table.h"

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

class YesDialogs : public Dialogs {
  public:
    void message(const std::string&, const std::string&) override {}
    Answer ask(const std::string&, const std::string&, Answer) override { return Answer::Yes; }
};

std::string readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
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
        platform.endProgram = [] {};
        app = std::make_unique<ui::QuarvoApplication>(std::move(platform));
        app->context().turnFloor = 5us;  // a silent unit's handshake gives up after 2 s
        const std::string palette = home() + "/facility.pal";
        YesDialogs yes;
        ASSERT_TRUE(storeInPalette(app->controls(), yes, palette).isDone());
        std::ofstream(home() + "/rooms.csv", std::ios::binary)
            << "room;serial\r\n0101;SN-0101\r\n0102;SN-0102\r\n0103;SN-0103\r\n";
        app->facility().showFacility();
        window = app->facility().window();
        window->setJournal(home() + "/quarvo-series.csv");
        window->rooms()->setText(QString::fromStdString(home() + "/rooms.csv"));
        window->palette()->setEditText(QString::fromStdString(palette));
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
        driver.setInterval(50);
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
    void connectUnit(std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--gap-ms", std::to_string(kUnitGapMs)});
        units.push_back(std::make_unique<UnitSimProcess>(home(), 1, options));
        ASSERT_TRUE(units.back()->running());
    }
    std::function<bool()> said(const QString& text) {
        return [this, text] { return log().contains(text); };
    }

    QTemporaryDir settings;
    InstallerDialogs* installer = nullptr;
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
             window->skipButton()->click();
         }},
        {said("Disconnect the unit of room 0102."), [&] { units.clear(); }},
        {said("Connect the unit for room 0103"), [&] { window->close(); }},
    });
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(std::count_if(installer->shown.begin(), installer->shown.end(),
                            [](const std::string& text) {
                                return text.rfind("A series is running.", 0) == 0;
                            }),
              1);  // closing asked first
    EXPECT_TRUE(status(1).startsWith("skipped: TIMEOUT")) << status(1).toStdString();
    EXPECT_EQ(status(2), "not reached");
    ASSERT_NE(window->lastEnd(), nullptr);
    EXPECT_EQ(window->lastEnd()->summary.text(),
              "Programmed 1: 0101\nSkipped 1: 0102\nFailed 0:\nNot reached 1: 0103\n");
    const std::string journal = readText(home() + "/quarvo-series.csv");
    EXPECT_EQ(count(journal, "\"verified\""), 1);
    EXPECT_EQ(count(journal, "\"failed: TIMEOUT"), 1);
    EXPECT_EQ(count(journal, "\"COM1\""), 2);
    EXPECT_EQ(count(journal, "\"Quarvo 5.34\""), 2);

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
    EXPECT_EQ(count(readText(home() + "/quarvo-series.csv"), "\"verified\""), 3);
    EXPECT_EQ(app->controls().text(ctl::TxtSerialNr), "SN-0103   ");
}

}  // namespace
}  // namespace quarvo::line
