// The line settings text as the terminal attributes the native driver sets.

#include "qt_platform/posix/termios_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvo::qt_platform {
namespace {

// Each case pairs a settings text with the speed, character-size bits, parity bits and stop-bit
// flag the resulting attributes must carry; for text that cannot be parsed, the test expects 9600
// baud, 8 data bits, no parity and one stop bit.
struct Case {
    const char* text;
    speed_t speed;
    tcflag_t size;
    tcflag_t parity;  // PARENB | PARODD bits expected
    bool twoStopBits;
};

class TermiosSettingsTest : public ::testing::TestWithParam<Case> {};

TEST_P(TermiosSettingsTest, GivesARawLineWithTheSettings) {
    const Case& c = GetParam();
    // The starting attributes have canonical input, echo, XON flow control, CR translation and
    // hardware flow control set, so the checks below show that withLineSettings clears each one
    // rather than merely not setting it.
    termios cooked{};
    cooked.c_lflag = ICANON | ECHO;
    cooked.c_iflag = IXON | ICRNL;
    cooked.c_cflag = CRTSCTS;
    const auto attributes = withLineSettings(cooked, parseLineSettings(c.text, {}));
    ASSERT_TRUE(attributes.has_value());

    EXPECT_EQ(::cfgetispeed(&*attributes), c.speed);
    EXPECT_EQ(::cfgetospeed(&*attributes), c.speed);
    EXPECT_EQ(attributes->c_cflag & CSIZE, c.size);
    EXPECT_EQ(attributes->c_cflag & (PARENB | PARODD), c.parity);
    EXPECT_EQ((attributes->c_cflag & CSTOPB) != 0, c.twoStopBits);
    EXPECT_NE(attributes->c_cflag & CLOCAL, 0u);  // no modem lines waited for
    EXPECT_NE(attributes->c_cflag & CREAD, 0u);
    EXPECT_EQ(attributes->c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(attributes->c_lflag & (ICANON | ECHO), 0u);  // bytes as they come
    EXPECT_EQ(attributes->c_iflag & (IXON | ICRNL), 0u);
    // With VMIN and VTIME both zero, a read returns at once with whatever bytes are waiting, even
    // none.
    EXPECT_EQ(attributes->c_cc[VMIN], 0);
    EXPECT_EQ(attributes->c_cc[VTIME], 0);
}

// The third case expects a lower-case "o" to give odd parity and "1.5" stop bits to come out as
// CSTOPB.
INSTANTIATE_TEST_SUITE_P(Texts, TermiosSettingsTest,
                         ::testing::Values(Case{"9600,N,8,1", B9600, CS8, 0, false},
                                           Case{"19200,E,7,2", B19200, CS7, PARENB, true},
                                           Case{"1200,o,5,1.5", B1200, CS5, PARENB | PARODD, true},
                                           Case{"not settings", B9600, CS8, 0, false}));

// 12345 has no matching B constant, so the result must be an empty optional.
TEST(TermiosSettings, ALineSpeedTheSystemDoesNotHaveIsRefused) {
    termios attributes{};
    EXPECT_FALSE(withLineSettings(attributes, parseLineSettings("12345,N,8,1", {})).has_value());
}

}  // namespace
}  // namespace quarvo::qt_platform
