/*
 * Plays the unit's end of the line. received splits the PC's bytes into one-character commands or,
 * during a store, record text. Each command queues LineFrames on the UnitLine, with lead times
 * built from gap_ and reply_. As each frame leaves, the owner reports it through frameSent, which
 * counts down queued handshake replies, starts the store timeout after a ready "!" and carries out
 * drop-after requests. nextTimer and timer handle the timed steps: finishing a record after the
 * settle time, aborting a stalled store, and periodic garbage. Options choose faults such as
 * silence, noise, damaged replies and dropped lines.
 */
#include "unit_protocol.h"

#include <algorithm>

#include "text_escape.h"

namespace {

// Ten dashes close every version and read answer.
const std::string kTerminator = "----------";
// Ten characters, sent as a sixtieth record in place of the terminator when missingTerminator is
// set.
const std::string kExtraRecord = "Record 60 ";

std::string quoted(std::string_view bytes) {
    return "\"" + escapeBytes(bytes) + "\"";
}

}  // namespace

UnitProtocol::UnitProtocol(const SimOptions& options, RecordSet records, UnitLine& line, Nanos now)
    : options_(options),
      records_(std::move(records)),
      line_(line),
      gap_(Nanos(options.gapMs) * kMilli),
      reply_(Nanos(options.replyMs) * kMilli),
      rng_(options.seed ? *options.seed : std::random_device{}()) {
    // The first garbage burst is due half a second after start; timer schedules the later ones.
    nextNoise_ = now + 500 * kMilli;
    noisyReadiesLeft_ = options.noiseAfterReady;
    // Blanking comes first, so the per-slot records from the options still override it.
    if (options.blankRecords) records_.fill(std::string(kRecordLength, ' '));
    for (const auto& [slot, text] : options.records) {
        std::string record = text;
        // Short texts are padded with spaces to ten, longer ones are kept whole; slots are
        // 1-based.
        if (record.size() < kRecordLength) record.resize(kRecordLength, ' ');
        records_[static_cast<size_t>(slot - 1)] = record;
    }
}

void UnitProtocol::received(std::string_view bytes, Nanos now) {
    size_t i = 0;
    // A drop partway through a read discards the rest of its bytes.
    while (i < bytes.size() && !dropped_) {
        if (!storing_) {
            command(bytes[i++]);
            continue;
        }
        // Command bytes ignored before the record text are logged first, which keeps the log in
        // arrival order.
        flushIgnored();
        lastActivity_ = now;
        if (storeSlot_ < kRecordCount) {
            // The PC sends nothing more before our next "!": all of it is this record.
            incoming_.append(bytes.substr(i));
            return;
        }
        // After the last record the PC moves on at once (its read-back
        // handshake may follow within the same read): take exactly 10.
        const size_t take = std::min(kRecordLength - incoming_.size(), bytes.size() - i);
        incoming_.append(bytes.substr(i, take));
        i += take;
        if (incoming_.size() == kRecordLength) finishRecord();
    }
    // Non-command bytes from each read are logged when that read ends.
    flushIgnored();
}

void UnitProtocol::command(char c) {
    // Anything but the four command characters piles up in ignored_ and is logged as one line.
    if (c != '?' && c != '^' && c != '>' && c != '<') {
        ignored_ += c;
        return;
    }
    flushIgnored();
    line_.log(std::string("RX ") + c);
    // A silent unit logs each command but never answers.
    if (options_.silent) return;
    // Any other command restarts the count of "?" that answerEvery works on.
    if (c != '?') askedSinceCommand_ = 0;
    if (options_.garbage) {
        // Garbage mode answers every command with random bytes: at once for "?", after the gap for
        // the others.
        sendGarbage(c == '?' ? 0 : gap_);
        return;
    }
    switch (c) {
        case '?':
            answerHandshake();
            break;
        case '^':
            answerVersion();
            break;
        case '>':
            answerRead();
            break;
        case '<':
            startStore();
            break;
    }
}

void UnitProtocol::flushIgnored() {
    if (ignored_.empty()) return;
    line_.log("RX IGNORED " + quoted(ignored_));
    ignored_.clear();
}

void UnitProtocol::answerHandshake() {
    // A burst of "?" that piles up before we answered gets one "!": a second
    // one would reach the PC after it moved on and spoil its next frame. A
    // slow unit takes each command in turn and answers every "?" it got.
    if (++askedSinceCommand_ % options_.answerEvery != 0) {
        line_.log("IGNORED ?");
        return;
    }
    // Folding repeated "?" into the reply already queued applies only when the reply time is zero.
    if (handshakeRepliesQueued_ > 0 && reply_ == 0) return;
    LineFrame frame;
    frame.kind = LineFrame::Kind::HandshakeReply;
    frame.leadTime = reply_;
    if (options_.bangBang || options_.pacedBangBang) {
        frame.bytes = "!!";
        frame.burst = options_.bangBang;  // --bang-bang: the PC must see both at once
        frame.logLines = {"TX !!"};
    } else {
        frame.bytes = "!";
        frame.logLines = {"TX !"};
    }
    // frameSent counts this down once the frame has left.
    ++handshakeRepliesQueued_;
    line_.send(std::move(frame));
    // Noise follows the "!" one character time later, for the first noiseAfterReady replies only.
    if (noisyReadiesLeft_ > 0) {
        --noisyReadiesLeft_;
        LineFrame noise;
        noise.bytes = "x#";
        noise.leadTime = Nanos(options_.charUs) * 1000;
        noise.logLines = {"TX NOISE \"x#\""};
        line_.send(std::move(noise));
    }
}

LineFrame UnitProtocol::recordFrame(const std::string& label, const std::string& text) const {
    LineFrame frame;
    frame.bytes = text;
    // Record and terminator frames are spaced by the gap; callers add reply_ to the first frame of
    // an answer.
    frame.leadTime = gap_;
    frame.logLines = {"TX " + label + " " + quoted(text)};
    return frame;
}

LineFrame UnitProtocol::terminatorFrame() const {
    LineFrame frame;
    frame.bytes = kTerminator;
    frame.leadTime = gap_;
    frame.logLines = {"TX TERMINATOR"};
    return frame;
}

void UnitProtocol::answerVersion() {
    // immediateTerminator answers with the terminator alone and no version record.
    if (options_.immediateTerminator) {
        LineFrame terminator = terminatorFrame();
        terminator.leadTime += reply_;
        line_.send(std::move(terminator));
        return;
    }
    LineFrame version = recordFrame("VERSION", options_.version);
    version.leadTime += reply_;
    // A glued version goes out as one burst frame together with the terminator.
    if (options_.gluedVersion) {
        version.bytes += kTerminator;
        version.burst = true;
        version.logLines.push_back("TX TERMINATOR");
        line_.send(std::move(version));
        return;
    }
    line_.send(std::move(version));
    line_.send(terminatorFrame());
}

void UnitProtocol::answerRead() {
    // dropAfter 0 hangs up on the first read or store command without answering.
    if (options_.dropAfter == 0) {
        line_.drop();
        dropped_ = true;
        return;
    }
    // earlyTerminator shortens the answer: for example, 5 sends slots 1..5 and then the
    // terminator.
    const int count = options_.earlyTerminator.value_or(kRecordCount);
    if (options_.strayInRecord || options_.lostInRecord) {
        LineFrame frame = recordFrame("DAMAGED REPLY", damagedReply(count));
        frame.leadTime += reply_;
        line_.send(std::move(frame));
        line_.send(terminatorFrame());
        return;
    }
    for (int slot = 1; slot <= count; ++slot) {
        LineFrame frame = recordFrame("RECORD " + std::to_string(slot), records_[slot - 1]);
        // dropAfter n hangs up once record n has left, which frameSent carries out.
        frame.dropAfter = options_.dropAfter == slot;
        if (slot == 1) frame.leadTime += reply_;
        line_.send(std::move(frame));
    }
    if (options_.missingTerminator) {
        // Without a terminator, a sixtieth record follows the 59.
        LineFrame frame = recordFrame("RECORD 60", kExtraRecord);
        frame.dropAfter = options_.dropAfter == 60;
        line_.send(std::move(frame));
    } else {
        line_.send(terminatorFrame());
    }
}

// The held records in one piece, with a stray byte and a lost one in the
// middle of the records named: the count stays right, the records between
// come shifted.
std::string UnitProtocol::damagedReply(int count) const {
    std::string reply;
    for (int slot = 1; slot <= count; ++slot) reply += records_[slot - 1];
    // Offset of byte 5 within a slot's record: slot 3 gives 25.
    const auto middleOf = [](int slot) { return size_t(slot - 1) * kRecordLength + 5; };
    // The insert goes first only when the stray lies after the lost byte, so the insert cannot
    // shift the erase's offset: with stray in 4 and lost in 2, it inserts at 35 and then erases at
    // 15.
    const bool strayFirst = options_.strayInRecord && options_.lostInRecord &&
                            *options_.strayInRecord > *options_.lostInRecord;
    if (strayFirst) reply.insert(middleOf(*options_.strayInRecord), 1, '\xff');
    // A lost byte past the end of the reply removes nothing.
    if (options_.lostInRecord && middleOf(*options_.lostInRecord) < reply.size())
        reply.erase(middleOf(*options_.lostInRecord), 1);
    if (options_.strayInRecord && !strayFirst)
        reply.insert(std::min(middleOf(*options_.strayInRecord), reply.size()), 1, '\xff');
    return reply;
}

void UnitProtocol::startStore() {
    if (options_.dropAfter == 0) {
        line_.drop();
        dropped_ = true;
        return;
    }
    storing_ = true;
    // Every store starts at slot 1, whatever the last one reached.
    storeSlot_ = 1;
    incoming_.clear();
    // noReadyAfter 0 ends the store before any "!" goes out.
    if (options_.noReadyAfter == 0) {
        stopStore("STORE STOPPED 0");
        return;
    }
    // The first "!" waits for both the gap and the reply time.
    askForRecord(gap_ + reply_);
}

void UnitProtocol::askForRecord(Nanos lead) {
    // The store timeout starts only when frameSent sees this "!" leave.
    askedForRecord_ = false;
    // The stray NUL takes the lead time, and the "!" then follows it with no further delay.
    if (options_.strayBeforeReady == storeSlot_) {
        LineFrame stray;
        stray.bytes = std::string(1, '\0');
        stray.leadTime = lead;
        stray.logLines = {"TX STRAY " + quoted(stray.bytes)};
        line_.send(std::move(stray));
        lead = 0;
    }
    LineFrame frame;
    frame.bytes = "!";
    frame.leadTime = lead;
    frame.kind = LineFrame::Kind::StoreReady;
    frame.logLines = {"TX !"};
    line_.send(std::move(frame));
}

void UnitProtocol::frameSent(const LineFrame& frame, Nanos now) {
    if (frame.kind == LineFrame::Kind::HandshakeReply && handshakeRepliesQueued_ > 0) {
        --handshakeRepliesQueued_;
    }
    if (frame.kind == LineFrame::Kind::StoreReady && storing_) {
        // clearInputOnAsk throws away, and logs, any bytes that came before our "!" left.
        if (options_.clearInputOnAsk && !incoming_.empty()) {
            line_.log("RX CLEARED " + quoted(incoming_));
            incoming_.clear();
        }
        askedForRecord_ = true;
        // The store timeout and the settle time count from the moment the "!" left.
        lastActivity_ = now;
    }
    if (frame.dropAfter && !dropped_) {
        line_.drop();
        dropped_ = true;
    }
}

std::optional<Nanos> UnitProtocol::nextTimer() const {
    if (dropped_) return std::nullopt;
    const Nanos settle = Nanos(options_.settleMs) * kMilli;
    // Ten or more bytes in hand: the record is done after the settle time, and each arrival moves
    // lastActivity_ forward.
    if (storing_ && incoming_.size() >= kRecordLength) return lastActivity_ + settle;
    // A store that is waiting on a partial or missing record is aborted after storeTimeoutMs of
    // quiet.
    if (storing_ && (askedForRecord_ || !incoming_.empty())) {
        return lastActivity_ + Nanos(options_.storeTimeoutMs) * kMilli;
    }
    // Garbage bursts happen only outside a store.
    if (options_.garbage && !storing_) return nextNoise_;
    return std::nullopt;
}

void UnitProtocol::timer(Nanos now) {
    auto due = nextTimer();
    // nextTimer is checked again, so a call before the due time does nothing.
    if (!due || *due > now) return;
    if (storing_ && incoming_.size() >= kRecordLength) {
        finishRecord();
    } else if (storing_) {
        if (!incoming_.empty()) line_.log("RX IGNORED " + quoted(incoming_));
        // The count reported is the number of slots stored so far, storeSlot_ - 1.
        stopStore("STORE ABORTED " + std::to_string(storeSlot_ - 1));
    } else {
        sendGarbage(0);
        // The next burst comes 300 to 700 ms after this one.
        nextNoise_ = now + std::uniform_int_distribution<Nanos>(300, 700)(rng_) * kMilli;
    }
}

void UnitProtocol::finishRecord() {
    const int slot = storeSlot_;
    // Kept as received, even if longer than ten characters.
    records_[slot - 1] = incoming_;
    line_.log("RX RECORD " + std::to_string(slot) + " " + quoted(incoming_));
    incoming_.clear();
    askedForRecord_ = false;
    // dropAfter n hangs up after slot n is stored, before the unit asks for the next one.
    if (options_.dropAfter == slot) {
        storing_ = false;
        line_.drop();
        dropped_ = true;
        return;
    }
    if (slot == kRecordCount) {
        stopStore("STORE COMPLETE");
    } else if (options_.noReadyAfter == slot) {
        stopStore("STORE STOPPED " + std::to_string(slot));
    } else {
        storeSlot_ = slot + 1;
        // The next "!" goes out with no added lead time.
        askForRecord(0);
    }
}

void UnitProtocol::stopStore(const std::string& event) {
    storing_ = false;
    askedForRecord_ = false;
    // Any partial record text is discarded.
    incoming_.clear();
    line_.log(event);
}

void UnitProtocol::sendGarbage(Nanos lead) {
    // Never a "!": random noise must not pass for a ready signal.
    std::uniform_int_distribution<int> length(1, 20);
    std::uniform_int_distribution<int> byte(0, 255);
    LineFrame frame;
    const int n = length(rng_);
    while (int(frame.bytes.size()) < n) {
        const char c = char(byte(rng_));
        // A '!' is skipped rather than replaced, so the loop keeps drawing until it has n other
        // bytes.
        if (c != '!') frame.bytes += c;
    }
    frame.burst = true;
    frame.leadTime = lead;
    frame.logLines = {"TX GARBAGE " + quoted(frame.bytes)};
    line_.send(std::move(frame));
}
