#pragma once
// For the port window tests: a private home folder and a pseudo-terminal
// that stands for a serial device.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

namespace quarvo::test {

// HOME pointed at an empty temporary folder for the life of the object.
class TemporaryHome {
  public:
    TemporaryHome() {
        if (const char* home = std::getenv("HOME")) saved_ = home;
        ::setenv("HOME", folder_.path().toLocal8Bit().constData(), 1);
    }
    ~TemporaryHome() {
        if (saved_)
            ::setenv("HOME", saved_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    QString path() const { return folder_.path(); }
    QString linkPath(int portNumber) const {
        return folder_.path() + QStringLiteral("/.quarvo/com%1").arg(portNumber);
    }
    // ~/.quarvo/comN -> target; false when it could not be made.
    bool link(int portNumber, const QString& target) {
        QDir(folder_.path()).mkpath(QStringLiteral(".quarvo"));
        QFile::remove(linkPath(portNumber));
        return QFile::link(target, linkPath(portNumber));
    }
    // Where ~/.quarvo/comN leads, empty when there is no link.
    QString linkTarget(int portNumber) const { return QFile::symLinkTarget(linkPath(portNumber)); }
    std::string readLink(int portNumber) const {
        char buffer[4096];
        const ssize_t n =
            ::readlink(linkPath(portNumber).toLocal8Bit().constData(), buffer, sizeof buffer);
        return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(n));
    }

  private:
    QTemporaryDir folder_;
    std::optional<std::string> saved_;
};

// A pseudo-terminal whose terminal side can be opened like a serial device.
class Pty {
  public:
    Pty() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0)
            path_ = QString::fromLocal8Bit(::ptsname(master_));
    }
    ~Pty() {
        if (master_ >= 0) ::close(master_);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    const QString& path() const { return path_; }  // "/dev/pts/N", empty on failure

  private:
    int master_ = -1;
    QString path_;
};

}  // namespace quarvo::test
