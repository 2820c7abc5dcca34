#pragma once
// quarvo-unit-sim as a child process: started with options, linked as
// ~/.quarvo/comN under a private home folder, its output lines collected by a
// reader thread, stopped with SIGTERM.

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quarvo::line {

class UnitSimProcess {
  public:
    // Starts the simulator with HOME=`home` and `--com comNumber` plus
    // `options`; returns once it has linked the port. Fails the test (and
    // leaves running() false) if it does not come up.
    UnitSimProcess(const std::string& home, int comNumber, const std::vector<std::string>& options);
    ~UnitSimProcess();
    UnitSimProcess(const UnitSimProcess&) = delete;
    UnitSimProcess& operator=(const UnitSimProcess&) = delete;

    bool running() const { return pid_ > 0 && !ptyPath_.empty(); }
    const std::string& ptyPath() const { return ptyPath_; }
    pid_t pid() const { return pid_; }  // to pause the unit (SIGSTOP) as a busy one would

    // Every line printed after the start-up lines, once no new line has come
    // for `settle` (what the PC sent may still be on its way).
    std::vector<std::string> lines(
        std::chrono::milliseconds settle = std::chrono::milliseconds(150));
    // Only the "RX ..." lines; runs of "RX ?" count as one.
    std::vector<std::string> received(
        std::chrono::milliseconds settle = std::chrono::milliseconds(150));
    // Texts of the "TX RECORD n ..." lines in order, unescaped.
    std::vector<std::string> sentRecords(
        std::chrono::milliseconds settle = std::chrono::milliseconds(150));

    void stop();

    // "text" with the simulator's escapes (tools/unit-sim/text_escape.h), read back.
    static std::string unquote(const std::string& quoted);

  private:
    void readOutput(int fd);

    pid_t pid_ = -1;
    std::string ptyPath_;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;  // all lines, start-up ones included
    bool ended_ = false;
};

}  // namespace quarvo::line
