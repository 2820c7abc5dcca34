#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "monotonic_time.h"
#include "replay_script.h"

// Plays the unit's side of a line trace: each chunk the trace shows the PC
// receiving goes out whole, as long after the PC command before it as in
// the trace, and never before the chunk before it. Every byte the PC sends
// is checked against the commands in the trace, as one stream (the PC's
// writes may reach the unit split or joined); the first byte that differs is
// reported, and from then on the unit only listens, since the trace no
// longer says what it would do. The one difference it lets pass (with a
// note) is a handshake's "?" sent once more than in the trace.
class ReplayPlayer {
  public:
    struct Action {
        enum class Kind { Write, Drop };
        Kind kind = Kind::Write;
        std::string bytes;
    };

    ReplayPlayer(ReplayScript script, Nanos start);

    void received(std::string_view bytes, Nanos now);
    // What is due at `now`, in order.
    std::vector<Action> due(Nanos now);
    std::optional<Nanos> nextDeadline() const;

    // Event lines since the last call ("RX ...", "TX ...", "REPLAY ...").
    std::vector<std::string> takeLog();
    bool diverged() const { return diverged_; }
    bool complete() const;

  private:
    std::optional<Nanos> dueAt(size_t answer) const;
    bool isHandshakeResend(char byte) const;
    void differ(const std::string& line);
    void noteIfComplete();

    ReplayScript script_;
    std::vector<Nanos> commandDone_;  // when each command was complete
    size_t command_ = 0;              // the command now being received
    size_t offset_ = 0;               // bytes of it received so far
    size_t answer_ = 0;               // the next answer to play
    Nanos start_;
    Nanos lastPlayed_ = 0;
    bool diverged_ = false;
    bool completeSaid_ = false;
    std::vector<std::string> log_;
};
