// quarvo-cli report: the handover report of a series, from its journal.

#include <cstdio>
#include <system_error>

#include "cli/commands/commands.h"
#include "cli/terminal/exit_status.h"
#include "files/common/utf8_path.h"
#include "files/series/series_journal.h"
#include "report/report_file.h"

namespace quarvo::cli {

int runReport(const CommandLine& command) {
    // Without --journal the default journal name kSeriesJournalFile is used, the same name the
    // series command writes to, so a report run right after a series finds that series' journal.
    const std::filesystem::path journal =
        command.journal.empty() ? kSeriesJournalFile : command.journal;
    const report::ReportOutcome outcome = report::writeHandoverReport(journal, command.out);
    switch (outcome.end) {
        case report::ReportEnd::Written: {
            std::error_code ignored;  // a path that cannot be made absolute is printed as it is
            // With an error_code, absolute() returns an empty path when it fails, so the check
            // below falls back to outcome.file as the writer gave it.
            const std::filesystem::path file = std::filesystem::absolute(outcome.file, ignored);
            std::printf("%s\n", utf8FromPath(file.empty() ? outcome.file : file).c_str());
            return kExitDone;
        }
        case report::ReportEnd::NotWritten:
            // When --out was not given, the name printed is the one suggestedReportFile derives
            // from the journal, the file the report would have taken.
            std::fprintf(stderr, "quarvo-cli: the report could not be written to %s: %s.\n",
                         utf8FromPath(command.out.empty() ? report::suggestedReportFile(journal)
                                                          : command.out)
                             .c_str(),
                         outcome.reason.c_str());
            return kExitFailed;
        // JournalRefused leaves the switch for the message after it, which ends with the usage
        // status rather than kExitFailed.
        case report::ReportEnd::JournalRefused:
            break;
    }
    std::fprintf(stderr, "quarvo-cli: the journal %s could not be used: %s.\n",
                 utf8FromPath(journal).c_str(), outcome.reason.c_str());
    return kExitUsage;
}

}  // namespace quarvo::cli
