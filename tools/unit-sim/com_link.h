#pragma once

#include <memory>
#include <string>

// The link ~/.quarvo/comN -> our terminal, through which the PC finds the
// unit as COMn. Removed again on destruction, unless someone has pointed it
// elsewhere in the meantime.
class ComLink {
  public:
    static std::unique_ptr<ComLink> create(int number, const std::string& target,
                                           std::string& error);
    ~ComLink();
    ComLink(const ComLink&) = delete;
    ComLink& operator=(const ComLink&) = delete;

    const std::string& path() const { return path_; }

  private:
    ComLink(std::string path, std::string target)
        : path_(std::move(path)), target_(std::move(target)) {}

    std::string path_;
    std::string target_;
};
