// trace: a line trace read back as a summary for support (see summarizeTrace).

#include <cstdio>
#include <string>

#include "cli/commands/commands.h"
#include "cli/terminal/exit_status.h"
#include "files/common/utf8_path.h"
#include "files/common/whole_file.h"
#include "files/trace/trace_format.h"
#include "files/trace/trace_summary.h"

namespace quarvo::cli {

int runTrace(const CommandLine& command) {
    // sources must not be empty here, since front() on an empty vector is undefined. Only the
    // first source is read.
    const std::string& file = command.sources.front();
    std::string text;
    if (const FileResult read = readWholeFile(pathFromUtf8(file), text); !read.ok()) {
        std::fprintf(stderr, "quarvo-cli: cannot read %s: %s\n", file.c_str(),
                     read.reason().c_str());
        return kExitFailed;
    }
    const TraceParse parse = parseTrace(text);
    // A trace that does not parse is refused as "file, line N: error", and nothing is summarized.
    if (!parse.ok()) {
        std::fprintf(stderr, "quarvo-cli: %s, line %zu: %s\n", file.c_str(), parse.line,
                     parse.error.c_str());
        return kExitFailed;
    }
    // The summary alone goes to standard output; all refusals go to standard error.
    const std::string summary = summarizeTrace(parse.record);
    std::fwrite(summary.data(), 1, summary.size(), stdout);
    return kExitDone;
}

}  // namespace quarvo::cli
