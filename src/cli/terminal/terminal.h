#pragma once
// What quarvo-cli needs to know of its terminal, on every system.

#include <cstdio>

namespace quarvo::cli {

// True when the stream is a terminal (a console on Windows), not a file or pipe.
bool isTerminal(std::FILE* stream);

}  // namespace quarvo::cli
