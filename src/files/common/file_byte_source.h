#pragma once
// A file read in binary, a few KiB at a time, as far as its reader asks.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/common/byte_source.h"
#include "files/common/file_result.h"

namespace quarvo {

class FileByteSource : public ByteSource {
  public:
    explicit FileByteSource(const std::filesystem::path& file);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    std::string_view nextPiece() override;

    // Failed: the file could not be opened or read.
    const FileResult& result() const { return result_; }

  private:
    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    FileResult result_ = FileResult::done();
};

}  // namespace quarvo
