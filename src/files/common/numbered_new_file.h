#pragma once
// A new file in a folder under the first free one of numbered names, as the
// backups and the line traces are kept: several in one second get "-2", "-3".

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "files/common/file_result.h"

namespace quarvo {

struct KeptFile {
    FileResult result = FileResult::done();
    std::filesystem::path file;  // the file kept, when done
};

// Makes `folder` when missing and writes `bytes` (see writeNewFile) into the
// first of nameOf(1), nameOf(2), ... that nothing has yet. A name another
// program takes meanwhile is passed over, never replaced. Fails with
// `tooMany` when a hundred are taken: the folder is being filled by
// something else.
KeptFile keepNumberedNewFile(const std::filesystem::path& folder,
                             const std::function<std::string(int copy)>& nameOf,
                             std::string_view bytes, const std::string& tooMany);

}  // namespace quarvo
