/*
 * Turns a COM port number into a device to open. portDeviceFor applies the rules to a PortFacts.
 * currentPortFacts gathers those facts: on Windows, the settings from the reader installed by
 * setPortSettingsReader; elsewhere, the links ~/.quarvo/com1 to com3 and the ttyUSB and ttyACM
 * entries in /dev. portDevice joins the two. Adapters are ranked by family, then number, then full
 * path, so the same set of devices always gives the same COMn.
 */
#include "core/link/port_device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace quarvo {

namespace {

namespace fs = std::filesystem;

PortSettingsReader& settingsReader() {
    // The reader is a function-local static, so it exists at first use and stays empty until
    // setPortSettingsReader fills it.
    static PortSettingsReader reader;
    return reader;
}

bool allDigits(const std::string& text) {
    // At most 9 digits keeps the number within std::stoul's range; a name with nothing after its
    // prefix, such as "ttyUSB", fails.
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "/dev/ttyUSB12" -> {0, 12}; "ttyACM0" -> {1, 0}; anything else -> nullopt.
std::optional<std::pair<int, unsigned long>> adapterKey(const std::string& path) {
    // Only the file name counts, so "/dev/ttyUSB12" and "ttyUSB12" give the same key.
    const std::string name = fs::path(path).filename().string();
    const std::string families[] = {"ttyUSB", "ttyACM"};
    for (int family = 0; family < 2; ++family) {
        const std::string& prefix = families[family];
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        // A name whose prefix matches but whose suffix is not all digits, such as "ttyUSBx", gets
        // no key.
        if (!allDigits(digits)) return std::nullopt;
        return std::make_pair(family, std::stoul(digits));
    }
    return std::nullopt;
}

}  // namespace

bool isUsbSerialAdapterName(const std::string& name) {
    return adapterKey(name).has_value();
}

std::vector<std::string> adaptersInOrder(std::vector<std::string> adapters) {
    std::erase_if(adapters, [](const std::string& a) { return !isUsbSerialAdapterName(a); });
    std::sort(adapters.begin(), adapters.end(), [](const std::string& a, const std::string& b) {
        // Every name still present has a key after the erase above. Ties of family and number
        // break on the whole path, so {"/dev/ttyACM0", "/dev/ttyUSB10", "/dev/ttyUSB2"} sorts to
        // ttyUSB2, ttyUSB10, ttyACM0.
        return std::make_pair(*adapterKey(a), a) < std::make_pair(*adapterKey(b), b);
    });
    return adapters;
}

PortDevice portDeviceFor(int portNumber, const PortFacts& facts) {
    // A port number below 1 gives an empty device with the Standard source.
    if (portNumber < 1) return {};
    const std::string n = std::to_string(portNumber);

    if (facts.windows) {
        const auto set = facts.settings.find(portNumber);
        // An empty setting falls back to COMn, just as a missing one does.
        if (set != facts.settings.end() && !set->second.empty())
            return {set->second, PortSource::Assigned};
        return {"COM" + n, PortSource::Standard};
    }

    // Without a home folder there is no ~/.quarvo to hold links.
    const auto link = facts.links.find(portNumber);
    if (facts.home && !facts.home->empty() && link != facts.links.end() && !link->second.empty()) {
        fs::path target = link->second;
        // A relative link target is taken from ~/.quarvo. lexically_normal then folds ".." without
        // touching the file system: "../dev/ttyUSB0" under the home /home/a becomes
        // /home/a/dev/ttyUSB0.
        if (target.is_relative()) target = fs::path(*facts.home) / ".quarvo" / target;
        // Written with "/" on every system: these are POSIX device paths.
        return {target.lexically_normal().generic_string(), PortSource::Assigned};
    }

    const std::vector<std::string> adapters = adaptersInOrder(facts.adapters);
    // COMn takes the n-th adapter in order. With two adapters, COM3 falls through to /dev/ttyS2.
    if (static_cast<std::size_t>(portNumber) <= adapters.size())
        return {adapters[static_cast<std::size_t>(portNumber) - 1], PortSource::Adapter};
    return {"/dev/ttyS" + std::to_string(portNumber - 1), PortSource::Standard};
}

void setPortSettingsReader(PortSettingsReader reader) {
    settingsReader() = std::move(reader);
}

std::string portLinkFolder() {
    const char* home = std::getenv("HOME");
    // When HOME is unset or empty, the folder is empty, and so is every link path.
    if (home == nullptr || *home == '\0') return {};
    return (fs::path(home) / ".quarvo").string();
}

std::string portLinkPath(int portNumber) {
    const std::string folder = portLinkFolder();
    if (folder.empty()) return {};
    return (fs::path(folder) / ("com" + std::to_string(portNumber))).string();
}

PortFacts currentPortFacts() {
    PortFacts facts;
#ifdef _WIN32
    facts.windows = true;
    // Without a reader the settings stay empty, so every port falls back to COMn.
    if (settingsReader()) facts.settings = settingsReader()();
#else
    std::error_code error;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        facts.home = home;
        // Only the links for COM1 to COM3 are read, so a higher port number finds no link and goes
        // on to the adapters.
        for (int n = 1; n <= 3; ++n) {
            // A missing link or a path that is not a link sets the error, and that port gets no
            // entry. The target is stored as read, not resolved.
            const fs::path target = fs::read_symlink(portLinkPath(n), error);
            if (!error) facts.links[n] = target.string();
        }
    }
    // An error while listing /dev ends the loop quietly and keeps the adapters found so far.
    for (fs::directory_iterator it("/dev", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (isUsbSerialAdapterName(name)) facts.adapters.push_back(it->path().string());
    }
#endif
    return facts;
}

PortDevice portDevice(int portNumber) {
    return portDeviceFor(portNumber, currentPortFacts());
}

}  // namespace quarvo
