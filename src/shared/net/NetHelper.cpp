/*
 * Lists the numeric addresses of the machine's own host name, and decides by dotted version
 * numbers whether an update is due.
 */
#include "shared/net/NetHelper.h"

#include <netdb.h>
#include <unistd.h>

#include <memory>

#include "shared/core/Errors.h"
#include "shared/text/StringHelper.h"

namespace velmor {

std::vector<std::string> NetHelper::GetAddressIPs() {
    char host[NI_MAXHOST] = {};
    // The byte held back keeps the name terminated even when it is cut off.
    gethostname(host, sizeof host - 1);
    // Without a socket type, each address would be listed once for every type.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (const int error = getaddrinfo(host, nullptr, &hints, &first)) {
        Throw<std::runtime_error>(fmt::format("cannot resolve '{}': {}", host, gai_strerror(error)));
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> results(first, freeaddrinfo);

    std::vector<std::string> addresses;
    for (const addrinfo* each = first; each; each = each->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(each->ai_addr, each->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) continue;
        addresses.emplace_back(text);
    }
    return addresses;
}

std::vector<int> NetHelper::VesrionCode(std::string_view src, int length) {
    if (src.empty()) return {};
    std::vector<int> parts;
    for (const std::string& part : StringHelper::Split(src, '.')) parts.push_back(StringHelper::ToInt(part, 0));
    // Cuts extra parts and fills missing ones with 0, so "1.2" equals "1.2.0".
    parts.resize(length);
    return parts;
}

bool NetHelper::NeedUpdate(std::string_view local, std::string_view server) {
    constexpr int Places = 3;
    if (server.empty()) return false;
    // Vectors compare number by number from the left, so 1.9 is older than 1.10.
    return local.empty() || VesrionCode(local, Places) < VesrionCode(server, Places);
}

}  // namespace velmor
