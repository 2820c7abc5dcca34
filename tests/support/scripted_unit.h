#pragma once
// The unit's side of a scripted port: answers "?", "^" and ">" a few poll
// turns after each command, and after "<" asks "!" for each record, which it
// then holds, so a read after a store gives back what was stored. Its knobs
// play the faults a unit shows on site.

#include <algorithm>
#include <string>
#include <vector>

#include "core/link/serial_link.h"
#include "fake_pump.h"
#include "scripted_port.h"

namespace quarvo::test {

struct ScriptedUnit {
    // "?": answered with `ready` (empty: silent), at most `connectAnswers` times.
    std::string ready = "!";
    int connectAnswers = 1 << 30;
    // "^": the version record, then `afterVersion` (empty: nothing).
    std::string version = "VER_ORIR-3";
    std::string afterVersion = kTerminatorRecord;
    // ">": the first `readRecords` of `records`, then `afterRecords` (empty:
    // nothing), or with `dropOnRead` the line goes dead after them.
    std::vector<std::string> records = parameterRecords();
    int readRecords = 59;
    std::string afterRecords = kTerminatorRecord;
    bool dropOnRead = false;
    // "<": "!" for slots 1..readyFor, then silence; the line goes dead as slot
    // `dropAfterSlot` arrives, or a few turns later with `dropWhileAskingAfterSlot`.
    int readyFor = 59;
    int dropAfterSlot = 0;
    int dropWhileAskingAfterSlot = 0;
    long delay = 2;            // turns between command and answer
    long spacing = 3;          // turns between records
    FakePump* pump = nullptr;  // needed by the drops that come later

    int received = 0;  // records taken by the latest store
    bool storing = false;

    // The record the unit holds for slot 1..59.
    const std::string& slot(int n) const { return records[static_cast<std::size_t>(n - 1)]; }

    void answerOn(ScriptedPort& port) {
        port.onWrite = [this, &port](const std::string& frame) {
            if (storing) return takeRecord(port, frame);
            if (frame == "?" && !ready.empty() && connectAnswers-- > 0) port.arriveIn(delay, ready);
            if (frame == "^") send(port, {version, afterVersion});
            if (frame == "<") {
                storing = true;
                received = 0;
                if (readyFor > 0) port.arriveIn(delay, "!");
            }
            if (frame == ">") answerRead(port);
        };
    }

    void send(ScriptedPort& port, const std::vector<std::string>& sequence) const {
        long when = delay;
        for (const auto& record : sequence) {
            if (!record.empty()) port.arriveIn(when, record);
            when += spacing;
        }
    }

    // 59 records of 10 characters, trailing blanks kept, each one a unit
    // can hold: flags, lights and priorities as their buttons cycle (varied
    // from input to input), every other slot its own number.
    static std::vector<std::string> parameterRecords(int count = 59) {
        std::vector<std::string> records;
        for (int slot = 1; slot <= count; ++slot) records.push_back(heldRecord(slot, slot));
        return records;
    }

    // What a unit can hold in `slot`, chosen by `variant`; a number outside
    // the flag, light and priority slots.
    static std::string heldRecord(int slot, int variant) {
        std::string text = std::to_string(variant);
        if (slot <= 30) {
            static const char* const kLights[] = {"", "W", "R", "B"};
            switch ((slot - 1) % 5) {
                case 3:
                    text = kLights[variant % 4];
                    break;
                case 4:
                    text = std::to_string(1 + variant % 6);
                    break;
                default:
                    text = variant % 2 ? "Y" : "N";
            }
        }
        text.resize(10, ' ');
        return text;
    }

  private:
    void answerRead(ScriptedPort& port) {
        const auto count =
            std::min<std::size_t>(static_cast<std::size_t>(readRecords), records.size());
        std::vector<std::string> sequence(records.begin(),
                                          records.begin() + static_cast<long>(count));
        if (dropOnRead) {
            send(port, sequence);
            const long end = delay + spacing * static_cast<long>(count) + 1;
            pump->at(pump->turns + end, [&port] { port.setOpen(false); });
            return;
        }
        sequence.push_back(afterRecords);
        send(port, sequence);
    }

    void takeRecord(ScriptedPort& port, const std::string& record) {
        if (records.size() < 59) records.resize(59);
        records[static_cast<std::size_t>(received++)] = record;
        if (received == 59) storing = false;
        if (received == dropAfterSlot) {
            port.setOpen(false);
            port.input.clear();
            storing = false;
            return;
        }
        if (received == dropWhileAskingAfterSlot) {
            pump->at(pump->turns + 5, [&port] { port.setOpen(false); });
            storing = false;
            return;
        }
        if (received >= readyFor) storing = false;  // it stops asking and takes commands again
        if (storing) port.arriveIn(delay, "!");
    }
};

}  // namespace quarvo::test
