#include "app/shell/Game.h"

#include "app/player/PendingSaves.h"
#include "app/shell/RegisterGame.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "shared/core/Guard.h"
#include "shared/core/RandomSource.h"

namespace velmor {

Game::Game(const GameOptions& options) {
    if (!options.dataDir.empty()) DeviceInfo::Current().persistentDataPath = std::filesystem::absolute(options.dataDir);
    if (options.seed) RandomSource::Seed(*options.seed);

    RegisterGame();
    _scene.emplace();
    if (!AssetLibrary::Resources().Instantiate("StartScene")) {
        throw std::runtime_error("the game's content is missing from " + ShippedContentFolder().string());
    }
}

Game::~Game() {
    // Losing the focus saves, but a window in the background has none to lose.
    _scene->HasFocus() ? _scene->SetFocus(false) : Guarded(&PendingSaves::WriteToDisk);
    _scene.reset();
    Preferences::Save();
}

}  // namespace velmor
