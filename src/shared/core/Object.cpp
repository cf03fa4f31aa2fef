#include "shared/core/Object.h"

#include <atomic>

namespace velmor {

Object::Object() : _id(NextIdentityKey()), _lifetime(std::make_shared<Lifetime>()) {}

int NextIdentityKey() {
    // Starts well clear of the small constants that serve as keys too.
    static std::atomic<int> next{1'000'000};
    return next++;
}

}  // namespace velmor
