#include "files/history/history_folder.h"

#include <cstdlib>
#include <string>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: the shell headers use its types

#include <shlobj.h>
#endif

namespace quarvo {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

// %LOCALAPPDATA% when it names an absolute folder (tests point it elsewhere),
// else the system's own answer. Both read wide: a user named "Łódź" has a
// folder no ANSI code page can spell.
fs::path localAppData() {
    std::wstring value(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(),
                                                       static_cast<DWORD>(value.size()));
        if (length < value.size()) {
            value.resize(length);
            break;
        }
        value.resize(length);  // too small: `length` counts the closing zero
    }
    if (fs::path folder(value); !value.empty() && folder.is_absolute()) return folder;

    PWSTR known = nullptr;
    fs::path folder;
    if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &known) == S_OK)
        folder = known;
    ::CoTaskMemFree(known);
    return folder.is_absolute() ? folder : fs::path();
}

#else

// An environment variable that names an absolute folder, else nothing.
fs::path absoluteFolderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return {};
    fs::path folder(value);
    return folder.is_absolute() ? folder : fs::path();
}

#endif

}  // namespace

fs::path historyFolder() {
#ifdef _WIN32
    const fs::path local = localAppData();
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
