#pragma once

#include "platform/widgets/Text.h"

namespace velmor {

/// Small effects that several screens share.
class UICommonFunction {
public:
    using NumberFormat = Callback<std::string(std::int64_t)>;

    /// Counts the text from one number to the other, in plain decimal unless there is a `format`.
    /// Without a text, not even the callback runs.
    static void LerpNumberText(const Ref<Text>& text, std::int64_t start, std::int64_t end, float time,
                               NumberFormat format = {}, Action callback = {});
};

}  // namespace velmor
