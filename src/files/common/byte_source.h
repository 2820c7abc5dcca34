#pragma once
// Bytes handed to a reader piece by piece, so that it takes no more of a file
// than it needs.

#include <string_view>
#include <utility>

namespace quarvo {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // The next piece; empty once there is no more (at the end, or after a failure).
    virtual std::string_view nextPiece() = 0;
};

// Bytes already in memory, handed out in one piece.
class MemoryByteSource : public ByteSource {
  public:
    explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}
    std::string_view nextPiece() override { return std::exchange(bytes_, {}); }

  private:
    std::string_view bytes_;
};

}  // namespace quarvo
