#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/shell/Game.h"
#include "platform/device/Device.h"
#include "platform/host/LeakSuppressions.h"
#include "platform/host/WindowHost.h"

int main(int argc, char** argv) {
    using namespace velmor;
    CLI::App commandLine("Bingo Velmor, a single-player bingo game.", "bingo-velmor");
    GameOptions options;
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Game::PrepareDataFolder(options);
        WindowHost window("Bingo Velmor", ReferenceSize);
        Device::Current().UseDesktop();
        window.onFileDropped.Add(
            [](const std::filesystem::path& file) { Device::Current().photoPicker->OnFileDropped(file); });
        const Game game(options);
        window.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bingo-velmor: {}\n", error.what());
        return 1;
    }
}
