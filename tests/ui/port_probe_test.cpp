// Whether a device can be used, on real pseudo-terminals, and what the port
// window says about it.

#include "ui/platform/port_probe.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <ostream>

#include "port_test_helpers.h"
#include "ui/port_window/port_texts.h"

namespace quarvo::ui {
namespace {

using test::Pty;

TEST(PortProbe, AnOpenablePtyIsPresentAndAMissingNameIsMissing) {
    Pty pty;
    ASSERT_FALSE(pty.path().isEmpty());
    EXPECT_EQ(probePort(pty.path()).state, PortState::Present);

    const PortProbe missing = probePort(QStringLiteral("/dev/nonexistent-adapter"));
    EXPECT_EQ(missing.state, PortState::Missing);
    EXPECT_EQ(missing.detail, QStringLiteral("No such file or directory"));
}

TEST(PortProbe, ADeviceLockedByAnotherProgramIsInUseAndStaysLocked) {
    Pty pty;
    const int holder = ::open(pty.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(probePort(pty.path()).state, PortState::InUse);

    // The probe took nothing from the holder: its lock is still there.
    const int other = ::open(pty.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
    ::close(holder);
    EXPECT_EQ(probePort(pty.path()).state, PortState::Present);
}

// The probe as user "nobody" (uid and gid 65534, in no other group), in a
// child process; the test itself runs as root, which may open anything.
PortProbe probeAsNobody(const QString& device) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        char answer[3] = {'?', '?', '?'};
        if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0) {
            const PortProbe probe = probePort(device);
            answer[0] = static_cast<char>('0' + static_cast<int>(probe.state));
            answer[1] = probe.groupMayUse ? 'g' : '-';
            answer[2] = probe.group == QStringLiteral("tty") ? 't' : '-';
        }
        [[maybe_unused]] auto written = ::write(pipeEnds[1], answer, sizeof answer);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    char answer[3] = {};
    [[maybe_unused]] auto got = ::read(pipeEnds[0], answer, sizeof answer);
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    PortProbe probe;
    probe.state = static_cast<PortState>(answer[0] - '0');
    probe.groupMayUse = answer[1] == 'g';
    probe.group = answer[2] == 't' ? QStringLiteral("tty") : QString();
    return probe;
}

TEST(PortProbe, AUserOutsideTheDevicesGroupHasNoPermission) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    Pty pty;
    const QByteArray path = pty.path().toLocal8Bit();
    ASSERT_EQ(::chown(path.constData(), 0, 5), 0);  // root:tty, as the system makes them

    ASSERT_EQ(::chmod(path.constData(), 0660), 0);
    PortProbe probe = probeAsNobody(pty.path());
    EXPECT_EQ(probe.state, PortState::NoPermission);
    EXPECT_TRUE(probe.groupMayUse);
    EXPECT_EQ(probe.group, QStringLiteral("tty"));

    ASSERT_EQ(::chmod(path.constData(), 0600), 0);
    probe = probeAsNobody(pty.path());
    EXPECT_EQ(probe.state, PortState::NoPermission);
    EXPECT_FALSE(probe.groupMayUse);

    ASSERT_EQ(::chmod(path.constData(), 0666), 0);
    EXPECT_EQ(probeAsNobody(pty.path()).state, PortState::Present);
}

struct StateTextCase {
    const char* name;
    PortProbe probe;
    const char* text;
};

void PrintTo(const StateTextCase& c, std::ostream* os) {
    *os << c.name;
}

PortProbe probeOf(PortState state, QString detail = {}) {
    PortProbe probe;
    probe.state = state;
    probe.detail = detail;
    return probe;
}

PortProbe noPermission(QString owner, QString group, bool groupMayUse, bool joinedSinceLogin) {
    PortProbe probe = probeOf(PortState::NoPermission, QStringLiteral("Permission denied"));
    probe.owner = owner;
    probe.group = group;
    probe.groupMayUse = groupMayUse;
    probe.joinedSinceLogin = joinedSinceLogin;
    return probe;
}

class PortStateText : public ::testing::TestWithParam<StateTextCase> {};

TEST_P(PortStateText, SaysWhyAndWhatToDo) {
    EXPECT_EQ(portStateText(GetParam().probe), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortStateText,
    ::testing::Values(StateTextCase{"present", probeOf(PortState::Present), "present"},
                      StateTextCase{"missing", probeOf(PortState::Missing, "Input/output error"),
                                    "missing\n(Input/output error)"},
                      StateTextCase{"inUse", probeOf(PortState::InUse, "Resource busy"),
                                    "in use by another program"},
                      StateTextCase{"groupMayUse", noPermission("root", "dialout", true, false),
                                    "no permission:\nthe group dialout may use it.\nJoin it with\n"
                                    "sudo adduser $USER dialout\n"
                                    "then log out and log in again"},
                      StateTextCase{"otherGroupMayUse", noPermission("root", "uucp", true, false),
                                    "no permission:\nthe group uucp may use it.\nJoin it with\n"
                                    "sudo adduser $USER uucp\n"
                                    "then log out and log in again"},
                      StateTextCase{
                          "joinedAfterLogin", noPermission("root", "dialout", true, true),
                          "no permission yet: you joined\nthe group dialout after logging in;\n"
                          "log out and log in again"},
                      StateTextCase{"ownerOnly", noPermission("root", "tty", false, false),
                                    "no permission:\n"
                                    "only root may use it\n"
                                    "(its group tty may not).\n"
                                    "Serial adapters are open\n"
                                    "to the group dialout:\n"
                                    "sudo adduser $USER dialout"},
                      StateTextCase{"unusable", probeOf(PortState::Unusable, "Invalid argument"),
                                    "cannot be opened\n(Invalid argument)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarvo::ui
