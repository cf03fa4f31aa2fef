// Apart from the rest because <regex> is slow to compile.

#include <regex>

#include "shared/text/StringHelper.h"

namespace velmor {

std::string StringHelper::TrimSpecial(const std::string& src, const std::string& pattern) {
    return std::regex_replace(src, std::regex(pattern), "");
}

}  // namespace velmor
