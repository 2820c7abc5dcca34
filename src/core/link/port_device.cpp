#include "link/port_device.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quarvo {

std::string portLinkFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return {};
    return (std::filesystem::path(home) / ".quarvo").string();
}

PortDevice portDevice(int portNumber) {
#ifdef _WIN32
    return {"COM" + std::to_string(portNumber), false};
#else
    const std::string folder = portLinkFolder();
    if (!folder.empty()) {
        const auto link = std::filesystem::path(folder) / ("com" + std::to_string(portNumber));
        std::error_code error;
        if (std::filesystem::is_symlink(link, error)) {
            auto target = std::filesystem::read_symlink(link, error);
            if (!error) {
                if (target.is_relative()) target = link.parent_path() / target;
                return {target.string(), true};
            }
        }
    }
    return {"/dev/ttyS" + std::to_string(portNumber - 1), false};
#endif
}

}  // namespace quarvo
