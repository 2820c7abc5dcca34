#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "default_records.h"
#include "line_frame.h"
#include "sim_options.h"
#include "unit_line.h"

// The unit's side of the character protocol. The PC leads: "?" is answered
// by "!", "^" by the version record and the terminator, ">" by the held
// records and the terminator, and "<" starts a store in which the unit asks
// for each of the 59 records with "!" and holds what it gets.
//
// A stored record is everything that arrives after the unit's "!" until the
// line has been quiet for the settle time with at least 10 bytes in hand: the
// PC waits for the next "!" before it sends more, so a text longer than 10
// characters is held whole, as the PC sent it. The last record (slot 59) is
// exactly 10 bytes, since nothing holds the PC back after it; whatever follows
// is taken as commands.
class UnitProtocol {
  public:
    UnitProtocol(const SimOptions& options, RecordSet records, UnitLine& line, Nanos now);

    void received(std::string_view bytes, Nanos now);
    void frameSent(const LineFrame& frame, Nanos now);
    std::optional<Nanos> nextTimer() const;
    void timer(Nanos now);

    const RecordSet& records() const { return records_; }
    bool storing() const { return storing_; }

  private:
    void command(char c);
    void answerHandshake();
    void answerVersion();
    void answerRead();
    std::string damagedReply(int count) const;
    void startStore();
    void askForRecord(Nanos lead);
    void finishRecord();
    void stopStore(const std::string& event);
    void sendGarbage(Nanos lead);
    LineFrame recordFrame(const std::string& label, const std::string& text) const;
    LineFrame terminatorFrame() const;
    void flushIgnored();

    SimOptions options_;
    RecordSet records_;
    UnitLine& line_;
    Nanos gap_;
    Nanos reply_;  // how long the unit takes to answer
    std::mt19937 rng_;

    int handshakeRepliesQueued_ = 0;
    int askedSinceCommand_ = 0;  // "?" since the last other command
    int noisyReadiesLeft_ = 0;
    std::string ignored_;
    bool dropped_ = false;

    bool storing_ = false;
    int storeSlot_ = 0;            // slot the current record goes to, 1..59
    bool askedForRecord_ = false;  // our "!" for storeSlot_ is out on the line
    std::string incoming_;
    Nanos lastActivity_ = 0;

    Nanos nextNoise_ = 0;
};
