#include "qt_platform/port_open_reasons.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace quarvo::qt_platform {

namespace {

std::string groupOf(const std::string& device) {
    struct stat info {};
    if (::stat(device.c_str(), &info) != 0) return {};
    const group* owner = ::getgrgid(info.st_gid);
    return owner ? owner->gr_name : std::string{};
}

PortOpenError::Kind kindOf(int error) {
    switch (error) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
        case EIO:  // a ttyS name with no UART behind it
            return PortOpenError::Kind::NotFound;
        case EBUSY:        // held in exclusive mode by another program
        case EWOULDBLOCK:  // its lock is held by another program
            return PortOpenError::Kind::Busy;
        case EACCES:
        case EPERM:
            return PortOpenError::Kind::PermissionDenied;
        default:  // a folder, a file that is no terminal, ...
            return PortOpenError::Kind::Other;
    }
}

}  // namespace

std::string systemWords(unsigned long systemCode) {
    return std::system_category().message(static_cast<int>(systemCode));
}

unsigned long lastSystemError() {
    return static_cast<unsigned long>(errno);
}

PortOpenError portOpenError(const std::string& device, unsigned long systemCode) {
    const int error = static_cast<int>(systemCode);
    PortOpenError e{kindOf(error), device, systemWords(systemCode)};
    if (e.kind == PortOpenError::Kind::Busy) e.reason = "it is in use by another program";
    if (e.kind == PortOpenError::Kind::PermissionDenied) {
        const std::string group = groupOf(device);
        if (!group.empty()) e.reason += " (the device belongs to the group " + group + ")";
    }
    return e;
}

}  // namespace quarvo::qt_platform
