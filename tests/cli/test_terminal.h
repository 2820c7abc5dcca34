#pragma once
// A terminal's two directions as temporary files, for quarvo-cli's questions
// and boxes: what was typed, and what the program wrote back.

#include <cstdio>
#include <memory>
#include <string>

namespace quarvo::cli {

class TestTerminal {
  public:
    explicit TestTerminal(const std::string& typed = "")
        : in_(std::tmpfile()), out_(std::tmpfile()) {
        std::fwrite(typed.data(), 1, typed.size(), in_.get());
        std::rewind(in_.get());
    }
    std::FILE* in() { return in_.get(); }
    std::FILE* out() { return out_.get(); }
    std::string shown() {
        std::rewind(out_.get());
        std::string text;
        for (int c = std::fgetc(out_.get()); c != EOF; c = std::fgetc(out_.get()))
            text += static_cast<char>(c);
        return text;
    }

  private:
    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Close> in_;
    std::unique_ptr<std::FILE, Close> out_;
};

}  // namespace quarvo::cli
