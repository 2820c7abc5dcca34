/*
 * Creates a file that must not exist yet and writes it whole, one version on Windows handles and
 * one on POSIX descriptors; both keep the first failure in `failure`, still close the file, and
 * delete it when anything failed, so the caller is left with a complete file or none.
 */
#include "files/common/new_file.h"

#include <optional>
#include <string>

#include "files/common/system_reason.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace quarvo {

#ifdef _WIN32

FileResult writeNewFile(const std::filesystem::path& file, std::string_view bytes,
                        const std::filesystem::path& permissionsFrom) {
    // CREATE_NEW fails on any existing name; a reparse point (link) by that
    // name is not followed either.
    const HANDLE handle =
        ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return FileResult::failed(windowsReason(::GetLastError()));

    std::optional<std::string> failure;
    while (!bytes.empty() && !failure) {
        // WriteFile takes a DWORD count, so at most 1 MiB (1 << 20) goes per call; 3 MiB of bytes
        // take at least three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        // A call that writes nothing counts as a failure, so the loop cannot spin without
        // progress.
        if (::WriteFile(handle, bytes.data(), chunk, &written, nullptr) == 0 || written == 0)
            failure = windowsReason(::GetLastError());
        else
            bytes.remove_prefix(written);
    }
    if (!failure && ::FlushFileBuffers(handle) == 0) failure = windowsReason(::GetLastError());
    // Closing happens whatever failed before; its own failure is reported only when nothing failed
    // earlier, so the first reason is kept.
    if (::CloseHandle(handle) == 0 && !failure) failure = windowsReason(::GetLastError());
    if (failure) ::DeleteFileW(file.c_str());
    (void)permissionsFrom;  // the new file inherits the folder's access rules
    return failure ? FileResult::failed(*failure) : FileResult::done();
}

#else

FileResult writeNewFile(const std::filesystem::path& file, std::string_view bytes,
                        const std::filesystem::path& permissionsFrom) {
    // O_EXCL with O_NOFOLLOW refuses any existing name, a link included; the 0666 mode is then
    // narrowed by the umask.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return FileResult::failed(errnoReason(errno));

    std::optional<std::string> failure;
    struct stat old {};
    // Only a regular file gives its bits (07777 keeps setuid, setgid, sticky and rwx); a missing
    // name or another kind of file leaves the mode as created.
    if (::stat(permissionsFrom.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd, old.st_mode & 07777) != 0)
        failure = errnoReason(errno);
    while (!bytes.empty() && !failure) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A write interrupted by a signal before it wrote anything is retried; a short write only
        // moves past the bytes written.
        if (written < 0 && errno == EINTR) continue;
        // A write returning 0 sets no errno, so EIO is reported for it.
        if (written <= 0)
            failure = errnoReason(written < 0 ? errno : EIO);
        else
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // On the disk before the rename, so a crash never leaves a half-written file in place.
    if (!failure && ::fsync(fd) != 0) failure = errnoReason(errno);
    if (::close(fd) != 0 && !failure) failure = errnoReason(errno);
    if (failure) ::unlink(file.c_str());
    return failure ? FileResult::failed(*failure) : FileResult::done();
}

#endif

}  // namespace quarvo
