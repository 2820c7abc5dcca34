/*
 * Turns a journal into a handover PDF and stores it, either at a path the caller chose or under
 * the first free numbered name beside the journal. The journal is read and the PDF is built in
 * memory before any file is touched, so a refused journal writes nothing. numberedName supplies
 * the names both for the suggestion and for the numbered write.
 */
#include "report/report_file.h"

#include <QByteArray>
#include <string_view>
#include <system_error>

#include "files/common/new_file.h"
#include "files/common/numbered_new_file.h"
#include "files/common/replace_file.h"
#include "files/common/utf8_path.h"
#include "report/handover_contents.h"
#include "report/handover_pdf.h"

namespace quarvo::report {

namespace fs = std::filesystem;

namespace {

// For a journal "site.csv", copy 1 gives "site-report.pdf" and copy 3 gives "site-report-3.pdf".
fs::path numberedName(const fs::path& journal, int copy) {
    fs::path name = journal.stem();
    name += "-report";
    if (copy > 1) {
        name += "-";
        name += std::to_string(copy);
    }
    name += ".pdf";
    return name;
}

// symlink_status makes a dangling link count as taken. On error the status reads as not found, so
// the name counts as free.
bool taken(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

}  // namespace

fs::path suggestedReportFile(const fs::path& journal) {
    // Tries copies 1 to 99. When all are taken, the copy-1 name is returned even though it exists.
    for (int copy = 1; copy < 100; ++copy) {
        const fs::path file = journal.parent_path() / numberedName(journal, copy);
        if (!taken(file)) return file;
    }
    return journal.parent_path() / numberedName(journal, 1);
}

ReportOutcome writeHandoverReport(const fs::path& journal, const fs::path& out, Existing existing) {
    const HandoverRead read = readHandoverContents(journal);
    if (!read.read.ok()) return {ReportEnd::JournalRefused, {}, read.read.reason()};
    const QByteArray pdf = handoverReportPdf(read.contents);
    const std::string_view bytes(pdf.constData(), static_cast<std::size_t>(pdf.size()));

    if (out.empty()) {
        const fs::path folder =
            journal.parent_path().empty() ? fs::path(".") : journal.parent_path();
        // The numbered name is picked as the file is written, not from an earlier check with
        // suggestedReportFile.
        const KeptFile kept = keepNumberedNewFile(
            folder, [&](int copy) { return utf8FromPath(numberedName(journal, copy)); }, bytes,
            "a hundred reports are beside the journal already");
        if (!kept.result.ok()) return {ReportEnd::NotWritten, {}, kept.result.reason()};
        // The path is rebuilt from the journal's own parent, so a journal given without a folder
        // yields a bare file name rather than one under ".".
        return {ReportEnd::Written, journal.parent_path() / kept.file.filename(), {}};
    }
    // An existing file is replaced only when asked. Otherwise writeNewFile receives the write, and
    // the header promises that it keeps an existing file.
    const FileResult written = existing == Existing::Replace && taken(out)
                                   ? replaceFileContents(out, bytes)
                                   : writeNewFile(out, bytes, {});
    if (!written.ok()) return {ReportEnd::NotWritten, {}, written.reason()};
    return {ReportEnd::Written, out, {}};
}

}  // namespace quarvo::report
