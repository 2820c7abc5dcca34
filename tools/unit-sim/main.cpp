/*
 * Parses the options, loads a replay trace if one is named, opens the pseudo-terminal and, with
 * --com, a link to it, prints their paths, then hands the line to a ReplayServer or a UnitServer
 * until a stop. Option and trace errors exit with 2, line set-up failures with 1, and a normal
 * stop with 0.
 */
#include <signal.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "com_link.h"
#include "event_log.h"
#include "pty_line.h"
#include "replay_script.h"
#include "replay_server.h"
#include "sim_options.h"
#include "unit_server.h"

namespace {

// Written only by the handler and read by the servers between waits; volatile sig_atomic_t makes
// that write safe inside a signal handler.
volatile sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0] is skipped, so the parser sees only the options.
    const OptionsResult parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "quarvo-unit-sim: %s\n(see --help)\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }

    std::optional<ReplayScript> replay;
    if (!parsed.options.replay.empty()) {
        ReplayScriptResult loaded = loadReplayScript(parsed.options.replay);
        if (!loaded.script) {
            std::fprintf(stderr, "quarvo-unit-sim: %s: %s\n", parsed.options.replay.c_str(),
                         loaded.error.c_str());
            return 2;
        }
        replay = std::move(loaded.script);
    }

    // Stop signals stay blocked except inside the wait, so a stop always ends
    // the loop cleanly and the link is removed on the way out.
    struct sigaction stop {};
    stop.sa_handler = requestStop;
    sigemptyset(&stop.sa_mask);
    sigset_t stopSignals, waitMask;
    sigemptyset(&stopSignals);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(sig, &stop, nullptr);
        sigaddset(&stopSignals, sig);
    }
    // Writes to a standard output whose reader has gone then fail with an error rather than end
    // the process.
    signal(SIGPIPE, SIG_IGN);
    // waitMask receives the mask in force before blocking; with the three stop signals taken out
    // of it again, the servers hand it to ppoll, so a stop can only arrive while they wait.
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    sigdelset(&waitMask, SIGINT);
    sigdelset(&waitMask, SIGTERM);
    sigdelset(&waitMask, SIGHUP);

    std::string error;
    auto pty = PtyLine::open(error);
    if (!pty) {
        std::fprintf(stderr, "quarvo-unit-sim: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<ComLink> link;
    if (parsed.options.com > 0) {
        link = ComLink::create(parsed.options.com, pty->slavePath(), error);
        if (!link) {
            std::fprintf(stderr, "quarvo-unit-sim: %s\n", error.c_str());
            return 1;
        }
    }

    EventLog log;
    // The slave path is always the first output line, since tests read it to find the terminal;
    // stamping is switched on only after the start-up lines.
    log.line(pty->slavePath());
    if (link) log.line("LINK " + link->path());
    if (parsed.options.logTimes) log.stampLines();

    if (replay) {
        ReplayServer server(std::move(*replay), *pty, log);
        server.run(waitMask, stopRequested);
        return 0;
    }
    UnitServer server(parsed.options, *pty, log);
    server.run(waitMask, stopRequested);
    return 0;
}
