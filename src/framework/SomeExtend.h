#pragma once

#include "shared/core/Callback.h"

namespace velmor {

/// Calls that tolerate an empty callback, and let what it throws reach the caller.
class SomeExtend {
public:
    template <class... Args>
    static void MyInvoke(const Callback<void(Args...)>& action, std::type_identity_t<Args>... arguments) {
        action(std::forward<Args>(arguments)...);
    }
};

}  // namespace velmor
