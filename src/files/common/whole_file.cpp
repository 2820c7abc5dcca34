/*
 * Collects a FileByteSource's pieces into one string, refusing it once the total would pass the
 * limit.
 */
#include "files/common/whole_file.h"

#include "files/common/file_byte_source.h"

namespace quarvo {

FileResult readWholeFile(const std::filesystem::path& file, std::string& content,
                         std::size_t limit) {
    content.clear();
    FileByteSource source(file);
    for (std::string_view piece = source.nextPiece(); !piece.empty(); piece = source.nextPiece()) {
        // The check comes before appending, so a file of exactly `limit` bytes is accepted and one
        // byte more is refused.
        if (content.size() + piece.size() > limit) return FileResult::failed("it is far too large");
        content += piece;
    }
    return source.result();
}

}  // namespace quarvo
