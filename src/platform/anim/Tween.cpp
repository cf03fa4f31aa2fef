/*
 * Runs tweens and sequences from an absolute elapsed time. `Seek` finishes every loop that the
 * time has passed, with its callbacks, and then shows the loop it stands in. A sequence is itself
 * a tween whose `Show` seeks its entries, so nesting and looping take the same path. Tweens inside
 * a sequence are rewound for each loop.
 */
#include "platform/anim/Tween.h"

#include <limits>

#include "platform/anim/TweenPlayer.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

/// Frame lengths do not add up exactly; 15 frames of 1/30 s must still end a tween of 0.5 s.
constexpr float Tolerance = 1e-4f;
// Stays infinite when delays and finished loops are subtracted, so every loop counts as passed.
constexpr float TheEnd = std::numeric_limits<float>::infinity();

}  // namespace

Ref<Tween> Tween::SetLoops(int count, LoopMode mode) {
    // 0 is raised to 1, and any negative count means endless.
    _loops = count < 0 ? Forever : std::max(count, 1);
    _loopMode = mode;
    return _loops == Forever && _target && !_owner ? TieTo(_target) : this;
}

Ref<Tween> Tween::TieTo(Ref<Object> owner) {
    _owner = std::move(owner);
    return this;
}

void Tween::Complete() {
    if (_loops != Forever) Seek(TheEnd);
}

float Tween::TotalSeconds() const {
    // An endless tween counts as one loop, so a sequence places what follows after that. Delay 0.5
    // with three loops of 1 s gives 3.5.
    return _delay + _duration * (_loops == Forever ? 1 : _loops);
}

void Tween::Seek(float elapsed) {
    // An unset owner means untied, while a set but empty one means that the owner has gone.
    if (_owner && !*_owner) Kill();
    // A callback may kill or complete the very tween that runs it.
    const auto isOver = [this] { return IsDestroyed() || _finished; };
    if (isOver()) return;
    _elapsed = elapsed;
    // With a delay of 1, loops of 2 s and one loop done, an elapsed time of 4 is 1 s into the
    // second loop.
    const auto intoLoop = [&] { return elapsed - _delay - _duration * _loopsDone; };
    if (intoLoop() < -Tolerance) return;

    while (intoLoop() >= _duration - Tolerance) {
        ShowLoop(1);
        if (isOver()) return;
        _finished = ++_loopsDone == _loops;
        // Kept in a local because `_onStep` may call `Complete`, which sets `_finished` and runs
        // `_onComplete` in a nested call. Testing the field would run it twice.
        const bool wasLast = _finished;
        Guarded(_onStep);
        if (wasLast) {
            // A nested tween stays alive, since its sequence may rewind it for another loop.
            if (!_nested) Kill();
            Guarded(_onComplete);
            return;
        }
        if (isOver()) return;
        StartLoop();
        // Without this, an endless tween with no length or an infinite time would never leave the
        // loop.
        if (_loops == Forever && (_duration < Tolerance || elapsed == TheEnd)) return;
    }
    ShowLoop(std::max(intoLoop(), 0.0f) / _duration);
}

void Tween::ShowLoop(float fraction) {
    // In a yoyo's second loop, a fraction of 0.25 is shown as 0.75. The seconds passed on still
    // run forwards.
    const bool backwards = _loopMode == LoopMode::Yoyo && _loopsDone % 2 == 1;
    const float progress = Eased(_ease, backwards ? 1 - fraction : fraction);
    Guarded([&] { Show(progress, fraction < 1 ? fraction * _duration : TheEnd); });
    if (!IsDestroyed()) Guarded(_onUpdate);
}

void Tween::Rewind() {
    _loopsDone = 0;
    _finished = false;
    StartLoop();
}

Ref<Sequence> Sequence::Insert(float at, const Ref<Tween>& tween) {
    if (!tween) return this;
    tween->_nested = true;
    return Add({at, TweenPlayer::Current().Release(*tween)}, tween->TotalSeconds());
}

Ref<Sequence> Sequence::AppendInterval(float seconds) {
    // A tween joined after a pause therefore starts with the pause.
    _lastStart = _duration;
    if (seconds > 0) _duration += seconds;
    return this;
}

Ref<Sequence> Sequence::InsertCallback(float at, Action callback) {
    return Add({at, nullptr, std::move(callback)}, 0);
}

Ref<Sequence> Sequence::Add(Entry entry, float length) {
    _duration = std::max(_duration, entry.start + length);
    if (!_target && entry.tween) _target = entry.tween->_target;
    // `upper_bound` puts an entry behind those with the same start, so equal starts run in the
    // order they were added.
    const auto place = std::ranges::upper_bound(_entries, entry.start, {}, &Entry::start);
    _entries.insert(place, std::move(entry));
    return this;
}

void Sequence::Show(float, float seconds) {
    // By index, because a callback may add entries.
    for (std::size_t i = 0; i < _entries.size() && _entries[i].start <= seconds + Tolerance && !IsDestroyed(); ++i) {
        if (const auto tween = _entries[i].tween) {
            tween->Seek(seconds - _entries[i].start);
        } else if (!std::exchange(_entries[i].called, true)) {
            // Runs a copy, because the callback may add entries and so move the stored one in
            // memory.
            Guarded(Action(_entries[i].callback));
        }
    }
}

void Sequence::StartLoop() {
    for (Entry& entry : _entries) {
        entry.called = false;
        if (entry.tween) entry.tween->Rewind();
    }
}

}  // namespace velmor
