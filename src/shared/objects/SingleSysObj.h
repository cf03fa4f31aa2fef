#pragma once

#include <mutex>
#include <utility>

#include "shared/core/Object.h"
#include "shared/core/RestartHooks.h"

namespace velmor {

/// Base of the managers that are plain objects. `T` is the derived class.
template <class T>
class SingleSysObj : public Object {
public:
    /// Made on first use, from any thread. `Init` may read `I` again, and is not retried when it throws.
    static T& I() {
        const std::lock_guard lock(temp);
        if (!i) {
            i = new T;  // not freed at exit, when others may still call it
            RestartHooks::Add([] { delete std::exchange(i, nullptr); });
            static_cast<SingleSysObj*>(i)->Init();
        }
        return *i;
    }

protected:
    virtual void Init() {}

private:
    static inline T* i = nullptr;
    static inline std::recursive_mutex temp;
};

}  // namespace velmor
