#pragma once

#include "shared/core/Object.h"

namespace velmor {

/// An object that can release what it holds before it is destroyed.
/// A class that overrides `Dispose(bool)` calls `Finalize` from its own destructor, since ours cannot reach it.
class DObject : public Object {
public:
    virtual void Dispose() {
        Dispose(true);
        _finalized = true;
    }

    bool IsDispose = false;

protected:
    virtual void Dispose(bool /*dispoing*/) { IsDispose = true; }

    /// `Dispose(false)`, unless the object has been disposed of.
    void Finalize() {
        if (_finalized) return;
        _finalized = true;
        Dispose(false);
    }

private:
    bool _finalized = false;
};

}  // namespace velmor
