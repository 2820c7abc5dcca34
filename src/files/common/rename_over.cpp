/*
 * Renames one file over another with the system call that replaces an existing target in one step,
 * and turns a refusal into a FileResult with the system's reason.
 */
#include "files/common/rename_over.h"

#include "files/common/system_reason.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#endif

namespace quarvo {

FileResult renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
    // MOVEFILE_WRITE_THROUGH makes the call return only once the move has reached the disk.
    if (::MoveFileExW(from.c_str(), to.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0)
        return FileResult::failed(windowsReason(::GetLastError()));
#else
    if (std::rename(from.c_str(), to.c_str()) != 0) return FileResult::failed(errnoReason(errno));
#endif
    return FileResult::done();
}

}  // namespace quarvo
