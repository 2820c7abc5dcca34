#pragma once
// A short fingerprint of some texts, to tell whether a file kept for later
// (the series journal) was written for the same data as now. Not a secret
// and not proof against tampering: only against a mix-up.

#include <string>
#include <vector>

namespace quarvo {

// 16 hexadecimal digits (64-bit FNV-1a over each text and its length, so
// that "ab","c" and "a","bc" differ).
std::string contentDigest(const std::vector<std::string>& texts);

}  // namespace quarvo
