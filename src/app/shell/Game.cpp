#include "app/shell/Game.h"

#include <unistd.h>

#include "app/player/PendingSaves.h"
#include "app/shell/RegisterGame.h"
#include "app/shell/ShippedTables.h"
#include "app/shell/StartMain.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/device/DeviceInfo.h"
#include "shared/core/Errors.h"
#include "shared/core/Guard.h"
#include "shared/core/RandomSource.h"

namespace velmor {

namespace {

std::runtime_error ContentMissing() {
    return std::runtime_error("the game's content is missing from " + ShippedContentFolder().string());
}

}  // namespace

void Game::CheckContent() {
    std::error_code error;
    if (!std::filesystem::is_directory(ShippedContentFolder(), error)) throw ContentMissing();
    CheckContentBuild(ShippedContentFolder());
    ShippedTables::Check(ShippedContentFolder());
}

void Game::PrepareDataFolder(const GameOptions& options) {
    std::string& folder = DeviceInfo::Current().persistentDataPath;
    if (!options.dataDir.empty()) folder = std::filesystem::absolute(options.dataDir);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK | X_OK) != 0)
        Throw<std::runtime_error>("cannot write to the data folder " + folder);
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
