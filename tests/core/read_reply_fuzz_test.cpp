// A READ's reply as the line may deliver it: a unit's correct reply
// (programmed, or never programmed) with bytes gone astray, lost or changed,
// NULs and "!"s put in, the "!" of the handshake followed by noise, and the
// whole handed over in batches split anywhere, with pauses between them.
// Every run must end, with the unit's exact values or with a failure that
// says why. The link has no checksum to lean on: damage that stays inside
// the records it hit (the facility name's free text, a digit changed into
// another) can pass for the unit's own values, and only that may go unsaid.
// Ten thousand runs (about a second) go with every test run; QUARVO_FUZZ_RUNS=N runs N by
// hand (the seed follows QUARVO_FUZZ_SEED, so a failure can be run again).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/device/read_from_device.h"
#include "core/link/serial_link.h"
#include "core/params/slot_table.h"
#include "core/text/quoted_bytes.h"
#include "fake_clock.h"
#include "fake_controls.h"
#include "fake_dialogs.h"
#include "fake_pump.h"
#include "scripted_port.h"
#include "scripted_unit.h"

namespace quarvo::test {
namespace {

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return otherwise;
    return std::atoi(value);
}

// Far beyond every budget of a READ counted in idle turns of 10 ms (the
// handshake's 10 s, the records' 17.5 s) and the longest pause scripted.
constexpr long kTurnLimit = 20000;

constexpr int kFacilityFirstSlot = 52;  // the facility name: slots 52 and 53

std::vector<std::string> programmedUnit() {
    std::vector<std::string> records = ScriptedUnit::parameterRecords();
    records[39] = "0301234567";  // a phone number that fills its record
    records[kFacilityFirstSlot - 1] = "Haus am Li";
    records[kFacilityFirstSlot] = "ndenweg 3 ";
    return records;
}

// A byte of the delivered reply and the place in the unit's reply it came
// from (-1: the line put it in, or changed it).
struct Byte {
    char c;
    int origin;
};

// The unit's reply to ">" as the line delivered it, and the handshake's
// answer.
struct Delivery {
    std::string handshakeAnswer = kReady;  // to the first "?" the unit answers
    int ignoredAsks = 0;                   // "?"s the unit lets pass before it
    std::vector<Byte> bytes;
    std::string reply;
};

class ReplyMutator {
  public:
    explicit ReplyMutator(unsigned seed) : random_(seed) {}

    Delivery mutate(const std::string& reply) {
        Delivery d;
        for (std::size_t i = 0; i < reply.size(); ++i)
            d.bytes.push_back({reply[i], static_cast<int>(i)});
        const int changes = pick(0, 4);
        for (int i = 0; i < changes; ++i) changeOnce(d.bytes);
        for (const Byte& b : d.bytes) d.reply += b.c;

        switch (pick(0, 5)) {
            case 0:
                d.handshakeAnswer = "!!";
                break;
            case 1:
                d.handshakeAnswer = kReady + noise(pick(1, 3));
                break;
            case 2:
                d.handshakeAnswer = noise(1);
                break;
            case 3:
                d.ignoredAsks = pick(1, 3);
                break;
            default:
                break;
        }
        return d;
    }

    // Cuts `bytes` into batches that arrive `gap` turns apart, from turn 2.
    template <typename Arrive>
    bool deliverInBatches(const std::string& bytes, Arrive arrive) {
        bool beyondBudget = false;
        long when = 2;
        std::size_t from = 0;
        while (from < bytes.size()) {
            const std::size_t length = static_cast<std::size_t>(pick(1, 40));
            arrive(when, bytes.substr(from, length));
            from += length;
            const int kind = pick(0, 399);
            if (kind == 0) {
                when += 2500;  // 25 s of silence: more than the read's whole budget
                beyondBudget = beyondBudget || from < bytes.size();
            } else if (kind < 20) {
                when += pick(50, 500);
            } else {
                when += pick(0, 3);
            }
        }
        return beyondBudget;
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    char anyByte() { return static_cast<char>(pick(0, 255)); }
    std::string noise(int length) {
        std::string text;
        for (int i = 0; i < length; ++i) text += anyByte();
        return text;
    }

    void changeOnce(std::vector<Byte>& bytes) {
        if (bytes.empty()) return;
        const auto at = static_cast<std::size_t>(pick(0, static_cast<int>(bytes.size()) - 1));
        const auto put = [&](const std::string& text) {
            for (std::size_t i = 0; i < text.size(); ++i)
                bytes.insert(bytes.begin() + static_cast<long>(at + i), Byte{text[i], -1});
        };
        switch (pick(0, 4)) {
            case 0:
                put(std::string(1, anyByte()));  // a stray byte
                break;
            case 1:
                bytes.erase(bytes.begin() + static_cast<long>(at));  // a lost one
                break;
            case 2: {
                char changed = anyByte();
                while (changed == bytes[at].c) changed = anyByte();
                bytes[at] = Byte{changed, -1};
                break;
            }
            case 3:
                put(std::string(1, '\0'));
                break;
            default:
                put(kReady + noise(pick(0, 2)));
                break;
        }
    }

    std::mt19937 random_;
};

// The window, the state and a unit answering on a scripted port, with the
// link's real line timing and turn floor on a fake clock.
struct World {
    World() { port.attach(pump); }

    FakeClock clock;
    FakePump pump{clock};
    ScriptedPort port;
    FakeControls controls;
    FakeDialogs dialogs;
    ModVelmora state;
    Context ctx{state, controls, dialogs, port, pump, clock};
};

struct Tally {
    int exact = 0, said = 0, insideFacility = 0, insideOtherRecord = 0;
};

bool isFacilitySlot(int slot) {
    return slot == kFacilityFirstSlot || slot == kFacilityFirstSlot + 1;
}

// Whether a byte the unit sent at `origin` stayed inside the record of
// `slot` (the facility name's halves are one text).
bool staysInside(int slot, int origin) {
    const int first = isFacilitySlot(slot) ? kFacilityFirstSlot : slot;
    const int last = isFacilitySlot(slot) ? kFacilityFirstSlot + 1 : slot;
    return origin >= (first - 1) * kRecordLength && origin < last * kRecordLength;
}

// One READ; fails the test on a crash-free ending that breaks the rules.
void readOnce(const std::vector<std::string>& records, ReplyMutator& mutator, unsigned seed,
              Tally& tally) {
    std::string clean;
    for (const std::string& r : records) clean += r;
    clean += kTerminatorRecord;
    const Delivery d = mutator.mutate(clean);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", reply " + quoteBytes(d.reply) + ", answer " +
                 quoteBytes(d.handshakeAnswer));

    World w;
    w.state.VersionChecked = true;  // the store has just checked it: "?" then ">"
    int asks = 0;
    bool pauseBeyondBudget = false;
    w.port.onWrite = [&](const std::string& frame) {
        if (frame == kConnectRequest) {
            const int ask = ++asks;
            if (ask <= d.ignoredAsks) return;
            w.port.arriveIn(2, ask == d.ignoredAsks + 1 ? d.handshakeAnswer : kReady);
        }
        if (frame == kParametersRequest)
            pauseBeyondBudget = mutator.deliverInBatches(
                d.reply,
                [&](long when, const std::string& batch) { w.port.arriveIn(when, batch); });
    };
    std::size_t mostWaiting = 0;
    bool hung = false;
    const auto deliver = w.pump.everyTurn;
    w.pump.everyTurn = [&](long turn) {
        deliver(turn);
        mostWaiting = std::max(mostWaiting, w.port.input.size());
        if (turn > kTurnLimit && w.port.isOpen()) {
            hung = true;
            w.port.setOpen(false);  // ends any wait of the link
        }
    };

    const OperationOutcome outcome = ReadFromDevice(w.ctx);

    ASSERT_FALSE(hung) << "still waiting after " << kTurnLimit << " turns";
    EXPECT_LE(mostWaiting, d.reply.size() + d.handshakeAnswer.size());
    EXPECT_LE(w.port.writes.size(), 100u);  // "?"s are resent on a budget, not without end
    if (!outcome.isDone()) {
        EXPECT_FALSE(outcome.box.empty()) << "a failure nobody was told of";
        ASSERT_FALSE(w.dialogs.shown.empty());
        EXPECT_EQ(w.dialogs.shown.back().text, outcome.box);
        ++tally.said;
        return;
    }
    EXPECT_FALSE(pauseBeyondBudget);
    EXPECT_TRUE(w.dialogs.shown.empty());
    // The link took the line's bytes as they came, ten to a record, in order
    // (an "!" ahead of the first record is a late answer to the handshake).
    const std::size_t firstRecord = d.reply.find_first_not_of(kReady);
    ASSERT_NE(firstRecord, std::string::npos);
    const std::string taken = d.reply.substr(firstRecord);
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        ASSERT_EQ(w.state.Slots[slot],
                  taken.substr(static_cast<std::size_t>(slot - 1) * kRecordLength, kRecordLength))
            << "slot " << slot;

    // A value may differ from the unit's only by bytes the line put in or
    // changed, or by the record's own bytes moved inside it: a byte carried
    // over from another record is a shift the READ must have said.
    bool inFacility = false, inOther = false;
    for (int slot = 1; slot <= kParameterSlots; ++slot) {
        const std::string& unitValue = records[static_cast<std::size_t>(slot - 1)];
        if (w.state.Slots[slot] == unitValue) continue;
        for (int i = 0; i < kRecordLength; ++i) {
            const Byte& got =
                d.bytes[firstRecord + static_cast<std::size_t>((slot - 1) * kRecordLength + i)];
            if (got.c == unitValue[static_cast<std::size_t>(i)] || got.origin < 0) continue;
            ASSERT_TRUE(staysInside(slot, got.origin))
                << "slot " << slot << " came as " << quoteBytes(w.state.Slots[slot])
                << ", shifted, and the READ said nothing";
        }
        (isFacilitySlot(slot) ? inFacility : inOther) = true;
    }
    if (inOther) {
        ++tally.insideOtherRecord;
    } else if (inFacility) {
        ++tally.insideFacility;
    } else {
        ++tally.exact;
    }
}

TEST(ReadReplyFuzz, EveryDamagedReplyEndsWithTheUnitsValuesOrIsSaid) {
    const int runs = fromEnvironment("QUARVO_FUZZ_RUNS", 10000);
    const auto firstSeed = static_cast<unsigned>(fromEnvironment("QUARVO_FUZZ_SEED", 1));
    const std::vector<std::vector<std::string>> units{
        programmedUnit(), std::vector<std::string>(kParameterSlots, std::string(10, ' '))};
    Tally tally;
    const auto start = std::chrono::steady_clock::now();
    int run = 0;
    for (; run < runs && !HasFatalFailure(); ++run) {
        const unsigned seed = firstSeed + static_cast<unsigned>(run);
        ReplyMutator mutator(seed);
        readOnce(units[static_cast<std::size_t>(run) % units.size()], mutator, seed, tally);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << run << " READs in " << took.count() << " s (" << run / took.count()
              << "/s): " << tally.exact << " exact, " << tally.said << " said, "
              << tally.insideFacility << " damaged inside the facility name, "
              << tally.insideOtherRecord << " inside another record they hit\n";
    // The mutations reach both ends: values taken whole and damage said.
    if (run >= 100 && !HasFatalFailure()) {
        EXPECT_GT(tally.exact, run / 20);
        EXPECT_GT(tally.said, run / 20);
    }
}

}  // namespace
}  // namespace quarvo::test
