#pragma once

#include <signal.h>

#include "event_log.h"
#include "paced_writer.h"
#include "pty_line.h"
#include "sim_options.h"
#include "unit_line.h"
#include "unit_protocol.h"
#include "usb_adapter.h"

// Serves the line until a stop signal, a dropped line or a closed log:
// one ppoll() on the master that wakes for input, for the next character
// due, or for the protocol's next timer. Nothing spins.
class UnitServer : public UnitLine {
  public:
    UnitServer(const SimOptions& options, PtyLine& pty, EventLog& log);

    // `waitMask` is the signal mask in force while waiting (stop signals
    // unblocked there only, so none slips in between test and wait).
    void run(const sigset_t& waitMask, const volatile sig_atomic_t& stopRequested);

    void send(LineFrame frame) override;
    void log(const std::string& line) override;
    void drop() override;

  private:
    PtyLine& pty_;
    EventLog& log_;
    UsbAdapter adapter_;
    PacedWriter writer_;
    UnitProtocol protocol_;
    bool dropped_ = false;
};
