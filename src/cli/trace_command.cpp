// trace: a line trace read back as a summary for support (see SummarizeTrace).

#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "files/trace/trace_format.h"
#include "files/trace/trace_summary.h"

namespace quarvo::cli {

int RunTrace(const CommandLine& command) {
    // The caller must have given at least one source: front() on an empty list is undefined.
    const std::string& file = command.sources.front();
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "quarvo-cli: cannot read %s\n", file.c_str());
        return kExitFailed;
    }
    std::string text;
    char buffer[65536];
    // Reads the whole file in 64 KiB chunks until fread returns 0, which happens both at end of
    // file and on a read error; ferror tells the two apart next.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    const bool readError = std::ferror(in) != 0;
    std::fclose(in);
    if (readError) {
        std::fprintf(stderr, "quarvo-cli: cannot read %s\n", file.c_str());
        return kExitFailed;
    }
    const TraceParse parse = ParseTrace(text);
    // The message names the file and the line the parser stopped at, so the faulty line can be
    // found directly.
    if (!parse.ok()) {
        std::fprintf(stderr, "quarvo-cli: %s, line %zu: %s\n", file.c_str(), parse.line,
                     parse.error.c_str());
        return kExitFailed;
    }
    const std::string summary = SummarizeTrace(parse.record);
    // Only the summary goes to standard output and every error to standard error, so the summary
    // can be redirected on its own.
    std::fwrite(summary.data(), 1, summary.size(), stdout);
    return kExitDone;
}

}  // namespace quarvo::cli
