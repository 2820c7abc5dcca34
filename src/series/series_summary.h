#pragma once
// The end of a series: how many rooms were programmed, skipped or failed,
// and which.

#include <map>
#include <string>
#include <vector>

namespace quarvo::series {

enum class RoomTally {
    Programmed,
    AlreadyVerified,
    Read,  // a dry run read the unit; nothing was stored
    Skipped,
    Failed,
    NotReached
};

class SeriesSummary {
  public:
    void add(const std::string& room, RoomTally tally) { rooms_[tally].push_back(room); }

    // Every room verified, now or in the journal before.
    bool allVerified() const;

    // "Programmed 3: 0101 0102 0103" and the other lines that have rooms.
    std::string text() const;

  private:
    std::map<RoomTally, std::vector<std::string>> rooms_;
};

}  // namespace quarvo::series
