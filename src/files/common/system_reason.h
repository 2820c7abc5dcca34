#pragma once
// The system's own words for an error, for the reason part of a box.

#include <string>

namespace quarvo {

// An errno value: "No such file or directory".
std::string errnoReason(int error);

#ifdef _WIN32
// A GetLastError() value, in the system's language, without the closing full stop.
std::string windowsReason(unsigned long error);
#endif

}  // namespace quarvo
