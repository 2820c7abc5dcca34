#pragma once
// quarvo-cli as a child process: HOME set to the test's private folder (where
// the simulators' ~/.quarvo/comN links are), no terminal on standard input,
// standard output and error collected, the wall time measured.

#include <chrono>
#include <string>
#include <vector>

namespace quarvo::cli_test {

struct CliRun {
    int status = -1;  // exit status; -1 when it did not end by itself
    std::string out;
    std::string err;
    std::chrono::duration<double> wall{};
};

CliRun runCli(const std::string& home, const std::vector<std::string>& arguments,
              std::chrono::seconds limit = std::chrono::seconds(90));

}  // namespace quarvo::cli_test
