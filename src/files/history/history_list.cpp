#include "files/history/history_list.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <system_error>

namespace quarvo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kStampLength = 17;  // "2026-03-15_104233"

}  // namespace

std::vector<HistoryEntry> ListHistory(const fs::path& folder, const std::string& room,
                                      const std::string& serial) {
    std::vector<HistoryEntry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const std::optional<HistoryName> name =
            ParseHistoryFileName(it->path().filename().string());
        if (!name) continue;
        if (!room.empty() && name->room != SafeNamePart(room)) continue;
        if (!serial.empty() && name->serial != SafeNamePart(serial)) continue;
        entries.push_back({it->path(), *name});
    }
    // Date and time sort as text; a further copy of the same second is newer.
    auto key = [](const HistoryEntry& entry) {
        const std::string& stamp = entry.name.stamp;
        const std::size_t dash = stamp.find('-', kStampLength);
        const int copy = dash == std::string::npos ? 1 : std::atoi(stamp.c_str() + dash + 1);
        return std::make_tuple(stamp.substr(0, kStampLength), copy, entry.file.filename().string());
    };
    std::sort(entries.begin(), entries.end(),
              [&](const HistoryEntry& a, const HistoryEntry& b) { return key(a) > key(b); });
    return entries;
}

}  // namespace quarvo
