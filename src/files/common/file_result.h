#pragma once
// The outcome of a step on a file: done, or failed and why, in the system's
// words (naming the step where there are several). Every file step reports
// this way, up to the operation that shows the box.

#include <string>
#include <utility>

namespace quarvo {

class [[nodiscard]] FileResult {
  public:
    static FileResult done() { return FileResult(false, {}); }
    static FileResult failed(std::string reason) { return FileResult(true, std::move(reason)); }

    bool ok() const { return !failed_; }
    const std::string& reason() const { return reason_; }  // empty when done

  private:
    FileResult(bool failed, std::string reason) : failed_(failed), reason_(std::move(reason)) {}

    bool failed_;
    std::string reason_;
};

}  // namespace quarvo
