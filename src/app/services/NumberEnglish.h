#pragma once

#include <string>

namespace velmor {

/// Spells small numbers in English.
class NumberEnglish {
public:
    /// Ignores the sign. Beyond one hundred it gives the digits.
    static std::string Get(int number);
};

}  // namespace velmor
