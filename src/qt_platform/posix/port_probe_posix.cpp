#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "qt_platform/port_open_reasons.h"
#include "qt_platform/port_probe.h"
#include "qt_platform/posix/port_lock.h"

namespace quarvo::qt_platform {

namespace {

// Whether this user belongs to `gid` by the group database, and whether this
// process already has it (it does not when the user joined after logging in).
void fillGroupMembership(gid_t gid, PortProbe& probe) {
    std::vector<gid_t> active(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    ::getgroups(static_cast<int>(active.size()), active.data());
    const bool hasNow =
        ::getegid() == gid || std::find(active.begin(), active.end(), gid) != active.end();

    const passwd* user = ::getpwuid(::geteuid());
    if (user == nullptr || hasNow) return;
    int count = 64;
    std::vector<gid_t> listed(static_cast<std::size_t>(count));
    if (::getgrouplist(user->pw_name, user->pw_gid, listed.data(), &count) < 0) {
        listed.resize(static_cast<std::size_t>(count));
        ::getgrouplist(user->pw_name, user->pw_gid, listed.data(), &count);
    }
    listed.resize(static_cast<std::size_t>(std::max(count, 0)));
    probe.joinedSinceLogin = std::find(listed.begin(), listed.end(), gid) != listed.end();
}

void fillPermission(const std::string& device, PortProbe& probe) {
    struct stat st {};
    if (::stat(device.c_str(), &st) != 0) return;
    if (const group* g = ::getgrgid(st.st_gid)) probe.group = g->gr_name;
    if (const passwd* p = ::getpwuid(st.st_uid)) probe.owner = p->pw_name;
    probe.groupMayUse = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    if (probe.groupMayUse) fillGroupMembership(st.st_gid, probe);
}

}  // namespace

PortProbe probePort(const std::string& device) {
    PortProbe probe;
    // O_NONBLOCK: no wait for carrier; O_NOCTTY: it does not become our terminal.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        probe.verdict = portOpenError(device, lastSystemError());
        if (probe.verdict.kind == PortOpenError::Kind::PermissionDenied)
            fillPermission(device, probe);
        return probe;
    }
    termios attributes{};
    if (::tcgetattr(fd, &attributes) != 0)  // a plain file opens too: no serial line
        probe.verdict = portOpenError(device, lastSystemError());
    else if (portLockHeldByAnother(fd))
        probe.verdict = portOpenError(device, EWOULDBLOCK);
    ::close(fd);
    return probe;
}

}  // namespace quarvo::qt_platform
