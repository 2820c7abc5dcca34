/*
 * Reads a file through one reused 4096-byte buffer: the constructor opens it and records an
 * opening failure in result_, each nextPiece fills the buffer once, and an empty piece means the
 * end, a read error or an earlier failure, which result() then tells apart.
 */
#include "files/common/file_byte_source.h"

#include <cerrno>

#include "files/common/system_reason.h"

namespace quarvo {

namespace {

constexpr std::size_t kPieceBytes = 4096;

std::FILE* openForReading(const std::filesystem::path& file) {
#ifdef _WIN32
    return ::_wfopen(file.c_str(), L"rb");  // wide: any file name; "b": no CR LF translation
#else
    return std::fopen(file.c_str(), "rb");
#endif
}

}  // namespace

FileByteSource::FileByteSource(const std::filesystem::path& file) : buffer_(kPieceBytes) {
    // errno is cleared first so that a value left from earlier is not reported, and ENOENT is
    // reported when fopen sets none.
    errno = 0;
    file_ = openForReading(file);
    if (file_ == nullptr) result_ = FileResult::failed(errnoReason(errno != 0 ? errno : ENOENT));
}

FileByteSource::~FileByteSource() {
    if (file_ != nullptr) std::fclose(file_);
}

std::string_view FileByteSource::nextPiece() {
    if (file_ == nullptr || !result_.ok()) return {};
    errno = 0;
    const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    // A short or empty read without an error is the end of the file: the empty piece comes back
    // while result_ stays done.
    if (got == 0 && std::ferror(file_)) {
        result_ = FileResult::failed(errnoReason(errno != 0 ? errno : EIO));
        return {};
    }
    return {buffer_.data(), got};
}

}  // namespace quarvo
