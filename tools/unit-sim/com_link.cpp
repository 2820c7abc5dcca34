#include "com_link.h"

#include <errno.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

std::string homeDirectory() {
    if (const char* home = getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

std::optional<std::string> readLink(const std::string& path) {
    char buf[4096];
    const ssize_t n = readlink(path.c_str(), buf, sizeof buf - 1);
    if (n < 0) return std::nullopt;
    return std::string(buf, size_t(n));
}

// A link we may take over: one that leads nowhere, or to a pseudo-terminal
// (left by a simulator that did not end cleanly). A link to a real device,
// such as a USB adapter the user linked, is never touched.
bool replaceable(const std::string& path) {
    const auto target = readLink(path);
    if (!target) return false;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return true;
    return target->rfind("/dev/pts/", 0) == 0;
}

}  // namespace

std::unique_ptr<ComLink> ComLink::create(int number, const std::string& target,
                                         std::string& error) {
    const std::string home = homeDirectory();
    if (home.empty()) {
        error = "no home directory for ~/.quarvo";
        return nullptr;
    }
    const std::string dir = home + "/.quarvo";
    if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
        error = dir + ": " + strerror(errno);
        return nullptr;
    }
    const std::string path = dir + "/com" + std::to_string(number);
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode) || !replaceable(path)) {
            error = path + " exists and is not a stale link; left alone";
            return nullptr;
        }
        unlink(path.c_str());
    }
    if (symlink(target.c_str(), path.c_str()) != 0) {
        error = path + ": " + strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<ComLink>(new ComLink(path, target));
}

ComLink::~ComLink() {
    if (readLink(path_) == target_) unlink(path_.c_str());
}
