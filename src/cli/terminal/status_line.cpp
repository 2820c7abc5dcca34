#include "cli/terminal/status_line.h"

#include <algorithm>
#include <cctype>

#include "core/state/mod_velmora.h"

namespace quarvo::cli {

namespace {

// The status texts that count records end in " = <slot>".
constexpr const char* kCountMark = " = ";

}  // namespace

std::string StatusLine::withCount(const std::string& text) {
    const std::size_t mark = text.rfind(kCountMark);
    if (mark == std::string::npos) return text;
    const std::string number = text.substr(mark + 3);
    if (number.empty() || number.size() > 2) return text;
    for (const char c : number)
        if (!std::isdigit(static_cast<unsigned char>(c))) return text;
    return text + "  (" + number + " of " + std::to_string(kParameterSlots) + ")";
}

void StatusLine::show(const std::string& text) {
    if (!inPlace_) {
        std::fwrite(text.data(), 1, text.size(), output_);
        std::fputc('\n', output_);
        return;
    }
    const std::string line = prefix_ + withCount(text);
    std::string shown = "\r" + line;
    // Blanks over what is left of a longer line before it (no escape codes:
    // not every console understands them).
    if (line.size() < shownLength_) shown.append(shownLength_ - line.size(), ' ');
    shownLength_ = std::max<std::size_t>(line.size(), 1);
    std::fwrite(shown.data(), 1, shown.size(), output_);
    std::fflush(output_);
}

void StatusLine::finishLine() {
    if (shownLength_ == 0) return;
    std::fputc('\n', output_);
    shownLength_ = 0;
}

}  // namespace quarvo::cli
