/*
 * Runs the simulator as a child process under its own HOME, captures its standard output through a
 * pipe drained by a reader thread, and lets tests read the collected lines. The constructor starts
 * the reader, then blocks until the first two lines arrive: the terminal path and a "LINK" line.
 * lines, received and sentRecords wait for output to go quiet before filtering what has been
 * collected. mutex_ guards lines_ and ended_, and changed_ is signalled after each batch and at
 * end of output. stop kills and reaps the child before joining the reader, because the reader only
 * ends when the pipe reaches end of file.
 */
#include "unit_sim_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "text_escape.h"

#ifndef QUARVO_UNIT_SIM
#error "QUARVO_UNIT_SIM must name the simulator program"
#endif

extern char** environ;

namespace quarvo::line {

UnitSimProcess::UnitSimProcess(const std::string& home, int comNumber,
                               const std::vector<std::string>& options) {
    std::vector<std::string> args{QUARVO_UNIT_SIM, "--com", std::to_string(comNumber)};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The child's environment, built before fork: ours with HOME replaced.
    std::vector<std::string> env{"HOME=" + home};
    // Every inherited HOME entry is dropped, so the child sees only the HOME placed first.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "HOME=", 5) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return;
    }
    // The parent's pid is taken before fork so the child can detect a parent that died before
    // PR_SET_PDEATHSIG took effect; getppid then differs and the child exits.
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive a crashed test
        if (getppid() != parent) _exit(1);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execve(argv[0], argv.data(), envp.data());
        // This line is reached only if execve fails; _exit skips exit handlers and stdio buffers
        // copied from the parent.
        _exit(127);
    }
    // The parent closes its write end so that, once the child exits, the reader sees end of file.
    close(out[1]);
    if (pid_ < 0) {
        close(out[0]);
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return;
    }
    reader_ = std::thread([this, fd = out[0]] { readOutput(fd); });

    // First line: the terminal; second: "LINK <path>".
    std::unique_lock lock(mutex_);
    const bool up = changed_.wait_for(lock, std::chrono::seconds(5),
                                      [&] { return lines_.size() >= 2 || ended_; });
    // On any failure here ptyPath_ stays empty, so running() reports false even if the child is
    // alive.
    if (!up || lines_.size() < 2 || lines_[1].rfind("LINK ", 0) != 0) {
        ADD_FAILURE() << "the simulator did not come up";
        return;
    }
    ptyPath_ = lines_[0];
}

UnitSimProcess::~UnitSimProcess() {
    stop();
}

void UnitSimProcess::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    if (reader_.joinable()) reader_.join();
}

void UnitSimProcess::readOutput(int fd) {
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        std::lock_guard lock(mutex_);
        while ((end = pending.find('\n')) != std::string::npos) {
            lines_.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
        changed_.notify_all();
    }
    close(fd);
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

std::vector<std::string> UnitSimProcess::lines(std::chrono::milliseconds settle) {
    std::unique_lock lock(mutex_);
    for (;;) {
        const std::size_t seen = lines_.size();
        // Each round waits until a new line arrives or settle passes; the loop ends only after one
        // full settle with nothing new, or at once when output has ended.
        changed_.wait_for(lock, settle, [&] { return lines_.size() != seen || ended_; });
        if (lines_.size() == seen) break;
    }
    // The two start-up lines are never returned.
    if (lines_.size() <= 2) return {};
    return {lines_.begin() + 2, lines_.end()};
}

std::vector<std::string> UnitSimProcess::received(std::chrono::milliseconds settle) {
    std::vector<std::string> rx;
    for (const std::string& line : lines(settle)) {
        if (line.rfind("RX ", 0) != 0) continue;
        // Consecutive "RX ?" lines collapse, so "RX ?", "RX ?", "RX ^" yields "RX ?", "RX ^"
        // however often the PC polled.
        if (line == "RX ?" && !rx.empty() && rx.back() == "RX ?") continue;
        rx.push_back(line);
    }
    return rx;
}

std::vector<std::string> UnitSimProcess::sentRecords(std::chrono::milliseconds settle) {
    std::vector<std::string> records;
    for (const std::string& line : lines(settle)) {
        if (line.rfind("TX RECORD ", 0) != 0) continue;
        const std::size_t quote = line.find('"');
        if (quote != std::string::npos) records.push_back(unquote(line.substr(quote)));
    }
    return records;
}

std::string UnitSimProcess::unquote(const std::string& quoted) {
    // The simulator's own codec reads it back, so the two cannot drift apart.
    const bool isQuoted = quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"';
    const std::optional<std::string> text =
        isQuoted ? unescapeText(std::string_view(quoted).substr(1, quoted.size() - 2))
                 : std::nullopt;
    // A line that is not in the simulator's quoting comes back as a marker text, so any comparison
    // with it fails visibly.
    return text ? *text : "<not the simulator's quoting: " + quoted + ">";
}

}  // namespace quarvo::line
