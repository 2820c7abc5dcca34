/*
 * Runs the command-line program as a forked child with HOME and the working folder set to the
 * given folder, its standard output and error sent to cli.out and cli.err there, and standard
 * input either /dev/null or the slave side of a pseudo-terminal that already holds the given
 * bytes. While the child runs, err() and waitForError() re-read cli.err, interrupt() sends SIGINT
 * and residentKiB() reads its /proc status. finish() reaps the child, killing it once the limit
 * passes, and collects both files. The destructor calls finish with a zero limit, so a child never
 * finished is killed and reaped.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace quarvo::cli_test {

namespace {

std::string slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Counts overlapping matches, because each search resumes one past the last hit: "aa" is found
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}  // namespace

CliProcess::CliProcess(const std::string& home, const std::vector<std::string>& arguments,
                       const std::string* terminalInput)
    : home_(home), start_(std::chrono::steady_clock::now()) {
    std::string terminalPath;
    if (terminalInput != nullptr) {
        terminal_ = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(terminal_);
        unlockpt(terminal_);
        // The master side stays open in terminal_ until the destructor, so the bytes written to it
        // wait for the child to read them.
        terminalPath = ptsname(terminal_);
        // Cooked mode: each line reaches the program when it reads.
        if (!terminalInput->empty() &&
            write(terminal_, terminalInput->data(), terminalInput->size()) < 0)
            terminalPath.clear();
    }
    const std::string outPath = home + "/cli.out";
    const std::string errPath = home + "/cli.err";
    // Only the child (fork returned 0) runs the block below; the parent returns with pid_ set. If
    // fork fails, pid_ is -1 and the destructor skips finish.
    pid_ = fork();
    if (pid_ == 0) {
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");  // backups go under the private home
        // Exit 126 (folder cannot be entered) and 127 (program cannot be started) are the statuses
        // finish() then reports.
        if (chdir(home.c_str()) != 0) _exit(126);
        // An empty terminalPath, from no terminal input or a failed write to the master, selects
        // /dev/null.
        const int in = terminalPath.empty() ? open("/dev/null", O_RDONLY)
                                            : open(terminalPath.c_str(), O_RDWR | O_NOCTTY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // argv[0] is the program path, then the arguments, then the null terminator execv
        // requires.
        std::vector<char*> argv{const_cast<char*>(QUARVO_CLI)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(QUARVO_CLI, argv.data());
        _exit(127);
    }
}

CliProcess::~CliProcess() {
    // With a zero limit a still-running child is killed with SIGKILL and then reaped.
    if (pid_ > 0) finish(std::chrono::seconds(0));
    if (terminal_ >= 0) close(terminal_);
}

std::string CliProcess::err() const {
    return slurp(home_ + "/cli.err");
}

bool CliProcess::waitForError(const std::string& text, std::chrono::seconds limit,
                              int count) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (occurrences(err(), text) >= static_cast<std::size_t>(count)) return true;
        siginfo_t info{};  // ended? (WNOWAIT leaves it for finish())
        // After the child ends, standard error is checked once more, since the text may have been
        // written just before the end.
        if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == pid_)
            return occurrences(err(), text) >= static_cast<std::size_t>(count);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void CliProcess::interrupt() const {
    if (pid_ > 0) kill(pid_, SIGINT);
}

long CliProcess::residentKiB() const {
    const std::string status = slurp("/proc/" + std::to_string(pid_) + "/status");
    const std::size_t at = status.find("VmRSS:");
    // The offset 6 skips "VmRSS:"; atol skips the spaces and stops at " kB". -1 when the status
    // file is gone or lacks that line.
    return at == std::string::npos ? -1 : std::atol(status.c_str() + at + 6);
}

CliRun CliProcess::finish(std::chrono::seconds limit) {
    CliRun run;
    int waitStatus = 0;
    const auto end = std::chrono::steady_clock::now() + limit;
    // waitpid returns 0 while the child still runs; once it is reaped, or on an error, the loop
    // ends.
    while (waitpid(pid_, &waitStatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &waitStatus, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
    // Wall time is counted from construction, not from this call.
    run.wall = std::chrono::steady_clock::now() - start_;
    // status stays -1 when a signal ended the child, including the SIGKILL sent above.
    if (WIFEXITED(waitStatus)) run.status = WEXITSTATUS(waitStatus);
    run.out = slurp(home_ + "/cli.out");
    run.err = err();
    return run;
}

CliRun runCli(const std::string& home, const std::vector<std::string>& arguments,
              std::chrono::seconds limit) {
    return CliProcess(home, arguments).finish(limit);
}

}  // namespace quarvo::cli_test
