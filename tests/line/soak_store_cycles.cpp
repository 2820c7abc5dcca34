// Soak: many STORE -> read-back -> Verify cycles against one simulated unit,
// each with other green values. Disabled in the normal run; scripts/soak.sh
// runs it (QUARVO_SOAK_CYCLES, default 200) and reads its summary line.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/device/store_into_device.h"
#include "core/params/light_colour.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "process_freezes.h"
#include "sim_fixture.h"
#include "window_stalls.h"

namespace quarvo::line {
namespace {

// VmHWM and VmRSS of this process, in kB.
struct Memory {
    long peakKb = 0;
    long residentKb = 0;
};

Memory memoryNow() {
    Memory m;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) m.peakKb = std::atol(line.c_str() + 6);
        if (line.rfind("VmRSS:", 0) == 0) m.residentKb = std::atol(line.c_str() + 6);
    }
    return m;
}

// The fixture's pump, timing the longest stretch between two poll turns: a
// stretch longer than the unit's gap between records glues two of them.
class TimingPump : public EventPump {
  public:
    explicit TimingPump(EventPump& inner) : inner_(inner) {}
    void runPending() override {
        const auto now = std::chrono::steady_clock::now();
        if (last_.time_since_epoch().count() != 0) longest = std::max(longest, now - last_);
        inner_.runPending();
        last_ = std::chrono::steady_clock::now();
    }
    std::chrono::nanoseconds waitForActivity(std::chrono::nanoseconds most) override {
        return inner_.waitForActivity(most);
    }
    void restart() {
        longest = {};
        last_ = {};
    }
    std::chrono::steady_clock::duration longest{};

  private:
    EventPump& inner_;
    std::chrono::steady_clock::time_point last_{};
};

class GreenValues {
  public:
    explicit GreenValues(unsigned seed) : random_(seed) {}

    // Values the editing rules allow, in every shape they can take.
    void fill(Controls& c) {
        static const char* const flags[] = {"Y", "N", ""};
        static const char* const lights[] = {"", "W", "R", "B"};
        for (Input input : kInputs) {
            c.setText(green(input, RowField::PhNr1), digits(0, 10));
            c.setText(green(input, RowField::PhNr2), digits(0, 10));
            c.setText(green(input, RowField::Delay), pick({"", "0", "5", "15", "99", "1.", "."}));
            c.setText(green(input, RowField::Redial1), flags[below(3)]);
            c.setText(green(input, RowField::Redial2), flags[below(3)]);
            c.setText(green(input, RowField::Silent), flags[below(3)]);
            const std::string light = lights[below(4)];
            c.setText(green(input, RowField::Light), light);  // with its colour, as a click sets it
            c.setBackground(green(input, RowField::Light),
                            lightColourFor(light).value_or(colour::kGreenArea));
            c.setText(green(input, RowField::Prio), std::to_string(1 + below(6)));
        }
        c.setText(ctl::TxtMenuNewPhNr, digits(0, 10));
        c.setText(ctl::TxtActivitiesNewPhNr, digits(0, 10));
        c.setText(ctl::TxtMenuActivitiesNewDelay, pick({" ", "", "3", "45"}));
        c.setText(ctl::TxtNewRoomNr, digits(0, 10));
        c.setText(ctl::TxtNewSerialNr, text(0, 10));
        c.setText(ctl::TxtNewFacilityName, text(0, 20));
        c.setIndex(ctl::ComboNewYear, below(19));
        c.setIndex(ctl::ComboNewMonth, below(13));
        c.setIndex(ctl::ComboNewDate, below(32));
    }

  private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::string pick(std::initializer_list<const char*> options) {
        return *(options.begin() + below(static_cast<int>(options.size())));
    }
    std::string digits(int shortest, int longest) {
        std::string s(static_cast<std::size_t>(shortest + below(longest - shortest + 1)), '0');
        for (char& ch : s) ch = static_cast<char>('0' + below(10));
        return s;
    }
    // Letters, digits, blanks, a line break and Windows-1252 letters.
    std::string text(int shortest, int longest) {
        static const std::string alphabet =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -.,\"'\xE4\xF6\xFC\xE9";
        std::string s;
        const int length = shortest + below(longest - shortest + 1);
        while (static_cast<int>(s.size()) < length) {
            if (length - static_cast<int>(s.size()) >= 2 && below(12) == 0)
                s += "\r\n";
            else
                s += alphabet[static_cast<std::size_t>(below(static_cast<int>(alphabet.size())))];
        }
        return s;
    }

    std::mt19937 random_;
};

// The fixture keeps every line the simulator prints, in this process; a fresh
// simulator every kCyclesPerUnit cycles bounds that store, so memory growth
// across the run is the program's own.
constexpr int kCyclesPerUnit = 25;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::max(0, std::atoi(value)) : fallback;
}

// QUARVO_SOAK_CYCLES (200), QUARVO_SOAK_GAP_MS: the unit's gap between records
// (15, its default), QUARVO_SOAK_STALL_MS: the window's thread sleeps this
// long every 500 ms (100; 0 for none), QUARVO_SOAK_FREEZE_MS: the whole
// program, reader thread included, stands still this long every 300 ms (0,
// none), QUARVO_SOAK_LATENCY_MS: the unit behind a USB adapter with this
// batch period (0, none).
TEST_F(SimLineTest, DISABLED_SoakStoreReadBackVerify) {
    const int cycles = std::max(1, fromEnvironment("QUARVO_SOAK_CYCLES", 200));
    const std::string gapMs = std::to_string(fromEnvironment("QUARVO_SOAK_GAP_MS", 15));
    const int stallMs = fromEnvironment("QUARVO_SOAK_STALL_MS", 100);
    const int freezeMs = fromEnvironment("QUARVO_SOAK_FREEZE_MS", 0);
    const std::string latencyMs = std::to_string(fromEnvironment("QUARVO_SOAK_LATENCY_MS", 0));
    std::unique_ptr<WindowStalls> stalls;
    if (stallMs > 0)
        stalls = std::make_unique<WindowStalls>(std::chrono::milliseconds(500),
                                                std::chrono::milliseconds(stallMs));
    std::unique_ptr<ProcessFreezes> freezes;
    if (freezeMs > 0)
        freezes = std::make_unique<ProcessFreezes>(std::chrono::milliseconds(300),
                                                   std::chrono::milliseconds(freezeMs));
    applyInitialContent(controls);
    runStartUpSequence(state, controls, clock);
    GreenValues values(20261212);

    TimingPump timing(pump);
    Context timed{state, controls, dialogs, port, timing, clock};
    double longestTurnGapMs = 0;

    const Memory start = memoryNow();
    Memory afterFirstUnit;
    int failures = 0;
    double totalMs = 0, slowestMs = 0, fastestMs = 1e9;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        if ((cycle - 1) % kCyclesPerUnit == 0) {
            if (cycle > 1) {
                port.close();
                const Memory now = memoryNow();
                std::printf("SOAK memory_kB after cycle %d VmHWM=%ld VmRSS=%ld\n", cycle - 1,
                            now.peakKb, now.residentKb);
            }
            startUnit({"--gap-ms", gapMs, "--latency-ms", latencyMs, "--log-times"});
        }
        const std::size_t firstLine = unit().lines(std::chrono::milliseconds(0)).size();
        values.fill(controls);
        dialogs.shown.clear();
        dialogs.answers = {Answer::Yes};
        const auto begun = std::chrono::steady_clock::now();
        timing.restart();
        storeIntoDevice(timed);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun)
                .count();
        totalMs += ms;
        slowestMs = std::max(slowestMs, ms);
        fastestMs = std::min(fastestMs, ms);
        const double gapMs = std::chrono::duration<double, std::milli>(timing.longest).count();

        const auto texts = dialogs.texts();
        const bool good = texts.size() == 2 && texts[1] == "VERIFY SUCEEDED !" &&
                          controls.tag(ctl::CmdVerify) == "true" && !port.isOpen();
        if (good) longestTurnGapMs = std::max(longestTurnGapMs, gapMs);
        if (!good) {
            ++failures;
            std::printf(
                "cycle %d failed after %.0f ms (longest stretch between poll turns %.1f ms):",
                cycle, ms, gapMs);
            for (const auto& t : texts) std::printf(" [%s]", t.c_str());
            std::printf("\n");
            // Each with its time since the cycle's first line: an answer the
            // unit sent late shows here; one that reached the PC late does not.
            const auto lines = unit().lines();
            double cycleStartMs = -1;
            for (std::size_t i = firstLine; i < lines.size(); ++i) {
                const char* line = lines[i].c_str();
                char* text = nullptr;
                const double atMs = line[0] == '@' ? std::strtod(line + 1, &text) : 0;
                if (!text || *text != ' ') {
                    std::printf("  unit: %s\n", line);
                    continue;
                }
                if (cycleStartMs < 0) cycleStartMs = atMs;
                std::printf("  unit: %9.3f ms %s\n", atMs - cycleStartMs, text + 1);
            }
            // What the read-back took: a glued or a lost record shows here.
            for (int slot = 1; slot <= kParameterSlots; ++slot)
                std::printf("  slot %d: %zu \"%s\"\n", slot, state.Slots[slot].size(),
                            state.Slots[slot].c_str());
        }
        if (cycle == kCyclesPerUnit) afterFirstUnit = memoryNow();
    }
    const Memory end = memoryNow();
    std::printf(
        "SOAK gap_ms=%s latency_ms=%s stall_ms=%d every 500 ms, stalls=%d, freeze_ms=%d every "
        "300 ms\n",
        gapMs.c_str(), latencyMs.c_str(), stallMs, stalls ? stalls->count : 0, freezeMs);
    std::printf(
        "SOAK cycles=%d failures=%d mean_ms=%.0f fastest_ms=%.0f slowest_ms=%.0f "
        "longest_turn_gap_in_good_cycles_ms=%.1f\n",
        cycles, failures, totalMs / cycles, fastestMs, slowestMs, longestTurnGapMs);
    std::printf(
        "SOAK memory_kB start VmHWM=%ld VmRSS=%ld | after cycle %d VmHWM=%ld VmRSS=%ld | "
        "end VmHWM=%ld VmRSS=%ld\n",
        start.peakKb, start.residentKb, kCyclesPerUnit, afterFirstUnit.peakKb,
        afterFirstUnit.residentKb, end.peakKb, end.residentKb);
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace quarvo::line
