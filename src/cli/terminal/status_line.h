#pragma once
// The status line of the window on quarvo-cli's standard error. On a
// terminal it is one line that changes in place: the status text with a
// count (7 of 59) while records move, and the room in a series. Elsewhere
// (a file, a pipe) every status text is a line of its own, as logs and
// scripts expect.

#include <cstdio>
#include <string>

namespace quarvo::cli {

class StatusLine {
  public:
    StatusLine(std::FILE* output, bool inPlace) : output_(output), inPlace_(inPlace) {}

    // A status text as the window's status line is given it.
    void show(const std::string& text);
    // Before any other output on the same stream: ends a line shown in place.
    void finishLine();
    // Put before every text shown in place ("Room 0102: "); empty: none.
    void setPrefix(std::string prefix) { prefix_ = std::move(prefix); }

    // "Uploading Parameter = 7" -> "Uploading Parameter = 7  (7 of 59)"; other
    // texts unchanged.
    static std::string withCount(const std::string& text);

  private:
    std::FILE* output_;
    bool inPlace_;
    std::string prefix_;
    std::size_t shownLength_ = 0;  // of the line standing in place; 0: none
};

}  // namespace quarvo::cli
