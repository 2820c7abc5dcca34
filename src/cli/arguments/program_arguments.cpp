/*
 * Gives quarvo-cli its arguments as UTF-8 and, on Windows, switches the console to UTF-8 output
 * until the program ends; elsewhere both just pass through.
 */
#include "cli/arguments/program_arguments.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: the shell headers use its types

#include <shellapi.h>

#include <QString>
#include <cstdlib>
#endif

namespace quarvo::cli {

#ifdef _WIN32

std::vector<std::string> programArguments(int argc, char* argv[]) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // If the wide command line cannot be split, argv's own bytes are used instead.
    if (wide == nullptr) return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> arguments;
    // Starts at 1 to skip the program's name, as the POSIX branch does.
    for (int i = 1; i < count; ++i)
        arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
    ::LocalFree(wide);
    return arguments;
}

namespace {
UINT consoleCodePageBefore = 0;
void restoreConsoleCodePage() {
    ::SetConsoleOutputCP(consoleCodePageBefore);
}
}  // namespace

void useUtf8Console() {
    consoleCodePageBefore = ::GetConsoleOutputCP();
    if (consoleCodePageBefore == 0 || consoleCodePageBefore == CP_UTF8) return;  // no console
    // The old code page is restored at exit only when the switch succeeded.
    if (::SetConsoleOutputCP(CP_UTF8)) std::atexit(restoreConsoleCodePage);
}

#else

std::vector<std::string> programArguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

void useUtf8Console() {}

#endif

}  // namespace quarvo::cli
