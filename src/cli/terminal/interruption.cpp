#include "cli/terminal/interruption.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#ifndef NOMINMAX  // std::min below, not the Windows macro (MinGW defines it already)
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace quarvo::cli {

namespace {

// Written before a transfer and read by the handler, which may run at any
// moment: a fixed buffer, published through the atomic length.
char transferLine[256];
std::atomic<std::size_t> transferLineLength{0};
std::atomic<bool> stopRequested{false};

constexpr int kInterruptedStatus = 130;

void writeError(const char* bytes, std::size_t length) {
#ifdef _WIN32
    (void)_write(2, bytes, static_cast<unsigned>(length));
#else
    while (length > 0) {
        const ssize_t written = ::write(STDERR_FILENO, bytes, length);
        if (written <= 0) return;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
#endif
}

// Async-signal-safe: only atomics, write() and _exit().
void onInterrupt() {
    const std::size_t length = transferLineLength.load();
    if (length == 0) {
        stopRequested = true;
        return;
    }
    writeError(transferLine, length);
#ifdef _WIN32
    // The handler runs on a thread of its own while the others go on and may
    // hold the heap's, the C library's or the loader's locks: ExitProcess
    // would run every library's detach code under them and can hang there.
    // TerminateProcess runs nothing more; nothing is left to flush, as the
    // journal, backups and log are each written whole by a rename and the
    // line above went out unbuffered.
    TerminateProcess(GetCurrentProcess(), kInterruptedStatus);
#else
    _exit(kInterruptedStatus);
#endif
}

#ifdef _WIN32
BOOL WINAPI consoleHandler(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    onInterrupt();
    return TRUE;
}
#else
void signalHandler(int) {
    onInterrupt();
}
#endif

}  // namespace

void catchInterruption() {
#ifdef _WIN32
    SetConsoleCtrlHandler(consoleHandler, TRUE);
#else
    struct sigaction action {};
    action.sa_handler = signalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a wait for Enter ends at once
    sigaction(SIGINT, &action, nullptr);
#endif
}

bool stopWasRequested() {
    return stopRequested.load();
}

void setTransferInterruptLine(const std::string& line) {
    transferLineLength = 0;
    const std::size_t length = std::min(line.size(), sizeof transferLine);
    std::memcpy(transferLine, line.data(), length);
    transferLineLength = length;
}

void clearTransferInterruptLine() {
    transferLineLength = 0;
}

}  // namespace quarvo::cli
