#include "unit_server.h"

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

std::optional<Nanos> earliest(std::optional<Nanos> a, std::optional<Nanos> b) {
    if (a && b) return std::min(*a, *b);
    return a ? a : b;
}

}  // namespace

UnitServer::UnitServer(const SimOptions& options, PtyLine& pty, EventLog& log)
    : pty_(pty),
      log_(log),
      adapter_(Nanos(options.latencyMs) * kMilli, monotonicNow(),
               [this](std::string_view bytes) { pty_.write(bytes.data(), bytes.size()); }),
      writer_(Nanos(options.charUs) * kMicro,
              [this](std::string_view bytes) { adapter_.receive(bytes, monotonicNow()); }),
      protocol_(options, defaultRecords(), *this, monotonicNow()),
      logTimes_(options.logTimes) {}

void UnitServer::send(LineFrame frame) {
    writer_.enqueue(std::move(frame), monotonicNow());
}

void UnitServer::log(const std::string& line) {
    if (!logTimes_) {
        log_.line(line);
        return;
    }
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "@%.3f ", double(monotonicNow()) / double(kMilli));
    log_.line(stamp + line);
}

void UnitServer::drop() {
    if (dropped_) return;
    dropped_ = true;
    adapter_.flush();
    pty_.waitUntilTaken(500);
    pty_.hangUp();
    log("LINE DROPPED");
}

void UnitServer::run(const sigset_t& waitMask, const volatile sig_atomic_t& stopRequested) {
    while (!stopRequested && !dropped_ && !log_.broken()) {
        const Nanos now = monotonicNow();
        for (const LineFrame& frame : writer_.service(now)) {
            for (const std::string& line : frame.logLines) log(line);
            protocol_.frameSent(frame, now);
            if (dropped_) return;
        }
        adapter_.service(now);
        protocol_.timer(now);
        if (dropped_) return;

        timespec timeout{};
        timespec* timeoutPtr = nullptr;
        if (auto due = earliest(earliest(writer_.nextDeadline(), adapter_.nextDeadline()),
                                protocol_.nextTimer())) {
            const Nanos wait = std::max<Nanos>(0, *due - monotonicNow());
            timeout = {time_t(wait / (1000 * kMilli)), long(wait % (1000 * kMilli))};
            timeoutPtr = &timeout;
        }
        pollfd fd{pty_.masterFd(), POLLIN, 0};
        const int ready = ppoll(&fd, 1, timeoutPtr, &waitMask);
        if (ready < 0) {
            if (errno == EINTR) continue;
            pause(20 * kMilli);
        } else if (ready > 0) {
            if (fd.revents & POLLIN) {
                readLine();
            } else {
                // Hang-up without a held slave means nobody is connected;
                // wait a little instead of waking on it again at once.
                pause(20 * kMilli);
            }
        }
    }
}

void UnitServer::readLine() {
    char buf[512];
    const ssize_t n = ::read(pty_.masterFd(), buf, sizeof buf);
    if (n > 0) {
        protocol_.received(std::string_view(buf, size_t(n)), monotonicNow());
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        pause(20 * kMilli);  // EIO: the PC side is closed for now
    }
}
