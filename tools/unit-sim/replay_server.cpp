#include "replay_server.h"

#include <errno.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

void pause(Nanos duration) {
    const timespec ts{time_t(duration / (1000 * kMilli)), long(duration % (1000 * kMilli))};
    nanosleep(&ts, nullptr);
}

}  // namespace

ReplayServer::ReplayServer(ReplayScript script, PtyLine& pty, EventLog& log, bool logTimes)
    : pty_(pty), log_(log), player_(std::move(script), monotonicNow()), logTimes_(logTimes) {}

void ReplayServer::log(const std::string& line) {
    if (!logTimes_) {
        log_.line(line);
        return;
    }
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "@%.3f ", double(monotonicNow()) / double(kMilli));
    log_.line(stamp + line);
}

void ReplayServer::flushLog() {
    for (const std::string& line : player_.takeLog()) log(line);
}

void ReplayServer::run(const sigset_t& waitMask, const volatile sig_atomic_t& stopRequested) {
    flushLog();
    while (!stopRequested && !dropped_ && !log_.broken()) {
        for (const ReplayPlayer::Action& action : player_.due(monotonicNow())) {
            if (action.kind == ReplayPlayer::Action::Kind::Write) {
                pty_.write(action.bytes.data(), action.bytes.size());
                continue;
            }
            flushLog();
            pty_.waitUntilTaken(500);
            pty_.hangUp();
            log("LINE DROPPED");
            dropped_ = true;
        }
        flushLog();
        if (dropped_) return;

        timespec timeout{};
        timespec* timeoutPtr = nullptr;
        if (const auto due = player_.nextDeadline()) {
            const Nanos wait = std::max<Nanos>(0, *due - monotonicNow());
            timeout = {time_t(wait / (1000 * kMilli)), long(wait % (1000 * kMilli))};
            timeoutPtr = &timeout;
        }
        pollfd fd{pty_.masterFd(), POLLIN, 0};
        const int ready = ppoll(&fd, 1, timeoutPtr, &waitMask);
        if (ready < 0) {
            if (errno != EINTR) pause(20 * kMilli);
            continue;
        }
        if (ready == 0) continue;
        if (!(fd.revents & POLLIN)) {
            pause(20 * kMilli);  // nobody holds the PC's side open: wait, do not spin
            continue;
        }
        char buf[512];
        const ssize_t n = ::read(pty_.masterFd(), buf, sizeof buf);
        if (n > 0)
            player_.received(std::string_view(buf, size_t(n)), monotonicNow());
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            pause(20 * kMilli);
    }
}
