#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Everything the command line can change about the simulated unit.
struct SimOptions {
    int com = 0;  // 0: no ~/.quarvo/comN link
    bool silent = false;
    std::string version = "VER_ORIR-3";
    bool bangBang = false;
    bool pacedBangBang = false;  // "!!" as two characters, each at the line's pace
    std::optional<int> earlyTerminator;
    bool missingTerminator = false;
    bool gluedVersion = false;
    bool immediateTerminator = false;
    std::optional<int> noReadyAfter;
    std::optional<int> strayBeforeReady;  // a NUL on the line right before the store's N-th "!"
    std::optional<int> dropAfter;
    bool blankRecords = false;         // a unit never programmed: every record ten blanks
    std::optional<int> strayInRecord;  // a READ's reply carries a stray 0xFF in record N
    std::optional<int> lostInRecord;   // and loses a byte from record N
    int noiseAfterReady = 0;           // the first N "!" of handshakes are followed by "x#"
    int answerEvery = 1;               // only every N-th "?" of a handshake is answered
    bool clearInputOnAsk = false;      // a store's "!" drops what came before it
    bool garbage = false;
    bool logTimes = false;
    int gapMs = 15;
    int latencyMs = 0;  // USB adapter batches; 0: a real COM port
    int replyMs = 0;    // the unit takes this long to answer each command
    int charUs = 1042;
    int settleMs = 10;
    int storeTimeoutMs = 5000;
    std::optional<unsigned> seed;
    // --record N=TEXT: the unit holds TEXT (padded to 10) in record N, 1 to 59.
    std::vector<std::pair<int, std::string>> records;
    std::string replay;  // --replay FILE: play a line trace instead of the unit
    bool help = false;
};

struct OptionsResult {
    SimOptions options;
    std::string error;  // empty when the command line was valid
};

OptionsResult parseOptions(const std::vector<std::string>& args);
std::string usageText();
