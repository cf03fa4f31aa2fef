#pragma once

#include <random>

#include "platform/host/HeadlessHost.h"

namespace velmor {

/// Taps, double taps, drags and presses the back key at random, but never agrees to quit.
class Monkey {
public:
    Monkey(HeadlessHost& host, std::mt19937& chance) : _host(host), _chance(chance) {}

    void Run(int actions);

private:
    int Below(int limit) { return static_cast<int>(_chance() % limit); }
    Vec2 AnyPoint();
    /// Mostly the middle of a button, since a blind tap seldom does anything.
    Vec2 TemptingPoint();
    bool WouldQuit(Vec2 point) const;
    void Touch(Vec2 from, std::optional<Vec2> dragTo = {});

    HeadlessHost& _host;
    std::mt19937& _chance;
};

}  // namespace velmor
