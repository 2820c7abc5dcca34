/*
 * Turns LineSettings into termios attributes: the baud rate must be in a fixed table, data bits
 * and parity map to control flags, and the rest is made raw with flow control off and reads that
 * do not block.
 */
#include "qt_platform/posix/termios_settings.h"

#include <array>
#include <utility>

namespace quarvo::qt_platform {

namespace {

// Only the eighteen listed rates are accepted, by exact match, so a rate of 14400 yields nullopt
// and withLineSettings gives up.
std::optional<speed_t> speedOf(int baud) {
    static constexpr std::array<std::pair<int, speed_t>, 18> speeds{{
        {50, B50},
        {75, B75},
        {110, B110},
        {134, B134},
        {150, B150},
        {200, B200},
        {300, B300},
        {600, B600},
        {1200, B1200},
        {1800, B1800},
        {2400, B2400},
        {4800, B4800},
        {9600, B9600},
        {19200, B19200},
        {38400, B38400},
        {57600, B57600},
        {115200, B115200},
        {230400, B230400},
    }};
    for (const auto& [rate, speed] : speeds)
        if (rate == baud) return speed;
    return std::nullopt;
}

tcflag_t characterSize(int bits) {
    switch (bits) {
        case 5:
            return CS5;
        case 6:
            return CS6;
        case 7:
            return CS7;
        // Any count other than 5, 6 or 7 falls back to eight data bits.
        default:
            return CS8;
    }
}

tcflag_t parityFlags(LineSettings::Parity parity) {
    switch (parity) {
        case LineSettings::Parity::Even:
            return PARENB;
        case LineSettings::Parity::Odd:
            return PARENB | PARODD;
#ifdef CMSPAR
        case LineSettings::Parity::Mark:
            return PARENB | PARODD | CMSPAR;
        case LineSettings::Parity::Space:
            return PARENB | CMSPAR;
#endif
        // This covers None, and also Mark and Space where the system has no CMSPAR; all of these
        // leave parity off.
        default:
            return 0;
    }
}

}  // namespace

std::optional<termios> withLineSettings(termios attributes, const LineSettings& settings) {
    const std::optional<speed_t> speed = speedOf(settings.baud);
    if (!speed) return std::nullopt;

    ::cfmakeraw(&attributes);
    // cfmakeraw sets CS8, whose bits cover every smaller size, so CSIZE must be cleared before CS7
    // is added, or a 7-bit line would stay 8-bit.
    attributes.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
#ifdef CMSPAR
    attributes.c_cflag &= ~CMSPAR;
#endif
#ifdef CRTSCTS
    attributes.c_cflag &= ~CRTSCTS;
#endif
    attributes.c_cflag |=
        CLOCAL | CREAD | characterSize(settings.dataBits) | parityFlags(settings.parity);
    // A line has one or two stop bits; one and a half (5-bit lines only) is
    // sent as two, which every receiver accepts.
    if (settings.stopBits != LineSettings::StopBits::One) attributes.c_cflag |= CSTOPB;
    // Software flow control is turned off so that XON and XOFF bytes in the data pass through as
    // data.
    attributes.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With VMIN and VTIME both zero, a read returns at once with whatever is there, possibly
    // nothing.
    attributes.c_cc[VMIN] = 0;
    attributes.c_cc[VTIME] = 0;
    ::cfsetispeed(&attributes, *speed);
    ::cfsetospeed(&attributes, *speed);
    return attributes;
}

}  // namespace quarvo::qt_platform
