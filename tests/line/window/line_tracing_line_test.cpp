// The window's READ with "Keep a line trace" on, against the simulated unit:
// one trace in the traces folder beside the backups, with the outcome; none
// while the choice is off; a folder that cannot take it is said once a
// session and the READ ends as it would without.

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/device/read_from_device.h"
#include "files/trace/trace_file.h"
#include "files/trace/trace_format.h"
#include "line/sim_fixture.h"
#include "ui/assembly/line_tracing.h"
#include "ui/port_window/line_trace_choice.h"

namespace quarvo::line {
namespace {

namespace fs = std::filesystem;

class LineTracingLineTest : public SimLineTest {
  protected:
    void SetUp() override {
        SimLineTest::SetUp();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        controls.setText(ctl::TxtPCSoftVersion, "VER_ORIR-3 \r\n \r\n       \r\n");
        startUnit();
    }
    OperationOutcome tracedRead() {
        return tracing_.run("READ", [this] { return ReadFromDevice(ctx); });
    }
    std::vector<fs::path> traces() const {
        std::vector<fs::path> files;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(tracesFolder(), ignored))
            files.push_back(entry.path());
        return files;
    }

    QTemporaryDir settings_;
    ui::LineTracing tracing_{ctx};
};

TEST_F(LineTracingLineTest, KeepsOneTracePerOperationOnlyWhileTheChoiceIsOn) {
    fs::remove_all(tracesFolder());
    ui::setKeepLineTraces(false);
    ASSERT_TRUE(tracedRead().isDone());
    EXPECT_TRUE(traces().empty());

    ui::setKeepLineTraces(true);
    ASSERT_TRUE(tracedRead().isDone());
    ASSERT_EQ(traces().size(), 1u);
    std::ifstream in(traces()[0], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const TraceParse trace = parseTrace(text.str());
    ASSERT_TRUE(trace.ok()) << trace.error;
    EXPECT_EQ(trace.record.field("program").rfind("quarvo ", 0), 0u);
    EXPECT_EQ(trace.record.field("operation"), "READ");
    EXPECT_EQ(trace.record.events.back().text, "done");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(LineTracingLineTest, AFolderThatCannotTakeTracesIsSaidOnceASession) {
    ui::setKeepLineTraces(true);
    fs::remove_all(tracesFolder());
    fs::create_directories(tracesFolder().parent_path());
    std::ofstream(tracesFolder()) << "a file in the way";
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(tracedRead().isDone());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("The line trace could not be kept in"), std::string::npos);
    fs::remove(tracesFolder());
}

}  // namespace
}  // namespace quarvo::line
