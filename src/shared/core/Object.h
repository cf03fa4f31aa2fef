#pragma once

#include <memory>

namespace velmor {

/// What outlives an object so that its handles can tell that it is gone.
struct Lifetime {
    bool alive = true;
};

/// Base of everything that a `Ref` can point to or that can own a `Callback`.
class Object {
public:
    Object();
    /// A copy is another object: it gets its own id, and handles to the original do not follow it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { MarkDestroyed(); }

    /// Unique for the whole run, unlike an address. Use it for identity keys.
    int InstanceId() const { return _id; }
    bool IsDestroyed() const { return !_lifetime->alive; }
    const std::shared_ptr<Lifetime>& GetLifetime() const { return _lifetime; }

protected:
    /// Ends the object for its handles ahead of its destructor.
    void MarkDestroyed() { _lifetime->alive = false; }

private:
    int _id;
    std::shared_ptr<Lifetime> _lifetime;
};

/// A number that no object and no earlier call has had.
int NextIdentityKey();

}  // namespace velmor
