#pragma once

#include <signal.h>

#include "event_log.h"
#include "pty_line.h"
#include "replay_player.h"

// Serves the line with a ReplayPlayer instead of the unit's protocol, until
// a stop signal, a closed log or the line dropped as the trace shows it:
// one ppoll() on the master that wakes for input or the next chunk due.
class ReplayServer {
  public:
    ReplayServer(ReplayScript script, PtyLine& pty, EventLog& log);

    void run(const sigset_t& waitMask, const volatile sig_atomic_t& stopRequested);

  private:
    void flushLog();

    PtyLine& pty_;
    EventLog& log_;
    ReplayPlayer player_;
    bool dropped_ = false;
};
