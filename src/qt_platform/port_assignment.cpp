/*
 * Records which device stands for COMn. On Windows it is stored as a value in the program's
 * settings. Elsewhere it is a symbolic link in the folder from portLinkFolder, replaced in one
 * rename. Clearing removes the setting or the link. On Windows, usePortSettings installs a reader
 * that returns the assigned ports by number. Errors come back as text, and an empty text means
 * success.
 */
#include "qt_platform/port_assignment.h"

#include <QSettings>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

#include "core/link/port_device.h"
#include "qt_platform/program_settings.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace quarvo::qt_platform {

namespace {

// Only Windows builds use the key; port 2 gives ComPorts/COM2.
[[maybe_unused]] QString settingsKey(int portNumber) {
    return QStringLiteral("ComPorts/COM%1").arg(portNumber);
}

#ifndef Q_OS_WIN
// Reads errno, so it must run before any other call can change it.
QString systemError(const std::string& what) {
    return QString::fromStdString(what + ": " + std::strerror(errno));
}

// The link is made under a temporary name and renamed over the old one, so
// COMn names either the old device or the new one at every moment, never none.
QString writeLink(const std::string& link, const std::string& target) {
    // Anything at the path that is not a link is left untouched; a missing path passes.
    struct stat st {};
    if (::lstat(link.c_str(), &st) == 0 && !S_ISLNK(st.st_mode))
        return QString::fromStdString(link + " is not a link; left alone");
    // The pid keeps two running processes from sharing a temporary name; a leftover is removed
    // first.
    const std::string temporary = link + ".new" + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    if (::symlink(target.c_str(), temporary.c_str()) != 0) return systemError(temporary);
    if (::rename(temporary.c_str(), link.c_str()) != 0) {
        // The error text is taken before unlink, which could overwrite errno.
        const QString error = systemError(link);
        ::unlink(temporary.c_str());
        return error;
    }
    return {};
}
#endif

}  // namespace

QString assignPortDevice(int portNumber, const QString& device) {
    if (device.isEmpty()) return clearPortAssignment(portNumber);
#ifdef Q_OS_WIN
    const auto settings = programSettings();
    settings->setValue(settingsKey(portNumber), device);
    settings->sync();
    return settings->status() == QSettings::NoError
               ? QString()
               : QStringLiteral("the settings could not be saved");
#else
    const std::string folder = portLinkFolder();
    if (folder.empty()) return QStringLiteral("no home folder (HOME is not set) for ~/.quarvo");
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return systemError(folder);
    return writeLink(portLinkPath(portNumber), device.toStdString());
#endif
}

QString clearPortAssignment(int portNumber) {
#ifdef Q_OS_WIN
    programSettings()->remove(settingsKey(portNumber));
    return {};
#else
    const std::string link = portLinkPath(portNumber);
    struct stat st {};
    // No path, or no link there, counts as already cleared.
    if (link.empty() || ::lstat(link.c_str(), &st) != 0) return {};
    if (!S_ISLNK(st.st_mode)) return QString::fromStdString(link + " is not a link; left alone");
    if (::unlink(link.c_str()) != 0) return systemError(link);
    return {};
#endif
}

void usePortSettings() {
#ifdef Q_OS_WIN
    setPortSettingsReader([] {
        std::map<int, std::string> assigned;
        const auto settings = programSettings();
        // Only ports 1 to 3 are read; blank values are left out of the map.
        for (int n = 1; n <= 3; ++n) {
            const QString port = settings->value(settingsKey(n)).toString().trimmed();
            if (!port.isEmpty()) assigned[n] = port.toStdString();
        }
        return assigned;
    });
#endif
}

}  // namespace quarvo::qt_platform
