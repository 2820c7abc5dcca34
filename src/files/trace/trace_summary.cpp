/*
 * Builds the plain-text summary of a line trace for a support person: the header fields and
 * adapter, byte totals each way, then sections worked out from the event list. summarizeTrace
 * walks the events once to collect the received chunks and count sent bytes, then hands the whole
 * list to each section builder in a fixed order. Each builder scans the events on its own and
 * shares no state with the others. The handshake, record and store sections add nothing when their
 * commands never appear, while the end section always adds at least one line.
 */
#include "files/trace/trace_summary.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/link/serial_link.h"
#include "core/text/quoted_bytes.h"

namespace quarvo {

namespace {

using Kind = TraceEvent::Kind;

// Used as a substr length and compared with string sizes, so the record length is kept as a
// size_t.
constexpr std::size_t kRecordBytes = kRecordLength;  // a record's length, as a size

// Two decimals inside one millisecond either way, one decimal otherwise: 350 µs gives "0.35 ms",
// 1520 µs gives "1.5 ms" and -200 µs gives "-0.20 ms".
std::string ms(std::int64_t us) {
    char text[32];
    std::snprintf(text, sizeof text, us > -1000 && us < 1000 ? "%.2f ms" : "%.1f ms",
                  static_cast<double>(us) / 1000.0);
    return text;
}

// Takes the values by copy so the sort leaves the caller's order alone. With an even count it
// picks the upper middle: sorted [1,2,3,4] gives index 2, so 3. The vector must not be empty.
template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Prints smallest, median and largest through `show`, or "none" for an empty list, so median is
// never called on nothing.
template <typename T, typename Show>
std::string spread(const std::vector<T>& values, Show show) {
    if (values.empty()) return "none";
    return "smallest " + show(*std::min_element(values.begin(), values.end())) + ", median " +
           show(median(values)) + ", largest " +
           show(*std::max_element(values.begin(), values.end()));
}

// Port and device are always written, even when empty; node, description and driver appear only
// when set. With no description the line reads "Adapter: COM1 is /dev/ttyUSB0, no USB details
// known".
std::string adapterLine(const TraceRecord& trace) {
    std::string line = trace.field("port") + " is " + trace.field("device");
    if (const std::string node = trace.field("node"); !node.empty()) line += " (" + node + ")";
    const std::string description = trace.field("description");
    line += description.empty() ? ", no USB details known" : ": " + description;
    if (const std::string driver = trace.field("driver"); !driver.empty())
        line += ", driver " + driver;
    return "Adapter: " + line + "\n";
}

// Gaps are taken between consecutive received chunks. A verdict needs at least four gaps (five
// chunks). A median gap of 4 ms or more counts as batching: gaps 16000, 16100, 15900, 16000 µs
// sort to a median of 16000, giving "about every 16.0 ms".
std::string batchingLines(const std::vector<const TraceEvent*>& received) {
    std::vector<std::size_t> sizes;
    std::vector<std::int64_t> gaps;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < received.size(); ++i) {
        sizes.push_back(received[i]->text.size());
        bytes += received[i]->text.size();
        if (i > 0) gaps.push_back(received[i]->atUs - received[i - 1]->atUs);
    }
    std::string out = "Received: " + std::to_string(bytes) + " bytes in " +
                      std::to_string(received.size()) + " chunks\n";
    out +=
        "  chunk sizes: " + spread(sizes, [](std::size_t n) { return std::to_string(n); }) + "\n";
    out += "  gaps between chunks: " + spread(gaps, ms) + "\n";
    if (gaps.size() >= 4) {
        const std::int64_t typical = median(gaps);
        out += typical >= 4000
                   ? "  the bytes came in batches about every " + ms(typical) +
                         " (a USB adapter's latency timer, or a PC that looked late)\n"
                   : "  the bytes came as they crossed the line (no batching adapter)\n";
    }
    return out;
}

// Each "?" and what came of it: answered after how long, or sent again.
std::string handshakeLines(const std::vector<TraceEvent>& events) {
    // For each sent "?", scans forward to the first Received or Sent event and stops at a Lost or
    // Closed line; other kinds in between are passed over.
    std::string out;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind != Kind::Sent || events[i].text != kConnectRequest) continue;
        const std::int64_t askedAt = events[i].atUs;
        for (std::size_t j = i + 1; j < events.size(); ++j) {
            const TraceEvent& next = events[j];
            if (next.kind == Kind::Received) {
                out += "  \"?\" at " + ms(askedAt) + ": answered " + quoteBytes(next.text) +
                       " after " + ms(next.atUs - askedAt) + "\n";
                break;
            }
            if (next.kind == Kind::Sent) {
                std::string line = "  \"?\" at " + ms(askedAt) + ": no answer, sent " +
                                   quoteBytes(next.text) + " after " + ms(next.atUs - askedAt);
                // Only when the next send is "?" again and the very next event is a reply within 5
                // ms: "?" at 0, again at 200000 µs, reply at 201500 µs gives a gap of 1.5 ms, so
                // "resent too early".
                if (next.text == kConnectRequest && j + 1 < events.size() &&
                    events[j + 1].kind == Kind::Received && events[j + 1].atUs - next.atUs < 5000)
                    line += "; an answer came " + ms(events[j + 1].atUs - next.atUs) +
                            " later: the PC resent too early";
                out += line + "\n";
                break;
            }
            if (next.kind == Kind::Lost || next.kind == Kind::Closed) break;
        }
    }
    // The heading appears only when at least one handshake was found.
    return out.empty() ? out : "Handshakes:\n" + out;
}

// The reply to the last command that asks for records ("^", ">"), taken
// 10 characters a record, as the PC takes them.
std::string recordLines(const std::vector<TraceEvent>& events) {
    // For each "^" or ">" sent, joins every received chunk up to the next Sent event and cuts the
    // result into records. Each record's time is the arrival of the chunk that completed it.
    std::string out;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind != Kind::Sent ||
            (events[i].text != kVersionRequest && events[i].text != kParametersRequest))
            continue;
        const bool version = events[i].text == kVersionRequest;
        std::string pending;
        std::vector<std::int64_t> ends;  // when each record was complete
        std::vector<std::string> records;
        std::size_t j = i + 1;
        for (; j < events.size() && events[j].kind != Kind::Sent; ++j) {
            if (events[j].kind != Kind::Received) continue;
            pending += events[j].text;
            while (pending.size() >= kRecordBytes) {
                records.push_back(pending.substr(0, kRecordBytes));
                ends.push_back(events[j].atUs);
                pending.erase(0, kRecordBytes);
            }
        }
        // The count is the records before the first terminator, or all of them when no terminator
        // came.
        const auto terminator = std::find(records.begin(), records.end(), kTerminatorRecord);
        const std::size_t count = static_cast<std::size_t>(terminator - records.begin());
        out += version ? "Version (\"^\" at " : "Records (\">\" at ";
        out += ms(events[i].atUs) + "): ";
        if (count == 0 && records.empty()) {
            out += "nothing came";
        } else if (version) {
            // A version reply shows only its first record. When the terminator came first it reads
            // "no record".
            out += count > 0 ? quoteBytes(records[0]) + " at " + ms(ends[0]) : "no record";
        } else {
            out += std::to_string(count) + " records";
            if (count > 0)
                out += ", record 1 at " + ms(ends[0]) + ", record " + std::to_string(count) +
                       " at " + ms(ends[count - 1]);
            // Compares the gaps between the completion times of consecutive records; the earliest
            // wins a tie. Completion times of 10, 20, 45 and 50 ms give gaps of 10, 25 and 5, so
            // the wait is 25 ms, before record 3.
            if (count > 2) {  // the record the PC waited for longest (index from 0)
                std::size_t longest = 1;
                for (std::size_t r = 2; r < count; ++r)
                    if (ends[r] - ends[r - 1] > ends[longest] - ends[longest - 1]) longest = r;
                out += ", the longest wait " + ms(ends[longest] - ends[longest - 1]) +
                       " before record " + std::to_string(longest + 1);
            }
        }
        if (terminator != records.end())
            out += ", the terminator at " + ms(ends[count]);
        else if (!records.empty() || !pending.empty())
            out +=
                ", no terminator: the unit stopped after record " + std::to_string(records.size());
        if (!pending.empty())
            out += " (" + std::to_string(pending.size()) + " characters of one more)";
        out += "\n";
        // With the loop's ++i this resumes at the Sent event that ended the reply, so that event
        // can itself be a request.
        i = j - 1;
    }
    return out;
}

// The transfer of a store: after "<" the unit asks with "!" for each record,
// which the PC then sends.
std::string storeLines(const std::vector<TraceEvent>& events) {
    // For each "<", scans until a "?" is sent or the line is lost or closed. Each "!" in a
    // received chunk counts as one ask, and the bytes of every other Sent event are summed.
    std::string out;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind != Kind::Sent || events[i].text != kParametersFollow) continue;
        std::size_t asked = 0, sentBytes = 0;
        // Stays at the "<" time when no "!" came.
        std::int64_t lastAsk = events[i].atUs;
        std::size_t j = i + 1;
        for (; j < events.size(); ++j) {
            const TraceEvent& e = events[j];
            if (e.kind == Kind::Sent && e.text == kConnectRequest) break;  // the read-back begins
            if (e.kind == Kind::Lost || e.kind == Kind::Closed) break;
            if (e.kind == Kind::Sent) sentBytes += e.text.size();
            if (e.kind == Kind::Received) {
                const auto n =
                    static_cast<std::size_t>(std::count(e.text.begin(), e.text.end(), '!'));
                if (n > 0) lastAsk = e.atUs;
                asked += n;
            }
        }
        out += "Store (\"<\" at " + ms(events[i].atUs) + "): the unit asked " +
               std::to_string(asked) + " times (\"!\", the last at " + ms(lastAsk) +
               "), the PC sent " + std::to_string(sentBytes) + " bytes of records\n";
        // Resumes at the event that stopped the scan. A "?" there is skipped by the outer test.
        i = j - 1;
    }
    return out;
}

// Lost, OpenFailed and Truncated events are reported in order wherever they fall. An Outcome
// counts only when it is the very last event.
std::string endLines(const std::vector<TraceEvent>& events) {
    std::string out;
    for (const TraceEvent& event : events) {
        if (event.kind == Kind::Lost)
            out += "The line was lost at " + ms(event.atUs) + ": " + event.text + "\n";
        if (event.kind == Kind::OpenFailed)
            out += "The port could not be opened at " + ms(event.atUs) + ": " + event.text + "\n";
        if (event.kind == Kind::Truncated) out += "At " + ms(event.atUs) + " " + event.text + "\n";
    }
    if (!events.empty() && events.back().kind == Kind::Outcome)
        out += "Ended at " + ms(events.back().atUs) + ": " + events.back().text + "\n";
    else
        out += "The trace has no outcome: the program ended before the operation did\n";
    return out;
}

}  // namespace

// `received` points into trace.events and is used only within this call, while `trace` is alive.
std::string summarizeTrace(const TraceRecord& trace) {
    std::string out = trace.field("operation") + " by " + trace.field("program") + ", started " +
                      trace.field("started") + ", on " + trace.field("system") + "\n";
    out += adapterLine(trace);
    std::vector<const TraceEvent*> received;
    std::size_t sent = 0;
    for (const TraceEvent& event : trace.events) {
        if (event.kind == Kind::Received) received.push_back(&event);
        if (event.kind == Kind::Sent) sent += event.text.size();
    }
    out += "Sent: " + std::to_string(sent) + " bytes\n";
    out += batchingLines(received);
    out += handshakeLines(trace.events);
    out += recordLines(trace.events);
    out += storeLines(trace.events);
    out += endLines(trace.events);
    return out;
}

}  // namespace quarvo
