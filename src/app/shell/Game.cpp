#include "app/shell/Game.h"

#include <unistd.h>

#include <cerrno>

#include "app/player/PendingSaves.h"
#include "app/shell/RegisterGame.h"
#include "app/shell/ShippedTables.h"
#include "app/shell/StartMain.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/FolderLock.h"
#include "shared/core/Errors.h"
#include "shared/core/Guard.h"
#include "shared/core/RandomSource.h"
#include "shared/text/StringHelper.h"

namespace velmor {

namespace {

std::runtime_error ContentMissing() {
    return std::runtime_error("the game's content is missing from " + ShippedContentFolder().string());
}

/// Why a path cannot be used, for a player rather than for a programmer.
std::string InPlainWords(const std::error_code& error) {
    if (error == std::errc::not_a_directory) return "part of its path is a file, not a folder";
    if (error == std::errc::is_a_directory) return "it is a folder";
    // The lock is opened without following a link, so that nobody can have it made elsewhere.
    if (error == std::errc::too_many_symbolic_link_levels) return "it is a link";
    return StringHelper::ToLower(error.message());
}

}  // namespace

void Game::CheckContent() {
    std::error_code error;
    if (!std::filesystem::is_directory(ShippedContentFolder(), error)) throw ContentMissing();
    CheckContentBuild(ShippedContentFolder());
    ShippedTables::Check(ShippedContentFolder());
}

void Game::PrepareDataFolder(const GameOptions& options) {
    namespace fs = std::filesystem;
    std::string& folder = DeviceInfo::Current().persistentDataPath;
    if (!options.dataDir.empty()) folder = fs::absolute(options.dataDir);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        std::error_code ignored;
        // "File exists" would leave the player to guess which file.
        const bool isAFile = fs::exists(folder, ignored) && !fs::is_directory(folder, ignored);
        Throw<std::runtime_error>("cannot write to the data folder " + folder + ": " +
                                  (isAFile ? "it is a file, not a folder" : InPlainWords(error)));
    }
    // Two copies on one folder would each write their whole save over the other's.
    bool held = false;
    try {
        held = FolderLock::TryHold(folder);
    } catch (const fs::filesystem_error& failure) {
        Throw<std::runtime_error>("the data folder " + folder + " cannot be kept for one copy of the game, since " +
                                  failure.path1().string() + " cannot be opened: " + InPlainWords(failure.code()));
    }
    if (!held) Throw<std::runtime_error>("the game is already running with the data folder " + folder);
}

Game::Game(const GameOptions& options) {
    PrepareDataFolder(options);
    CheckContent();
    if (options.seed) RandomSource::Seed(*options.seed);

    RegisterGame();
    _scene.emplace();
    const Ref<Node> start = AssetLibrary::Resources().Instantiate("StartScene");
    if (!start) throw ContentMissing();
    for (const auto& change : options.changes) change(*start->GetBelow<StartMain>());
}

Game::~Game() {
    // Losing the focus saves, but a window in the background has none to lose.
    if (_scene->HasFocus()) {
        _scene->SetFocus(false);
    } else {
        Guarded(&PendingSaves::WriteToDisk);
    }
}

}  // namespace velmor
