#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// This machine's addresses, and dotted version numbers.
class NetHelper {
public:
    /// What the machine's own host name resolves to. Throws when it does not resolve.
    static std::vector<std::string> GetAddressIPs();

    /// The first `length` parts of a version, with 0 for one that is missing or no number; nothing for "".
    static std::vector<int> VesrionCode(std::string_view src, int length);
    /// Whether the server's version is the later one, going by the first three parts.
    static bool NeedUpdate(std::string_view local, std::string_view server);
};

}  // namespace velmor
