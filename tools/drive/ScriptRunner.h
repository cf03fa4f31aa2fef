#pragma once

#include <cstdint>
#include <iosfwd>
#include <random>
#include <string>
#include <vector>

#include "platform/host/HeadlessHost.h"

namespace velmor {

/// Plays a driver script against the current scene; README.md lists the lines.
/// Points are pixels from the top left, as in a screenshot. Quotes keep blanks in a word, and "#" begins a comment
/// line.
class ScriptRunner {
public:
    ScriptRunner(std::ostream& output, std::uint32_t seed) : _output(output), _chance(seed) {}

    /// Stops when the game quits. Throws at the first line that fails, naming it.
    void Run(std::istream& script);
    void RunLine(const std::string& line);

private:
    using Words = std::vector<std::string>;

    void Wait(const Words& words);
    void WaitFor(const Words& words);
    void Tap(const Words& words);
    void Drag(const Words& words);
    void PressKey(const Words& words);
    void Focus(const Words& words);
    void MoveClock(const Words& words);
    void Open(const Words& words);
    void PrintText(const Words& words);
    void Expect(const Words& words);
    void PrintTree(const Words& words);
    void Shoot(const Words& words);
    void Autoplay(const Words& words);
    void Decide(const Words& words);
    void RunMonkey(const Words& words);

    std::ostream& _output;
    HeadlessHost _host;
    std::mt19937 _chance;  // apart from the game's own
};

}  // namespace velmor
