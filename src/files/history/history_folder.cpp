#include "files/history/history_folder.h"

#include <cstdlib>
#include <string>

namespace quarvo {

namespace fs = std::filesystem;

namespace {

// An environment variable that names an absolute folder, else nothing.
fs::path absoluteFolderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return {};
    fs::path folder(value);
    return folder.is_absolute() ? folder : fs::path();
}

}  // namespace

fs::path HistoryFolder() {
#ifdef _WIN32
    const fs::path local = absoluteFolderFrom("LOCALAPPDATA");
    return local.empty() ? fs::path() : local / "Quarvo" / "history";
#else
    fs::path data = absoluteFolderFrom("XDG_DATA_HOME");
    if (data.empty()) {
        const fs::path home = absoluteFolderFrom("HOME");
        if (home.empty()) return {};
        data = home / ".local" / "share";
    }
    return data / "quarvo" / "history";
#endif
}

}  // namespace quarvo
