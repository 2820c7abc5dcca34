// The program itself on a real pseudo-terminal, as the line tests use it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "default_records.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the simulator as a child process with its standard output on a pipe, so a test can read its
// log line by line; the destructor terminates and reaps it unless stopAndWait already did.
class SimProcess {
  public:
    explicit SimProcess(std::vector<std::string> args, const std::string& home = "") {
        int fds[2];
        // On failure pid_ and out_ stay -1, and the destructor does nothing.
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // Child side: stdout becomes the pipe, both original ends are closed, and HOME changes
            // only when a test gives one.
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            if (!home.empty()) setenv("HOME", home.c_str(), 1);
            std::vector<char*> argv{const_cast<char*>(QUARVO_UNIT_SIM)};
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv failed; _exit skips the forked test process's exit handlers.
            _exit(127);
        }
        // Without closing this copy of the write end, reads would never see EOF after the child
        // exits.
        close(fds[1]);
        out_ = fds[0];
    }
    ~SimProcess() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }

    // Next line of its standard output, or "<timeout>" / "<eof>".
    std::string line(int timeoutMs = 3000) {
        // One deadline covers every partial read of the call.
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            if (auto nl = buf_.find('\n'); nl != std::string::npos) {
                std::string l = buf_.substr(0, nl);
                buf_.erase(0, nl + 1);
                return l;
            }
            const int left = int(
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
            pollfd p{out_, POLLIN, 0};
            // A closed pipe makes poll report readiness, so an ended process shows up as a
            // zero-byte read, "<eof>", not a timeout.
            if (left <= 0 || poll(&p, 1, left) <= 0) return "<timeout>";
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return "<eof>";
            buf_.append(chunk, size_t(n));
        }
    }

    // Skips lines until one starts with `prefix`.
    std::string lineStarting(const std::string& prefix) {
        // Both sentinels begin with '<', which ends the scan.
        for (std::string l = line(); l[0] != '<'; l = line()) {
            if (l.rfind(prefix, 0) == 0) return l;
        }
        return "<missing " + prefix + ">";
    }

    // sig 0 sends nothing and only waits for a process expected to end by itself; the result is
    // the exit code, or -1 when a signal ended it. exited_ keeps the destructor from signalling a
    // reaped pid.
    int stopAndWait(int sig = SIGTERM) {
        if (sig) kill(pid_, sig);
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    bool exited_ = false;
    std::string buf_;
};

// The PC's end, opened raw like a serial port.
class PcPort {
  public:
    explicit PcPort(const std::string& path) {
        // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal.
        fd_ = open(path.c_str(), O_RDWR | O_NOCTTY);
        termios tio{};
        tcgetattr(fd_, &tio);
        // Raw mode, so no line buffering or CR/LF translation alters the records' control bytes.
        cfmakeraw(&tio);
        tcsetattr(fd_, TCSANOW, &tio);
    }
    ~PcPort() { close(); }
    bool ok() const { return fd_ >= 0; }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    void send(const std::string& s) {
        // An ASSERT in a void helper returns from send only, not from the test.
        ASSERT_EQ(write(fd_, s.data(), s.size()), ssize_t(s.size()));
    }

    // Takes input as the PC does: as soon as `atLeast` bytes are waiting.
    // Returns what it got; on a hang-up, what it got so far plus "<hangup>".
    std::string take(size_t atLeast, int timeoutMs = 3000) {
        std::string got;
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (got.size() < atLeast && Clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            // Short polls recheck the overall deadline every 50 ms.
            if (poll(&p, 1, 50) <= 0) continue;
            char chunk[256];
            const ssize_t n = read(fd_, chunk, sizeof chunk);
            // A read of 0 or an error on the PC end means the simulator hung up.
            if (n <= 0) return got + "<hangup>";
            got.append(chunk, size_t(n));
        }
        return got;
    }

  private:
    int fd_ = -1;
};

TEST(SimProcess, StoreThenReadGivesBackTheStoredRecordsAtLineSpeed) {
    SimProcess sim({});
    // The first output line is the pseudo-terminal path the PC side must open.
    const std::string path = sim.line();
    ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;
    PcPort pc(path);
    ASSERT_TRUE(pc.ok());

    pc.send("?");
    EXPECT_EQ(pc.take(1), "!");
    EXPECT_EQ(sim.line(), "RX ?");
    EXPECT_EQ(sim.line(), "TX !");

    pc.send("<");
    std::string stored;
    // Slot 58 carries CR LF to show control bytes are stored and logged escaped.
    for (int slot = 1; slot <= kRecordCount; ++slot) {
        ASSERT_EQ(pc.take(1), "!") << slot;
        std::string text = "P" + std::to_string(slot);
        text.resize(10, ' ');
        if (slot == 58) text = "Release\r\n ";
        pc.send(text);
        stored += text;
    }
    EXPECT_EQ(sim.lineStarting("RX RECORD 58"), "RX RECORD 58 \"Release\\r\\n \"");
    EXPECT_EQ(sim.lineStarting("STORE"), "STORE COMPLETE");

    const auto start = Clock::now();
    pc.send(">");
    // 59 records of 10 bytes plus the 10-byte terminator make 600 bytes, at least about 0.625 s on
    // the line.
    EXPECT_EQ(pc.take(600, 10000), stored + "----------");
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_GT(seconds, 600 * 1.042e-3);  // no faster than 9600 baud
    EXPECT_LT(seconds, 10.0);
    EXPECT_EQ(sim.lineStarting("TX TERMINATOR"), "TX TERMINATOR");
    EXPECT_EQ(sim.stopAndWait(), 0);
}

TEST(SimProcess, ServesAgainAfterThePcClosedItsPort) {
    SimProcess sim({});
    const std::string path = sim.line();
    {
        PcPort pc(path);
        pc.send("?");
        EXPECT_EQ(pc.take(1), "!");
    }
    // Gives the simulator time to see the hang-up before the port is opened again.
    usleep(50000);
    PcPort again(path);
    again.send("^");
    EXPECT_EQ(again.take(10), "VER_ORIR-3");
    EXPECT_EQ(again.take(10), "----------");
}

TEST(SimProcess, DropAfterHangsUpThePcAndEnds) {
    SimProcess sim({"--drop-after", "2", "--gap-ms", "2"});
    PcPort pc(sim.line());
    pc.send(">");
    // Asking for 21 bytes when only 20 come makes take run into the hang-up.
    EXPECT_EQ(pc.take(21), "Y         Y         <hangup>");
    EXPECT_EQ(sim.lineStarting("LINE"), "LINE DROPPED");
    // The simulator ends by itself after the drop, so no signal is sent.
    EXPECT_EQ(sim.stopAndWait(0), 0);
}

class ComLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fresh HOME per test keeps the link in the test's own directory.
        char tmpl[] = "/tmp/unit-sim-home-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        home = tmpl;
        link = home + "/.quarvo/com3";
    }
    void TearDown() override {
        unlink(link.c_str());
        rmdir((home + "/.quarvo").c_str());
        rmdir(home.c_str());
    }
    static std::string target(const std::string& path) {
        char buf[256];
        // readlink does not terminate the buffer, so its returned length builds the string; empty
        // means no link.
        const ssize_t n = readlink(path.c_str(), buf, sizeof buf);
        return n < 0 ? "" : std::string(buf, size_t(n));
    }
    std::string home;
    std::string link;
};

TEST_F(ComLinkTest, LinkLivesAsLongAsTheUnit) {
    mkdir((home + "/.quarvo").c_str(), 0755);
    // A dangling link into /dev/pts is replaced.
    ASSERT_EQ(symlink("/dev/pts/nonexistent", link.c_str()), 0);  // left by a killed unit
    SimProcess sim({"--com", "3"}, home);
    const std::string path = sim.line();
    EXPECT_EQ(sim.line(), "LINK " + link);
    EXPECT_EQ(target(link), path);
    EXPECT_EQ(sim.stopAndWait(SIGINT), 0);
    struct stat st {};
    // lstat checks the link itself, so its failure shows the link was removed.
    EXPECT_NE(lstat(link.c_str(), &st), 0);
}

TEST_F(ComLinkTest, NeverReplacesAFileOrALinkToARealDevice) {
    mkdir((home + "/.quarvo").c_str(), 0755);
    // A regular file and a link to an existing device are both refused: no output, exit code 1,
    // and the entry left as it was.
    for (bool asFile : {true, false}) {
        unlink(link.c_str());
        if (asFile) {
            close(open(link.c_str(), O_CREAT | O_WRONLY, 0644));
        } else {
            ASSERT_EQ(symlink("/dev/null", link.c_str()), 0);
        }
        SimProcess sim({"--com", "3"}, home);
        EXPECT_EQ(sim.line(), "<eof>");
        EXPECT_EQ(sim.stopAndWait(0), 1);
        struct stat st {};
        ASSERT_EQ(lstat(link.c_str(), &st), 0);
        EXPECT_EQ(S_ISREG(st.st_mode), asFile);
        if (!asFile) {
            EXPECT_EQ(target(link), "/dev/null");
        }
    }
}

}  // namespace
