#pragma once

#include "platform/anim/Tween.h"

namespace velmor {

/// Owns the scene's tweens and advances them once a frame, oldest first. A service of the scene.
class TweenPlayer : public Object {
public:
    TweenPlayer();
    static TweenPlayer& Current();

    template <class T>
    Ref<T> Start(std::shared_ptr<T> tween) {
        _tweens.push_back(tween);
        return tween;
    }

    /// Hands a tween over to a sequence.
    std::shared_ptr<Tween> Release(const Tween& tween);
    std::vector<std::shared_ptr<Tween>> Snapshot() const { return _tweens; }

private:
    void Step();

    std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace velmor
