#pragma once
// quarvo-cli's command line as the installer typed it.

#include <string>
#include <vector>

namespace quarvo::cli {

// The arguments after the program's name, in UTF-8. Windows: read from the
// wide command line, since argv holds the ANSI code page's copy, in which
// "Łódź" has become "Lódz". POSIX: argv's bytes as they are.
std::vector<std::string> programArguments(int argc, char* argv[]);

// Windows: the console shows what quarvo-cli writes as UTF-8, as the file
// names in its messages are, until the program ends. Elsewhere: nothing.
void useUtf8Console();

}  // namespace quarvo::cli
