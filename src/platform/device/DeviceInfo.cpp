/*
 * Holds the one description of the device, made on first use and again after a restart, and works
 * out its defaults from the system's network interfaces and environment variables.
 */
#include "platform/device/DeviceInfo.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/host/CHandle.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

std::optional<DeviceInfo> current;
const RestartHook forgetDevice([] { current.reset(); });

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DeviceInfo& DeviceInfo::Current() {
    return current ? *current : current.emplace();
}

std::string DeviceInfo::SystemHardwareAddress() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return "";
    const CHandle<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface may have no address at all; the AF_PACKET entries are those that carry a
        // hardware address.
        if (!each->ifa_addr || each->ifa_addr->sa_family != AF_PACKET) continue;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(each->ifa_addr);
        if (link.sll_halen != 6) continue;
        std::string digits;
        for (int i = 0; i < link.sll_halen; ++i) digits += fmt::format("{:02X}", link.sll_addr[i]);
        if (digits != "000000000000") return digits;  // loopback
    }
    return "";
}

std::string DeviceInfo::SystemCulture() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(variable);
        if (locale.empty()) continue;
        std::string name = locale.substr(0, locale.find_first_of(".@"));
        // Stops the search instead of trying the next variable: LC_ALL overrides the others, so
        // "C" there means the default even if LANG is "pt_BR.UTF-8". That value alone would be cut
        // to "pt_BR" and give "pt-BR".
        if (name == "C" || name == "POSIX") break;
        std::ranges::replace(name, '_', '-');
        return name;
    }
    return "en-US";
}

std::string DeviceInfo::DefaultDataPath() {
    std::filesystem::path root = Environment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls back to the home
    // folder just as a relative one does.
    if (!root.is_absolute()) root = std::filesystem::path(Environment("HOME")) / ".local/share";
    return std::filesystem::absolute(root / "bingo-velmor").string();
}

}  // namespace velmor
