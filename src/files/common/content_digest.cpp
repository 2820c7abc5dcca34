#include "files/common/content_digest.h"

#include <cstdint>
#include <cstdio>

namespace quarvo {

namespace {

constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

void mix(std::uint64_t& hash, unsigned char byte) {
    hash ^= byte;
    hash *= kPrime;
}

}  // namespace

std::string ContentDigest(const std::vector<std::string>& texts) {
    std::uint64_t hash = kOffsetBasis;
    for (const std::string& text : texts) {
        for (std::size_t size = text.size(), i = 0; i < 8; ++i, size >>= 8)
            mix(hash, static_cast<unsigned char>(size & 0xFF));
        for (const char c : text) mix(hash, static_cast<unsigned char>(c));
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

}  // namespace quarvo
