#pragma once

#include <signal.h>

#include <memory>
#include <optional>
#include <string>

#include "monotonic_time.h"

// The unit's end of the serial line: the master side of a pseudo-terminal.
// The slave side is set up like a raw 9600-baud serial port, and one slave
// descriptor is held open here, so the master never reports EIO while the PC
// has its port closed; hangUp() closes both, which the PC sees as a lost line.
class PtyLine {
  public:
    static std::unique_ptr<PtyLine> open(std::string& error);
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    const std::string& slavePath() const { return slavePath_; }
    bool isOpen() const { return master_ >= 0; }
    void write(const char* data, size_t size);
    // Waits (up to `maxMs`) until the PC has read what was written, so that a
    // hang-up right after does not swallow the last bytes.
    void waitUntilTaken(int maxMs);
    void hangUp();
    // Waits until the PC sends (returns its bytes), `due` comes or a stop
    // signal (one outside `waitMask`) arrives (returns nothing). A PC side
    // nobody holds open is waited on for 20 ms rather than woken on at once.
    std::string awaitInput(std::optional<Nanos> due, const sigset_t& waitMask);

  private:
    PtyLine() = default;

    int master_ = -1;
    int heldSlave_ = -1;
    std::string slavePath_;
};
