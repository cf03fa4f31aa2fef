/*
 * Keeps the scene's free-standing tweens and moves them on by the frame's length. A tween enters
 * through `Start` and leaves when it has ended or when `Release` hands it to a sequence, which
 * then drives it.
 */
#include "platform/anim/TweenPlayer.h"

#include "platform/scene/Scene.h"
#include "shared/core/Errors.h"

namespace velmor {

TweenPlayer::TweenPlayer() {
    Scene::Current().animating.Add({this, &TweenPlayer::Step});
}

TweenPlayer& TweenPlayer::Current() {
    return Scene::Current().Service<TweenPlayer>();
}

std::shared_ptr<Tween> TweenPlayer::Release(const Tween& tween) {
    // Searches from the newest end.
    const auto place =
        std::find_if(_tweens.rbegin(), _tweens.rend(), [&](const auto& each) { return each.get() == &tween; });
    if (place == _tweens.rend()) Throw<std::logic_error>("the tween is part of a sequence already");
    std::shared_ptr<Tween> released = *place;
    _tweens.erase(std::next(place).base());
    return released;
}

void TweenPlayer::Step() {
    const float delta = Time().delta;
    // Callbacks may start or release tweens, so the loop runs over a copy. `_nested` skips one
    // that joined a sequence during this step and would otherwise advance twice.
    for (const auto& tween : Snapshot()) {
        if (!tween->_nested) tween->Seek(tween->_elapsed + delta);
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->IsDestroyed(); });
}

}  // namespace velmor
