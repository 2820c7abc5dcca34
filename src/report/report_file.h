#pragma once
// A handover report written to its file: gathered from the journal, drawn,
// and kept under a name that replaces nothing unless the installer chose to.

#include <filesystem>
#include <string>

namespace quarvo::report {

enum class ReportEnd {
    Written,
    NotWritten,      // the file could not be written; nothing was replaced
    JournalRefused,  // the journal could not be read or is no series journal
};

struct ReportOutcome {
    ReportEnd end = ReportEnd::Written;
    std::filesystem::path file;  // the report written
    std::string reason;          // why not, when not written
};

// "<journal's name>-report.pdf" beside the journal, or "-report-2.pdf", ...
// the first that nothing has.
std::filesystem::path suggestedReportFile(const std::filesystem::path& journal);

enum class Existing { Keep, Replace };

// Writes the report of `journal` into `out`, or into the first free
// suggested name when `out` is empty. An existing `out` is kept (and the
// report not written) unless `existing` says to replace it, as a save
// dialog's own question may have.
ReportOutcome writeHandoverReport(const std::filesystem::path& journal,
                                  const std::filesystem::path& out,
                                  Existing existing = Existing::Keep);

}  // namespace quarvo::report
