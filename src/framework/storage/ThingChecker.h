#pragma once

#include <map>
#include <string>

namespace velmor {

/// The things that the open account has already done, each with a text.
class ThingChecker {
public:
    static std::map<std::string, std::string>& _dothings();
    static bool ThingIsDo(const std::string& key) { return _dothings().contains(key); }
    static void AddDoting(const std::string& key, const std::string& data, bool isSave = true);
    static void Save();
};

}  // namespace velmor
