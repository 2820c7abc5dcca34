/*
 * Computes a 64-bit FNV-1a hash over a list of texts, starting from the standard offset basis and
 * prime, and spells it as 16 lower-case hex digits.
 */
#include "files/common/content_digest.h"

#include <cstdint>

namespace quarvo {

namespace {

constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

void mix(std::uint64_t& hash, unsigned char byte) {
    hash ^= byte;
    hash *= kPrime;
}

}  // namespace

std::string contentDigest(const std::vector<std::string>& texts) {
    std::uint64_t hash = kOffsetBasis;
    for (const std::string& text : texts) {
        // Each text's length goes in first, as 8 bytes with the lowest byte first, so moving a
        // text boundary changes the hash. An empty text still adds its 8 zero bytes.
        for (std::size_t size = text.size(), i = 0; i < 8; ++i, size >>= 8)
            mix(hash, static_cast<unsigned char>(size & 0xFF));
        for (const char c : text) mix(hash, static_cast<unsigned char>(c));
    }
    std::string digits(16, '0');
    // Fills the digits from the right, one nibble at a time, so the most significant digit comes
    // first and leading zeros stay.
    for (std::size_t i = digits.size(); i-- > 0; hash >>= 4)
        digits[i] = "0123456789abcdef"[hash & 0xF];
    return digits;
}

}  // namespace quarvo
