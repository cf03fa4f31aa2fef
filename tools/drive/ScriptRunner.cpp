/*
 * Reads a script line by line and turns each line into one call on the host, the scene or a player
 * made for that line. Run counts the lines and adds the number to an error; RunLine splits a line,
 * finds its command in a table and checks the word count, so the handlers index their words
 * without checks of their own. A handler reports failure by throwing, which ends the script. The
 * host and the random generator live as long as the runner, so each line goes on from where the
 * last one left off.
 */
#include "drive/ScriptRunner.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

#include "app/defines/UITypeDefine.h"
#include "drive/Autoplayer.h"
#include "drive/Monkey.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "platform/device/Preferences.h"
#include "platform/widgets/Text.h"
#include "shared/core/WallClock.h"

namespace velmor {
namespace {

// The whole word must be used up: "12" reaches the end of the stream and passes, while "12px"
// stops at the "p" and throws, as does an empty word.
float Number(const std::string& word) {
    float number = 0;
    std::istringstream stream(word);
    if (!(stream >> number) || !stream.eof()) throw std::runtime_error(fmt::format("\"{}\" is no number", word));
    return number;
}

// The scene counts y from the bottom: on a screen 1000 high, a script's y of 100 becomes 900.
Vec2 Point(const std::string& x, const std::string& y) {
    return {Number(x), Scene::Current().screenSize.y - Number(y)};
}

// Turns y back to count from the top, so that the printed centre can be given to "tap" as it
// stands. An inactive child is left out with all below it.
void PrintNode(std::ostream& output, const HeadlessHost& host, const Node& node, int depth) {
    const Vec2 center = host.CenterOf(node);
    output << fmt::format("{:{}}{} @{:.0f},{:.0f}", "", 2 * depth, node.Name(), center.x,
                          Scene::Current().screenSize.y - center.y);
    for (const auto& component : node.Components()) output << " [" << component->Type().name << "]";
    if (const Ref<Text> text = node.Get<Text>()) output << ' ' << std::quoted(text->GetText());
    output << '\n';
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive()) PrintNode(output, host, *child, depth + 1);
    }
}

}  // namespace

void ScriptRunner::Run(std::istream& script) {
    std::string line;
    // The quit test comes first, so no further line is taken from the stream once the game has
    // quit. Blank and comment lines count too, which keeps the number true to the script.
    for (int number = 1; !Scene::Current().IsQuitRequested() && std::getline(script, line); ++number) {
        try {
            RunLine(line);
            _output.flush();  // a program that feeds the script line by line waits for the answer
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

void ScriptRunner::RunLine(const std::string& line) {
    struct Command {
        std::string_view name;
        std::size_t fewestWords;
        std::size_t mostWords;
        void (ScriptRunner::*run)(const Words&);
    };
    // The bounds count the words after the command's name.
    static constexpr Command commands[] = {
        {"wait", 1, 1, &ScriptRunner::Wait},        {"wait-for", 1, 2, &ScriptRunner::WaitFor},
        {"tap", 1, 2, &ScriptRunner::Tap},          {"drag", 4, 4, &ScriptRunner::Drag},
        {"key", 1, 1, &ScriptRunner::PressKey},     {"focus", 1, 1, &ScriptRunner::Focus},
        {"clock", 1, 1, &ScriptRunner::MoveClock},  {"open", 1, 1, &ScriptRunner::Open},
        {"text", 1, 1, &ScriptRunner::PrintText},   {"expect", 2, SIZE_MAX, &ScriptRunner::Expect},
        {"tree", 0, 1, &ScriptRunner::PrintTree},   {"shot", 1, 1, &ScriptRunner::Shoot},
        {"monkey", 1, 1, &ScriptRunner::RunMonkey}, {"autoplay", 1, 3, &ScriptRunner::Autoplay},
        {"decide", 1, 2, &ScriptRunner::Decide},
    };

    std::istringstream stream(line);
    std::string name;
    // A blank line yields no name and passes as a comment does.
    if (!(stream >> name) || name.starts_with('#')) return;
    Words words;
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);

    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) throw std::runtime_error("there is no such command");
    if (words.size() < command->fewestWords || words.size() > command->mostWords)
        throw std::runtime_error("wrong number of words");
    (this->*command->run)(words);
}

void ScriptRunner::Wait(const Words& words) {
    _host.Wait(Number(words[0]));
}

void ScriptRunner::WaitFor(const Words& words) {
    // Waits up to 30 seconds unless the line says otherwise.
    const float seconds = words.size() > 1 ? Number(words[1]) : 30;
    if (!_host.WaitUntil([&] { return bool(_host.TryFind(words[0])); }, seconds))
        throw std::runtime_error("it never appeared");
}

void ScriptRunner::Tap(const Words& words) {
    // Two words are a point and one is a path, so a path with a blank in it needs quotes.
    words.size() == 2 ? _host.Tap(Point(words[0], words[1])) : _host.Tap(words[0]);
}

void ScriptRunner::Drag(const Words& words) {
    _host.Drag(Point(words[0], words[1]), Point(words[2], words[3]));
}

void ScriptRunner::PressKey(const Words& words) {
    if (words[0] != "escape") throw std::runtime_error("the only key is escape");
    _host.PressKey(Key::Escape);
}

void ScriptRunner::Focus(const Words& words) {
    if (words[0] != "on" && words[0] != "off") throw std::runtime_error("the focus is on or off");
    Scene::Current().SetFocus(words[0] == "on");
    // Saving after SetFocus keeps preferences that were written during that call.
    if (words[0] == "off") Preferences::Save();
}

void ScriptRunner::MoveClock(const Words& words) {
    WallClock::Advance(Number(words[0]));
}

void ScriptRunner::Open(const Words& words) {
    const auto screen = ScreensByName().find(words[0]);
    if (screen == ScreensByName().end()) throw std::runtime_error("there is no such screen");
    // Shown again on its way out, a screen would go as soon as its close comes: it opens afresh after that.
    const auto closing = [&] {
        // Looked up afresh at each test, as the node may be gone by then. A screen is closing
        // while it is still active but no longer counts as open.
        const Ref<Node> shown = UIManager::I().GetUI(screen->second);
        return shown && shown->IsActiveInTree() && !NodeExtention::GetUIIsOpen(shown);
    };
    // The result is not used: after 2 seconds the screen is opened even if the old one still
    // shows.
    _host.WaitUntil([&] { return !closing(); }, 2);
    if (!UIManager::I().OpenUISync(screen->second)) throw std::runtime_error("the screen has no template");
    _host.Step();
}

void ScriptRunner::PrintText(const Words& words) {
    _output << _host.TextOf(words[0]) << '\n';
}

void ScriptRunner::Expect(const Words& words) {
    std::string wanted = words[1];
    // Words are joined by single blanks, so only a quoted text can ask for two in a row.
    for (std::size_t i = 2; i < words.size(); ++i) wanted += " " + words[i];
    if (const std::string shown = _host.TextOf(words[0]); shown != wanted)
        throw std::runtime_error("it shows \"" + shown + "\"");
}

void ScriptRunner::PrintTree(const Words& words) {
    // Without a path, each active child of the top is printed as a root of its own.
    for (const Ref<Node>& node :
         words.empty() ? Scene::Current().Top().Children() : std::vector{_host.Find(words[0])}) {
        if (node->IsActive()) PrintNode(_output, _host, *node, 0);
    }
}

void ScriptRunner::Shoot(const Words& words) {
    _host.Shoot(words[0]);
}

void ScriptRunner::Autoplay(const Words& words) {
    // Words left out count as 1, and fractions are cut off: "autoplay 3 12" plays 3 rounds at
    // level 12 with 1 card.
    const auto count = [&](std::size_t i) { return i < words.size() ? static_cast<int>(Number(words[i])) : 1; };
    Autoplayer(_host, count(1), count(2)).Play(count(0));
}

void ScriptRunner::Decide(const Words& words) {
    // No rounds here, so the level comes first: "decide 12 2" means level 12 and 2 cards.
    const auto count = [&](std::size_t i) { return i < words.size() ? static_cast<int>(Number(words[i])) : 1; };
    Autoplayer(_host, count(0), count(1)).PlayUntilDecided();
}

void ScriptRunner::RunMonkey(const Words& words) {
    // The generator is the runner's, so a second "monkey" line carries on the sequence instead of
    // repeating the first.
    Monkey(_host, _chance).Run(static_cast<int>(Number(words[0])));
}

}  // namespace velmor
