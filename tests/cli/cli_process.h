#pragma once
// quarvo-cli as a child process: HOME set to the test's private folder (where
// the simulators' ~/.quarvo/comN links and the history folder are), started
// in that folder (the installation log and the series journal land there),
// standard output and error collected, the wall time measured. Standard
// input is empty, or a pseudo-terminal that already holds scripted answers.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace quarvo::cli_test {

struct CliRun {
    int status = -1;  // exit status; -1 when it did not end by itself
    std::string out;
    std::string err;
    std::chrono::duration<double> wall{};
};

class CliProcess {
  public:
    // `terminalInput`: standard input is a terminal holding these bytes;
    // else it is /dev/null.
    CliProcess(const std::string& home, const std::vector<std::string>& arguments,
               const std::string* terminalInput = nullptr);
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    // Standard error so far.
    std::string err() const;
    // Waits until standard error holds `text` `count` times; false when the
    // program ended or `limit` passed first.
    bool waitForError(const std::string& text, std::chrono::seconds limit, int count = 1) const;
    // Ctrl+C.
    void interrupt() const;
    // Resident memory now, in KiB.
    long residentKiB() const;
    // Waits for the end (killing it after `limit`).
    CliRun finish(std::chrono::seconds limit = std::chrono::seconds(90));

  private:
    std::string home_;
    pid_t pid_ = -1;
    int terminal_ = -1;  // the pseudo-terminal's master side
    std::chrono::steady_clock::time_point start_;
};

CliRun runCli(const std::string& home, const std::vector<std::string>& arguments,
              std::chrono::seconds limit = std::chrono::seconds(90));

}  // namespace quarvo::cli_test
