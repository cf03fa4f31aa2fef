#pragma once

#include "platform/widgets/Text.h"

namespace velmor {

/// Writes a number into a text, or counts to it while the text's default clip plays.
/// Counting on from a text that is no number throws `std::invalid_argument` and changes nothing.
class CommonAnimion {
public:
    static constexpr int FromShownValue = -1;

    static void UpdateIntText(const Ref<Text>& text, int value, bool isAnimation = false, float time = 0.5f,
                              Callback<std::string(int)> format = {}, int startValue = FromShownValue);
    static void UpdateFloatText(const Ref<Text>& text, float value, bool isAnimation = false, float time = 0.5f,
                                Callback<std::string(float)> format = {});
};

}  // namespace velmor
