/*
 * Reads whole files up to a size bound, and replaces a file through a temporary beside it that is
 * written, flushed, closed and only then renamed over the target. Failures come back as the
 * generic category's text for errno, falling back to a fixed code when errno was not set.
 */
#include "palette/palette_file_io.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define QUARVO_HAVE_FSYNC 1
#endif

namespace quarvo {

namespace {

std::string errnoReason(int error) {
    return std::generic_category().message(error);
}

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Pushes the bytes past the C library and, where the system offers it, the
// operating system's cache, so the rename never exposes a half-written file.
std::optional<std::string> flushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return errnoReason(errno);
#ifdef QUARVO_HAVE_FSYNC
    if (::fsync(::fileno(f)) != 0) return errnoReason(errno);
#endif
    return std::nullopt;
}

}  // namespace

FileRead readFileBounded(const std::filesystem::path& file, std::size_t limit) {
    FileRead result;
    // errno is cleared so that a value left from an earlier call is not taken for this open's
    // error.
    errno = 0;
    FileHandle f(std::fopen(file.string().c_str(), "rb"));
    if (!f) {
        result.failure = errnoReason(errno != 0 ? errno : ENOENT);
        return result;
    }
    std::vector<char> chunk(4096);
    // The loop stops once more than `limit` bytes are held, or on a short read. For example, with
    // limit 10 a large file yields one 4096-byte chunk, which is cut to 11 bytes below.
    while (result.bytes.size() <= limit) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), f.get());
        result.bytes.append(chunk.data(), got);
        if (got < chunk.size()) break;
    }
    if (std::ferror(f.get())) {
        result.failure = errnoReason(errno != 0 ? errno : EIO);
        // A read error drops the bytes already read, so a failure never comes with a partial file.
        result.bytes.clear();
        return result;
    }
    if (result.bytes.size() > limit + 1) result.bytes.resize(limit + 1);
    return result;
}

std::optional<std::string> replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary = file;
    temporary += ".new";

    // A leftover from an earlier failure goes first; "x" below then refuses to
    // follow anything that appears in its place.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);

    errno = 0;
    FileHandle f(std::fopen(temporary.string().c_str(), "wbx"));
    if (!f) return errnoReason(errno != 0 ? errno : EIO);

    auto fail = [&](std::string reason) {
        // The handle is closed before the temporary is removed. Every failure after the open goes
        // through here, so no temporary is left behind.
        f.reset();
        std::error_code cleanup;
        std::filesystem::remove(temporary, cleanup);
        return std::optional<std::string>(std::move(reason));
    };

    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) {
        return fail(errnoReason(errno != 0 ? errno : EIO));
    }
    if (auto failure = flushToDisk(f.get())) return fail(*failure);
    // release() hands the FILE to fclose so the handle does not close it a second time. A failing
    // close still removes the temporary.
    if (std::fclose(f.release()) != 0) return fail(errnoReason(errno != 0 ? errno : EIO));

    std::error_code renamed;
    // The rename comes only after the temporary is complete and closed. A failed rename removes
    // the temporary and leaves `file` as it was.
    std::filesystem::rename(temporary, file, renamed);
    if (renamed) return fail(renamed.message());
    return std::nullopt;
}

}  // namespace quarvo
