#include "ui/platform/port_probe.h"

#ifdef Q_OS_WIN
#include <QSerialPort>
#else
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>
#endif

namespace quarvo::ui {

#ifdef Q_OS_WIN

PortProbe probePort(const QString& device) {
    // Windows opens a COM port for one program at a time; a port held
    // elsewhere is refused as access denied.
    QSerialPort port(device);
    if (port.open(QIODevice::ReadWrite)) {
        port.close();
        return {};
    }
    PortProbe probe;
    probe.detail = port.errorString();
    switch (port.error()) {
        case QSerialPort::DeviceNotFoundError:
            probe.state = PortState::Missing;
            break;
        case QSerialPort::PermissionError:
            probe.state = PortState::InUse;
            break;
        default:
            probe.state = PortState::Unusable;
            break;
    }
    return probe;
}

#else

namespace {

QString systemWords(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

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

PortProbe noPermission(const struct stat& st, int error) {
    PortProbe probe;
    probe.state = PortState::NoPermission;
    probe.detail = systemWords(error);
    if (const group* g = ::getgrgid(st.st_gid)) probe.group = QString::fromLocal8Bit(g->gr_name);
    if (const passwd* p = ::getpwuid(st.st_uid)) probe.owner = QString::fromLocal8Bit(p->pw_name);
    probe.groupMayUse = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    if (probe.groupMayUse) fillGroupMembership(st.st_gid, probe);
    return probe;
}

PortProbe refused(PortState state, int error) {
    PortProbe probe;
    probe.state = state;
    probe.detail = systemWords(error);
    return probe;
}

}  // namespace

PortProbe probePort(const QString& device) {
    const QByteArray path = device.toLocal8Bit();
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return refused(PortState::Missing, errno);

    // O_NONBLOCK: no wait for carrier; O_NOCTTY: it does not become our terminal.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        switch (error) {
            case EACCES:
            case EPERM:
                return noPermission(st, error);
            case EBUSY:  // held in exclusive mode by another program
                return refused(PortState::InUse, error);
            case ENOENT:
            case ENODEV:
            case ENXIO:
            case EIO:  // a ttyS name with no UART behind it
                return refused(PortState::Missing, error);
            default:
                return refused(PortState::Unusable, error);
        }
    }
    // Programs that use a port take this advisory lock while they hold it.
    PortProbe probe;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) probe = refused(PortState::InUse, errno);
    } else {
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return probe;
}

#endif

}  // namespace quarvo::ui
