#pragma once
// A file read in binary, a few KiB at a time, as far as its reader asks.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/common/byte_source.h"

namespace quarvo {

class FileByteSource : public ByteSource {
  public:
    explicit FileByteSource(const std::filesystem::path& file);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    std::string_view nextPiece() override;

    // Why the file could not be opened or read, in the system's words.
    const std::optional<std::string>& failure() const { return failure_; }

  private:
    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::optional<std::string> failure_;
};

}  // namespace quarvo
