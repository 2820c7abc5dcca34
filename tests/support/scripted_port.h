#pragma once
// A serial port whose input is scripted by poll turn: bytes are queued to
// arrive in the event step of a given turn of a FakePump, and a responder can
// answer what the PC writes, the way a unit would. Records every write and
// every open and close.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/serial_port.h"
#include "fake_pump.h"

namespace quarvo::test {

class ScriptedPort : public SerialPort {
  public:
    // Delivers the scripted input on each turn of `pump` (takes its everyTurn).
    void attach(FakePump& pump) {
        pump.everyTurn = [this](long turn) { deliver(turn); };
    }

    // `bytes` arrive in the event step of `turnsFromNow` turns after the
    // current one (1 = the next turn).
    void arriveIn(long turnsFromNow, const std::string& bytes) {
        arrivals_.emplace(turn_ + turnsFromNow, bytes);
    }
    // Bytes waiting right now, as if they had come in before.
    void arriveNow(const std::string& bytes) {
        if (open_) input += bytes;
    }

    // --- SerialPort
    void setPortNumber(int n) override {
        portNumber = n;
        ++setUpCalls;
    }
    void setSettings(const std::string& s) override { settings = s; }

    void open() override {
        ++openCalls;
        if (failOpens > 0) {
            --failOpens;
            return;
        }
        open_ = true;
        openedPortNumber = portNumber;
    }
    void close() override {
        ++closeCalls;
        open_ = false;
        input.clear();
    }
    bool isOpen() const override { return open_; }
    PortOpenError lastOpenError() const override { return openError; }

    int waiting() override {
        unseenSince.reset();
        return static_cast<int>(input.size());
    }
    void discardInput() override {
        ++flushes;
        input.clear();
        if (afterFlush) afterFlush();
    }
    std::string read(std::size_t count) override {
        std::string taken = input.substr(0, count);
        input.erase(0, taken.size());
        return taken;
    }
    std::string readAll() override {
        std::string taken;
        taken.swap(input);
        return taken;
    }
    void write(const std::string& bytes) override {
        writes.push_back(bytes);
        if (onWrite) onWrite(bytes);
    }

    // Everything written, in one string.
    std::string written() const {
        std::string all;
        for (const auto& w : writes) all += w;
        return all;
    }

    // Scripted state and what was seen.
    std::string input;  // characters waiting
    std::vector<std::string> writes;
    std::function<void(const std::string&)> onWrite;
    std::function<void()> afterFlush;  // e.g. bytes that come in right after a flush
    int failOpens = 0;                 // opens to fail before one succeeds
    PortOpenError openError;
    int portNumber = 0, openedPortNumber = 0;
    std::string settings;
    int setUpCalls = 0, openCalls = 0, closeCalls = 0, flushes = 0;

    void setOpen(bool open) { open_ = open; }

    // The line dies: the port closes itself and keeps the reason.
    void loseLine(const std::string& reason) {
        open_ = false;
        input.clear();
        loss = LineLoss{"/dev/ttyUSB0", reason};
    }
    std::optional<LineLoss> takeLineLoss() override { return std::exchange(loss, std::nullopt); }
    std::optional<LineLoss> loss;

    // Input that came while the PC was not looking, and when (until the next look).
    std::optional<std::chrono::steady_clock::time_point> unseenInputSince() const override {
        return unseenSince;
    }
    std::optional<std::chrono::steady_clock::time_point> unseenSince;

  private:
    void deliver(long turn) {
        turn_ = turn;
        auto [first, last] = arrivals_.equal_range(turn);
        for (auto it = first; it != last; ++it) arriveNow(it->second);
        arrivals_.erase(first, last);
    }

    bool open_ = false;
    long turn_ = 0;
    std::multimap<long, std::string> arrivals_;
};

}  // namespace quarvo::test
