/*
 * Exercises UnitProtocol with no real line or clock: RecordingLine queues each frame the unit
 * sends, and the fixture decides when frames count as sent (transmit), which bytes arrive
 * (receive) and how far time moves (elapse). Order matters, because the unit reacts to frameSent,
 * so an answer waiting on an earlier frame only appears after transmit. The cases cover the read
 * commands, the '<' store with its per-slot '!' and quiet-time record framing, and the fault
 * options.
 */
#include "unit_protocol.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Builds default options with one change, so a case table can list single faults inline.
template <typename Change>
SimOptions with(Change change) {
    SimOptions o;
    change(o);
    return o;
}

// Records what the unit puts on the line; frames count as sent when the
// test says so, as the paced writer would report them.
class RecordingLine : public UnitLine {
  public:
    // Frames wait here until transmit hands them back; only then does the unit see them as sent.
    std::deque<LineFrame> queued;
    std::vector<std::string> logLines;
    bool dropped = false;

    void send(LineFrame frame) override { queued.push_back(std::move(frame)); }
    void log(const std::string& line) override { logLines.push_back(line); }
    void drop() override { dropped = true; }
};

class UnitProtocolTest : public ::testing::Test {
  protected:
    RecordingLine line;
    Nanos now = 0;
    std::unique_ptr<UnitProtocol> unit;

    void start(SimOptions options = {}) {
        // A fixed seed makes the random faults repeatable.
        options.seed = 1;
        // Each call replaces the unit but reuses line, so tests that restart reset line first.
        unit = std::make_unique<UnitProtocol>(options, defaultRecords(), line, now);
    }

    // Everything queued goes out; its log lines are printed as the server does.
    std::string transmit() {
        std::string wire;
        while (!line.queued.empty()) {
            LineFrame f = std::move(line.queued.front());
            line.queued.pop_front();
            wire += f.bytes;
            // A frame's log lines are written when it goes out, so TX lines follow the RX that
            // caused them.
            for (auto& l : f.logLines) line.log(l);
            // frameSent lets the unit queue what follows a frame, such as its next request during
            // a store.
            unit->frameSent(f, now);
        }
        return wire;
    }

    void receive(std::string_view bytes) { unit->received(bytes, now); }

    // Lets time pass up to `span`, firing the unit's timers on the way.
    void elapse(Nanos span) {
        const Nanos end = now + span;
        while (auto due = unit->nextTimer()) {
            if (*due > end) break;
            // An overdue timer fires at the current time, never moving the clock backwards.
            now = std::max(now, *due);
            unit->timer(now);
        }
        // Timers past the window stay pending while the clock still ends at now + span.
        now = end;
    }

    // The PC side of a store: answers each "!" with the next text.
    std::string store(const std::vector<std::string>& texts) {
        receive("<");
        std::string seen;
        for (const std::string& text : texts) {
            const std::string asked = transmit();
            seen += asked;
            // Anything but a lone '!' ends the PC side, and what came is still returned.
            if (asked != "!") break;
            receive(text);
            // Twenty quiet milliseconds end the record, so the next transmit holds the unit's next
            // request.
            elapse(20 * kMilli);
        }
        seen += transmit();
        return seen;
    }

    static std::vector<std::string> numbered(const char* prefix) {
        std::vector<std::string> texts;
        for (int i = 1; i <= kRecordCount; ++i) {
            std::string t = prefix + std::to_string(i);
            // Pads to 10 bytes, e.g. "S7" plus eight spaces.
            texts.push_back(t + std::string(10 - t.size(), ' '));
        }
        return texts;
    }

    std::string allRecords() const {
        std::string s;
        for (const auto& r : defaultRecords()) s += r;
        return s;
    }
};

TEST_F(UnitProtocolTest, DefaultRecordsAreAFullPaddedSet) {
    const RecordSet records = defaultRecords();
    for (const std::string& r : records) EXPECT_EQ(r.size(), kRecordLength) << r;
    EXPECT_EQ(records[0], "Y         ");
    EXPECT_EQ(records[57], "Release\r\n ");
    EXPECT_EQ(records[51] + records[52], "St. Agnes Care Home ");
}

TEST_F(UnitProtocolTest, AnswersEachCommandOfAWellBehavedUnit) {
    start();
    const struct {
        const char* command;
        std::string answer;
    } cases[] = {
        {"?", "!"},
        {"^", "VER_ORIR-3----------"},
        {">", allRecords() + "----------"},
    };
    for (const auto& c : cases) {
        receive(c.command);
        EXPECT_EQ(transmit(), c.answer) << c.command;
    }
    EXPECT_EQ(line.logLines[0], "RX ?");
    EXPECT_EQ(line.logLines[1], "TX !");
    // Index trace: 0 RX ?, 1 TX !, 2 RX ^, 3 and 4 the version frames, 5 RX >, 6 record 1, so 7 is
    // record 2.
    EXPECT_EQ(line.logLines[3], "TX VERSION \"VER_ORIR-3\"");
    EXPECT_EQ(line.logLines[4], "TX TERMINATOR");
    EXPECT_EQ(line.logLines[7], "TX RECORD 2 \"Y         \"");
    EXPECT_EQ(line.logLines.back(), "TX TERMINATOR");
}

TEST_F(UnitProtocolTest, RecordsAreSeparateFramesWithAGapBeforeEach) {
    start();
    receive(">");
    // 59 records plus the terminator, each its own 10-byte frame behind the default 15 ms gap.
    ASSERT_EQ(line.queued.size(), 60u);
    for (const LineFrame& f : line.queued) {
        EXPECT_EQ(f.bytes.size(), 10u);
        EXPECT_EQ(f.leadTime, 15 * kMilli);
        EXPECT_FALSE(f.burst);
    }
}

TEST_F(UnitProtocolTest, PiledUpHandshakesGetOneAnswerUntilItIsOut) {
    start();
    // Several '?' before the '!' is out get one answer; a '?' after transmit gets a fresh one.
    receive("??");
    receive("?");
    EXPECT_EQ(transmit(), "!");
    receive("?");
    EXPECT_EQ(transmit(), "!");
}

TEST_F(UnitProtocolTest, UnknownBytesAreLoggedAndIgnored) {
    start();
    // Adjacent unknown bytes are logged as one IGNORED entry, split at each command byte.
    receive("x\r?\xFF");
    EXPECT_EQ(transmit(), "!");
    const std::vector<std::string> expected = {"RX IGNORED \"x\\r\"", "RX ?",
                                               "RX IGNORED \"\\xFF\"", "TX !"};
    EXPECT_EQ(line.logLines, expected);
}

TEST_F(UnitProtocolTest, StoreHoldsWhatItGetsAndReadsItBack) {
    start();
    std::vector<std::string> texts = numbered("S");
    // Index 5 is slot 6; a text longer than 10 bytes is kept and read back whole.
    texts[5] = "TWELVE CHARS";  // longer than a record: held whole
    texts[57] = "Release\r\n ";
    // One '!' per slot, 59 in all, none after the last record.
    EXPECT_EQ(store(texts), std::string(59, '!'));
    EXPECT_EQ(line.logLines.back(), "STORE COMPLETE");
    EXPECT_FALSE(unit->storing());

    receive(">");
    std::string expected;
    for (const auto& t : texts) expected += t;
    EXPECT_EQ(transmit(), expected + "----------");
    EXPECT_NE(
        std::find(line.logLines.begin(), line.logLines.end(), "RX RECORD 58 \"Release\\r\\n \""),
        line.logLines.end());
}

TEST_F(UnitProtocolTest, RecordArrivingInPiecesIsOneRecord) {
    start();
    receive("<");
    transmit();
    receive("0123");
    elapse(3 * kMilli);
    receive("456789");
    elapse(2 * kMilli);  // not yet quiet long enough
    receive("AB");
    elapse(20 * kMilli);
    // Pieces closer together than the quiet time join into one 12-byte record.
    EXPECT_EQ(unit->records()[0], "0123456789AB");
    EXPECT_EQ(transmit(), "!");  // asks for slot 2
}

TEST_F(UnitProtocolTest, LastRecordIsTenBytesSoTheReadBackHandshakeIsAnswered) {
    start();
    std::vector<std::string> texts = numbered("L");
    texts.pop_back();
    store(texts);
    ASSERT_TRUE(unit->storing());
    // The tenth byte ends the last record at once, without waiting for quiet, so the '?' in the
    // same chunk is taken as a command.
    receive("L59       ?");  // the PC closed, reopened and asked at once
    EXPECT_EQ(unit->records()[58], "L59       ");
    EXPECT_FALSE(unit->storing());
    EXPECT_EQ(transmit(), "!");
    const std::vector<std::string> tail(line.logLines.end() - 4, line.logLines.end());
    const std::vector<std::string> expected = {"RX RECORD 59 \"L59       \"", "STORE COMPLETE",
                                               "RX ?", "TX !"};
    EXPECT_EQ(tail, expected);
}

TEST_F(UnitProtocolTest, NoReadyAfterStopsAskingAndKeepsWhatCame) {
    SimOptions o;
    o.noReadyAfter = 20;
    start(o);
    // The unit asks 20 times and stops; slot 20 is stored and slot 21 keeps its default.
    EXPECT_EQ(store(numbered("N")), std::string(20, '!'));
    EXPECT_EQ(line.logLines.back(), "STORE STOPPED 20");
    EXPECT_EQ(unit->records()[19], "N20       ");
    EXPECT_EQ(unit->records()[20], defaultRecords()[20]);
    receive("?");  // back to taking commands
    EXPECT_EQ(transmit(), "!");
}

TEST_F(UnitProtocolTest, StalledStoreIsGivenUpAndCommandsWorkAgain) {
    start();
    receive("<");
    transmit();
    receive("ABC");
    // Past the default 5000 ms store timeout the store is aborted and the partial "ABC" is not
    // kept.
    elapse(6000 * kMilli);
    EXPECT_EQ(line.logLines.back(), "STORE ABORTED 0");
    EXPECT_EQ(unit->records()[0], defaultRecords()[0]);
    receive("?");
    EXPECT_EQ(transmit(), "!");
}

TEST_F(UnitProtocolTest, ReadFaults) {
    const struct {
        const char* name;
        SimOptions options;
        std::string answer;
    } cases[] = {
        {"early 0", with([](SimOptions& o) { o.earlyTerminator = 0; }), "----------"},
        {"early 58", with([](SimOptions& o) { o.earlyTerminator = 58; }),
         allRecords().substr(0, 580) + "----------"},
        {"missing", with([](SimOptions& o) { o.missingTerminator = true; }),
         allRecords() + "Record 60 "},
    };
    for (const auto& c : cases) {
        // Fresh frames and logs for each case before the unit is rebuilt.
        line = RecordingLine();
        start(c.options);
        receive(">");
        EXPECT_EQ(transmit(), c.answer) << c.name;
    }
}

TEST_F(UnitProtocolTest, VersionFaults) {
    const struct {
        const char* name;
        SimOptions options;
        std::string answer;
        size_t frames;
    } cases[] = {
        {"other", with([](SimOptions& o) { o.version = "VER_ORIR-4"; }), "VER_ORIR-4----------", 2},
        {"immediate", with([](SimOptions& o) { o.immediateTerminator = true; }), "----------", 1},
        {"glued", with([](SimOptions& o) { o.gluedVersion = true; }), "VER_ORIR-3----------", 1},
    };
    for (const auto& c : cases) {
        line = RecordingLine();
        start(c.options);
        receive("^");
        ASSERT_EQ(line.queued.size(), c.frames) << c.name;
        if (c.frames == 1) {
            EXPECT_TRUE(line.queued[0].burst || c.answer.size() == 10) << c.name;
        }
        EXPECT_EQ(transmit(), c.answer) << c.name;
    }
}

TEST_F(UnitProtocolTest, ASlowUnitAnswersEveryQuestionMarkLate) {
    start(with([](SimOptions& o) { o.replyMs = 45; }));
    receive("?");
    receive("?");
    // With replyMs each '?' is queued as its own delayed frame.
    ASSERT_EQ(line.queued.size(), 2u);
    EXPECT_EQ(line.queued[0].leadTime, 45 * kMilli);
    EXPECT_EQ(transmit(), "!!");
    receive("<");
    ASSERT_EQ(line.queued.size(), 1u);
    // The store's first '!' waits for the 15 ms gap plus the 45 ms reply time.
    EXPECT_EQ(line.queued[0].leadTime, (15 + 45) * kMilli);
}

TEST_F(UnitProtocolTest, PacedBangBangIsTwoCharactersAtTheLinesPace) {
    start(with([](SimOptions& o) { o.pacedBangBang = true; }));
    receive("?");
    ASSERT_EQ(line.queued.size(), 1u);
    EXPECT_FALSE(line.queued[0].burst);
    EXPECT_EQ(transmit(), "!!");
}

TEST_F(UnitProtocolTest, AStrayByteComesRightBeforeTheNthReady) {
    start(with([](SimOptions& o) { o.strayBeforeReady = 3; }));
    receive("<");
    std::string asked;
    for (const char* text : {"N1        ", "N2        ", "N3        "}) {
        asked += transmit();
        receive(text);
        elapse(20 * kMilli);
    }
    // A NUL precedes the third request, and the records around it are stored normally.
    EXPECT_EQ(asked, std::string("!!") + '\0' + "!");
    EXPECT_EQ(unit->records()[2], "N3        ");
}

TEST_F(UnitProtocolTest, BangBangIsOneBurst) {
    start(with([](SimOptions& o) { o.bangBang = true; }));
    receive("?");
    ASSERT_EQ(line.queued.size(), 1u);
    EXPECT_TRUE(line.queued[0].burst);
    EXPECT_EQ(transmit(), "!!");
}

TEST_F(UnitProtocolTest, SilentUnitLogsButNeverAnswers) {
    start(with([](SimOptions& o) { o.silent = true; }));
    receive("?^><");
    EXPECT_EQ(transmit(), "");
    // Each of the four command bytes is logged, none answered, and '<' starts no store.
    EXPECT_EQ(line.logLines.size(), 4u);
    EXPECT_FALSE(unit->storing());
}

TEST_F(UnitProtocolTest, DropAfterRecordsOfAReadOrAStore) {
    start(with([](SimOptions& o) { o.dropAfter = 3; }));
    receive(">");
    std::string wire;
    // Frames go out until drop() is called: 3 records, 30 bytes.
    while (!line.dropped && !line.queued.empty()) {
        LineFrame f = line.queued.front();
        line.queued.pop_front();
        wire += f.bytes;
        unit->frameSent(f, now);
    }
    EXPECT_EQ(wire, allRecords().substr(0, 30));

    line = RecordingLine();
    start(with([](SimOptions& o) { o.dropAfter = 2; }));
    store(numbered("D"));
    // In a store the drop comes after the second record is received and logged.
    EXPECT_TRUE(line.dropped);
    EXPECT_EQ(unit->records()[1], "D2        ");
    EXPECT_EQ(line.logLines.back(), "RX RECORD 2 \"D2        \"");

    line = RecordingLine();
    start(with([](SimOptions& o) { o.dropAfter = 0; }));
    receive("<");
    // dropAfter 0 drops at the start of a store, before any '!'.
    EXPECT_TRUE(line.dropped);
    EXPECT_EQ(transmit(), "");
}

TEST_F(UnitProtocolTest, GarbageNeverPassesForAReadySignal) {
    start(with([](SimOptions& o) { o.garbage = true; }));
    // Over 200 rounds with the fixed seed, each '?' gets noise and none of it holds '!'.
    for (int i = 0; i < 200; ++i) {
        receive("?");
        const std::string wire = transmit();
        EXPECT_FALSE(wire.empty());
        EXPECT_EQ(wire.find('!'), std::string::npos);
    }
    receive("<");
    EXPECT_FALSE(unit->storing());
    // Noise keeps coming while nobody asks.
    transmit();
    // With no commands for 2 s the unit still queues noise from its own timer.
    elapse(2000 * kMilli);
    EXPECT_GE(line.queued.size(), 2u);
}

}  // namespace
