#pragma once
// The whole program stands still now and then, reader thread included, as a
// virtual machine's guest does when its host is busy: a child process stops
// this one with SIGSTOP and lets it go on with SIGCONT. The child only
// sleeps and signals, so forking a process with threads is safe here.

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>

namespace quarvo::line {

class ProcessFreezes {
  public:
    ProcessFreezes(std::chrono::milliseconds every, std::chrono::milliseconds freeze) {
        const pid_t parent = getpid();
        child_ = fork();
        if (child_ != 0) return;
        for (;;) {
            sleepFor(every);
            if (getppid() != parent) _exit(0);
            kill(parent, SIGSTOP);
            sleepFor(freeze);
            kill(parent, SIGCONT);
        }
    }
    ~ProcessFreezes() {
        if (child_ <= 0) return;
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        kill(getpid(), SIGCONT);  // never left stopped by a child killed mid-freeze
    }
    ProcessFreezes(const ProcessFreezes&) = delete;
    ProcessFreezes& operator=(const ProcessFreezes&) = delete;

  private:
    static void sleepFor(std::chrono::milliseconds ms) {
        const timespec ts{static_cast<time_t>(ms.count() / 1000),
                          static_cast<long>(ms.count() % 1000) * 1000000L};
        nanosleep(&ts, nullptr);
    }
    pid_t child_ = -1;
};

}  // namespace quarvo::line
