#pragma once
// Every slot travels as a field record of 10 characters: shorter values are
// padded with trailing blanks and stay left-aligned; longer ones are kept whole.

#include <cstddef>
#include <string>

namespace quarvo {

inline constexpr std::size_t kFieldLength = 10;

inline std::string padToFieldLength(std::string text) {
    if (text.size() < kFieldLength) text.append(kFieldLength - text.size(), ' ');
    return text;
}

}  // namespace quarvo
