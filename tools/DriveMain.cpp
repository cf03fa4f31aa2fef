// bingo-drive: boots the real game without a window and plays a script against it.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/shell/Game.h"
#include "drive/ScriptRunner.h"
#include "framework/AppConst.h"
#include "framework/res/BundleLoader.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/host/LeakSuppressions.h"
#include "shared/core/Guard.h"
#include "shared/core/WallClock.h"
#include "shared/io/ScratchFolder.h"
#include "shared/time/DateTime.h"

namespace velmor {
namespace {

struct DriveOptions {
    GameOptions game;
    std::string now;
    std::pair<int, int> size{ReferenceSize.x, ReferenceSize.y};
    std::string script;
};

void SetClock(const std::string& now) {
    if (now.empty()) return WallClock::Set(WallClock::UtcTicks());
    const auto time = DateTime::TryParse(now);
    if (!time) throw std::runtime_error("--now takes a time such as 2030-01-31T18:00:00Z");
    WallClock::Set(time->ToUniversalTime().Ticks());
}

void Drive(DriveOptions options) {
    std::ifstream file(options.script);
    if (options.script != "-" && !file) throw std::runtime_error("cannot read " + options.script);
    // Keeps a run that names no data folder away from the player's own. One that names its folder makes none, so a
    // driver that is killed leaves nothing behind.
    std::optional<ScratchFolder> scratch;
    if (options.game.dataDir.empty()) options.game.dataDir = scratch.emplace("bingo-drive").Path();
    SetClock(options.now);

    const Game game(options.game);
    Scene::Current().screenSize = {static_cast<float>(options.size.first), static_cast<float>(options.size.second)};
    ScriptRunner(std::cout, options.game.seed.value_or(0)).Run(options.script == "-" ? std::cin : file);
    // The reason for quitting names a missing template already, but not the bundle that held it.
    if (AppConst::BundleMode) {
        for (const std::string& bundle : BundleLoader::I().Unreadable())
            Faults::Record("missing asset: the bundle " + bundle + " cannot be loaded");
    }
    if (const auto& reason = Scene::Current().QuitReason()) throw std::runtime_error(*reason);
    for (const std::string& missing : AssetLibrary::Resources().Missing()) Faults::Record("missing asset " + missing);
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
    using namespace velmor;
    CLI::App commandLine("Plays a script against the game, headless and as fast as it can.", "bingo-drive");
    DriveOptions options;
    options.game.AddTo(commandLine);
    commandLine.add_option("--now", options.now, "The wall clock at the start, in ISO 8601");
    commandLine.add_option("--size", options.size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(16, 8192));
    commandLine.add_option("script", options.script, "A file, or - for standard input")->required();
    CLI11_PARSE(commandLine, argc, argv);

    std::vector<std::string> problems;
    try {
        Drive(options);
    } catch (const std::exception& error) {
        problems.emplace_back(error.what());
    }
    std::ranges::move(Faults::Take(), std::back_inserter(problems));
    for (const std::string& problem : problems) fmt::print(stderr, "bingo-drive: {}\n", problem);
    return problems.empty() ? 0 : 1;
}
