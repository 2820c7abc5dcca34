/*
 * Turns "baud,parity,data,stop" text into LineSettings, reading each part on its own so one bad
 * part does not spoil the rest. It also works out how long bytes take on the line.
 */
#include "qt_platform/line_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "core/text/text_rules.h"

namespace quarvo::qt_platform {

namespace {

// Starts with one empty part, so "" gives one part, "9600,N,8,1" gives four and "a,,b" has an
// empty middle part. Nothing is trimmed here.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The whole text must be a number: "96x", "" or a value too large for int gives the fallback.
int numberOr(const std::string& text, int fallback) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : fallback;
}

// Only a single letter counts, in either case. "even", "" or an unknown letter falls to None.
LineSettings::Parity parityOf(const std::string& letter) {
    const std::string p = trimmed(letter, kWhiteSpace);
    const char c =
        p.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(p[0]))) : 'N';
    switch (c) {
        case 'E':
            return LineSettings::Parity::Even;
        case 'O':
            return LineSettings::Parity::Odd;
        case 'M':
            return LineSettings::Parity::Mark;
        case 'S':
            return LineSettings::Parity::Space;
        default:
            return LineSettings::Parity::None;
    }
}

LineSettings::StopBits stopBitsOf(const std::string& text) {
    const std::string s = trimmed(text, kWhiteSpace);
    if (s == "2") return LineSettings::StopBits::Two;
    if (s == "1.5") return LineSettings::StopBits::OneAndHalf;
    return LineSettings::StopBits::One;
}

// Anything outside 5 to 7, including 9 or unreadable text, becomes 8.
int dataBitsOf(const std::string& text) {
    const int bits = numberOr(trimmed(text, kWhiteSpace), 8);
    return bits >= 5 && bits <= 7 ? bits : 8;
}

}  // namespace

LineSettings parseLineSettings(const std::string& text, const LineSettings& current) {
    const std::vector<std::string> parts = splitAtCommas(text);
    if (parts.size() != 4) return current;
    LineSettings settings = current;
    // An unreadable, zero or negative baud keeps the current one. The other three parts fall to
    // their defaults instead.
    const int baud = numberOr(trimmed(parts[0], kWhiteSpace), 0);
    if (baud > 0) settings.baud = baud;
    settings.parity = parityOf(parts[1]);
    settings.dataBits = dataBitsOf(parts[2]);
    settings.stopBits = stopBitsOf(parts[3]);
    return settings;
}

// 1.5 stop bits are counted as 2, and the division truncates. Ten bytes at 9600,N,8,1 take 10 bits
// each: 10*10*1000000/9600 = 10416 µs. The baud is clamped to at least 1.
long long lineTimeMicroseconds(long long bytes, const LineSettings& settings) {
    const int parityBits = settings.parity == LineSettings::Parity::None ? 0 : 1;
    const int stopBits = settings.stopBits == LineSettings::StopBits::One ? 1 : 2;
    const long long bitsPerByte = 1 + settings.dataBits + parityBits + stopBits;
    return bytes * bitsPerByte * 1'000'000 / std::max(settings.baud, 1);
}

}  // namespace quarvo::qt_platform
