// Whether a device can be used, on real pseudo-terminals and files, and what
// the port window says about it.

#include "qt_platform/port_probe.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <cerrno>
#include <ostream>

#include "port_test_helpers.h"
#include "qt_platform/port_open_reasons.h"
#include "ui/port_window/port_texts.h"

namespace quarvo::ui {
namespace {

using qt_platform::PortProbe;
using qt_platform::probePort;
using test::Pty;
using Kind = PortOpenError::Kind;

// The one table from the system's codes to the reasons, as the driver's
// open, the probe and the open-error message all use it.
struct ReasonCase {
    // Printed by PrintTo and also used as the generated test name, so each entry must be distinct
    // and a valid test-name string.
    const char* name;
    // The system error code handed to portOpenError, as if an open had failed with it.
    int code;
    Kind kind;
};

// Lets gtest print a failing case by its name instead of the raw bytes of the struct.
void PrintTo(const ReasonCase& c, std::ostream* os) {
    *os << c.name;
}

class PortOpenReason : public ::testing::TestWithParam<ReasonCase> {};

// The kind depends only on the code. The device path does not need to exist, so a missing path
// still yields Busy for EBUSY.
TEST_P(PortOpenReason, GivesTheKindTheInstallerIsToldOf) {
    const PortOpenError e = qt_platform::portOpenError("/dev/nonexistent", GetParam().code);
    EXPECT_EQ(e.kind, GetParam().kind);
    EXPECT_EQ(e.device, "/dev/nonexistent");
    // Every kind must carry some text for the user; its wording is not checked here.
    EXPECT_FALSE(e.reason.empty());
}

// EWOULDBLOCK is what a non-blocking flock returns when another descriptor holds the lock, so it
// maps to Busy like EBUSY.
INSTANTIATE_TEST_SUITE_P(
    Codes, PortOpenReason,
    ::testing::Values(
        ReasonCase{"ENOENT", ENOENT, Kind::NotFound}, ReasonCase{"ENXIO", ENXIO, Kind::NotFound},
        // /dev/ttyS0 on a PC without serial hardware: no UART behind the name.
        ReasonCase{"EIO", EIO, Kind::NotFound},
        ReasonCase{"EACCES", EACCES, Kind::PermissionDenied},
        ReasonCase{"EBUSY", EBUSY, Kind::Busy}, ReasonCase{"EWOULDBLOCK", EWOULDBLOCK, Kind::Busy},
        ReasonCase{"EISDIR", EISDIR, Kind::Other}, ReasonCase{"ENOTTY", ENOTTY, Kind::Other}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PortOpenReason, APermissionRefusalNamesTheGroupThatOwnsTheDeviceWhereThereIsOne) {
    QTemporaryDir folder;
    const std::string device = folder.filePath(QStringLiteral("ttyUSB0")).toStdString();
    // The message only reads which group owns the file, so an empty regular file is enough here.
    ASSERT_TRUE(QFile(QString::fromStdString(device)).open(QIODevice::WriteOnly));
    const group* tty = ::getgrnam("tty");
    ASSERT_NE(tty, nullptr);
    // Changing the group needs root or membership in tty; without that the case cannot be set up,
    // and the test skips.
    if (::chown(device.c_str(), ::geteuid(), tty->gr_gid) != 0) GTEST_SKIP() << "cannot chown";

    EXPECT_NE(qt_platform::portOpenError(device, EACCES)
                  .reason.find("(the device belongs to the group tty)"),
              std::string::npos);
    // No device, so no group to name.
    EXPECT_EQ(qt_platform::portOpenError("/dev/nonexistent", EACCES).reason.find("group"),
              std::string::npos);
}

// The probe on real things: what a port window shows for each.
TEST(PortProbe, SaysPresentOnlyForASerialLineNobodyHolds) {
    // The terminal side of a pseudo-terminal is a real terminal line, so it is the one case here
    // that should come out usable.
    Pty pty;
    ASSERT_FALSE(pty.path().isEmpty());
    EXPECT_TRUE(probePort(pty.path().toStdString()).usable());

    // The reason is the system's text for ENOENT, passed through unchanged.
    const PortProbe missing = probePort("/dev/nonexistent-adapter");
    EXPECT_EQ(missing.verdict.kind, Kind::NotFound);
    EXPECT_EQ(missing.verdict.reason, "No such file or directory");

    QTemporaryDir folder;
    // A directory exists but is no device line, so it is Other rather than NotFound.
    EXPECT_EQ(probePort(folder.path().toStdString()).verdict.kind, Kind::Other);  // a folder

    const QString plain = folder.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(QFile(plain).open(QIODevice::WriteOnly));
    EXPECT_EQ(probePort(plain.toStdString()).verdict.kind, Kind::Other);  // opens, but no line
}

TEST(PortProbe, ADeviceLockedByAnotherProgramIsInUseAndStaysLocked) {
    Pty pty;
    // O_NOCTTY keeps the test process from taking this terminal as its controlling terminal.
    const int holder = ::open(pty.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    // An exclusive, non-blocking flock: the kind of lock another program holding the line would
    // take.
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    // The lock alone makes the line Busy, even though the device itself opens fine.
    EXPECT_EQ(probePort(pty.path().toStdString()).verdict.kind, Kind::Busy);

    // The probe took nothing from the holder: its lock is still there.
    const int other = ::open(pty.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    // flock locks belong to the open file description, so even a second open in this same process
    // conflicts. A nonzero result proves the holder's lock survived the probe.
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
    ::close(holder);
    // Closing the holder's descriptor drops its lock, and the same line is usable again.
    EXPECT_TRUE(probePort(pty.path().toStdString()).usable());
}

// The probe as user "nobody" (uid and gid 65534, in no other group), in a
// child process; the test itself runs as root, which may open anything.
PortProbe probeAsNobody(const QString& device) {
    // The child reports back in three bytes: the verdict kind as a digit, 'g' when groupMayUse is
    // set, and 't' when the group is tty.
    int pipeEnds[2];
    // Without a pipe the child cannot be heard, so a default PortProbe comes back.
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    // Only the child drops its privileges; the parent stays root for the rest of the run.
    if (child == 0) {
        ::close(pipeEnds[0]);
        // If dropping privileges fails, these question marks are sent unchanged, and the parent
        // sees neither 'g' nor 't'.
        char answer[3] = {'?', '?', '?'};
        // The order matters. Supplementary groups and the gid must be dropped while still root,
        // because after setuid the process can no longer change them.
        if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0) {
            const PortProbe probe = probePort(device.toStdString());
            // Encodes the enum as its offset from '0', which holds only for kinds whose value is a
            // single digit.
            answer[0] = static_cast<char>('0' + static_cast<int>(probe.verdict.kind));
            answer[1] = probe.groupMayUse ? 'g' : '-';
            // Only tty is carried across, since that is the group the test below gives the device.
            answer[2] = probe.group == "tty" ? 't' : '-';
        }
        // _exit skips the destructors and atexit handlers the child inherited from the parent
        // process.
        [[maybe_unused]] auto written = ::write(pipeEnds[1], answer, sizeof answer);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    // Zeroed, so a short or failed read leaves no 'g' or 't'.
    char answer[3] = {};
    [[maybe_unused]] auto got = ::read(pipeEnds[0], answer, sizeof answer);
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    PortProbe probe;
    probe.verdict.kind = static_cast<Kind>(answer[0] - '0');
    probe.groupMayUse = answer[1] == 'g';
    // Decodes the same three-byte form; any group other than tty comes back empty.
    probe.group = answer[2] == 't' ? "tty" : "";
    return probe;
}

TEST(PortProbe, AUserOutsideTheDevicesGroupHasNoPermission) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    Pty pty;
    const QByteArray path = pty.path().toLocal8Bit();
    ASSERT_EQ(::chown(path.constData(), 0, 5), 0);  // root:tty, as the system makes them

    // 0660 lets only the owner and the group read and write. nobody is outside tty, so it is
    // refused, though the group could use the line.
    ASSERT_EQ(::chmod(path.constData(), 0660), 0);
    PortProbe probe = probeAsNobody(pty.path());
    EXPECT_EQ(probe.verdict.kind, Kind::PermissionDenied);
    EXPECT_TRUE(probe.groupMayUse);
    EXPECT_EQ(probe.group, "tty");

    // 0600 removes the group bits, so joining tty would not help, and groupMayUse turns false.
    ASSERT_EQ(::chmod(path.constData(), 0600), 0);
    probe = probeAsNobody(pty.path());
    EXPECT_EQ(probe.verdict.kind, Kind::PermissionDenied);
    EXPECT_FALSE(probe.groupMayUse);

    // 0666 opens the line to everyone, so the probe finds nothing wrong (Kind::None).
    ASSERT_EQ(::chmod(path.constData(), 0666), 0);
    EXPECT_EQ(probeAsNobody(pty.path()).verdict.kind, Kind::None);
}

struct StateTextCase {
    const char* name;
    // Built by hand, so the texts are tested apart from any real device.
    PortProbe probe;
    const char* text;
};

void PrintTo(const StateTextCase& c, std::ostream* os) {
    *os << c.name;
}

// Fills only the verdict; owner, group and both flags keep their defaults.
PortProbe probeOf(Kind kind, std::string reason = {}) {
    PortProbe probe;
    probe.verdict.kind = kind;
    probe.verdict.reason = reason;
    return probe;
}

// A refusal with every field the permission texts read: owner, group, whether the group may use
// the device, and whether the user joined it after logging in.
PortProbe noPermission(std::string owner, std::string group, bool groupMayUse,
                       bool joinedSinceLogin) {
    PortProbe probe = probeOf(Kind::PermissionDenied, "Permission denied");
    probe.owner = owner;
    probe.group = group;
    probe.groupMayUse = groupMayUse;
    probe.joinedSinceLogin = joinedSinceLogin;
    return probe;
}

class PortStateText : public ::testing::TestWithParam<StateTextCase> {};

TEST_P(PortStateText, SaysWhyAndWhatToDo) {
    // Compared whole, line breaks included, since the labels show the text exactly as given.
    EXPECT_EQ(portStateText(GetParam().probe), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortStateText,
    ::testing::Values(
        StateTextCase{"present", probeOf(Kind::None), "present"},
        StateTextCase{"missing", probeOf(Kind::NotFound, "Input/output error"),
                      "missing\n(Input/output error)"},
        StateTextCase{"inUse", probeOf(Kind::Busy, "Resource busy"), "in use by another program"},
        StateTextCase{"groupMayUse", noPermission("root", "dialout", true, false),
                      "no permission:\nthe group dialout may use it.\nJoin it with\n"
                      "sudo adduser $USER dialout\n"
                      "then log out and log in again"},
        StateTextCase{"otherGroupMayUse", noPermission("root", "uucp", true, false),
                      "no permission:\nthe group uucp may use it.\nJoin it with\n"
                      "sudo adduser $USER uucp\n"
                      "then log out and log in again"},
        StateTextCase{"joinedAfterLogin", noPermission("root", "dialout", true, true),
                      "no permission yet: you joined\nthe group dialout after logging in;\n"
                      "log out and log in again"},
        StateTextCase{"ownerOnly", noPermission("root", "tty", false, false),
                      "no permission:\n"
                      "only root may use it\n"
                      "(its group tty may not).\n"
                      "Serial adapters are open\n"
                      "to the group dialout:\n"
                      "sudo adduser $USER dialout"},
        StateTextCase{"unusable", probeOf(Kind::Other, "Invalid argument"),
                      "cannot be opened\n(Invalid argument)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarvo::ui
