/*
 * Starts the program: it reads the command line, prepares the data folder and the content, opens
 * the window and runs it until it closes. Failures on the way, including a quit with a reason, end
 * in one handler that prints them, shows them in a window and returns 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/shell/Game.h"
#include "platform/assets/AssetSource.h"
#include "platform/device/Device.h"
#include "platform/device/SafeFile.h"
#include "platform/host/LeakSuppressions.h"
#include "platform/host/WindowHost.h"
#include "platform/host/WindowRenderer.h"
#include "platform/render/Bitmap.h"

namespace {

/// The window shows the same icon as the desktop's menu entry.
void ShowIcon(velmor::WindowRenderer& renderer) {
    const std::filesystem::path file = velmor::ShippedContentFolder() / "AppIcon.png";
    // With an error code the check does not throw, so a missing icon is skipped rather than ending
    // the start.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) return;
    if (const auto icon = velmor::Bitmap::Decode(velmor::SafeFile::Read(file))) renderer.SetIcon(*icon);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velmor;
    CLI::App commandLine("Bingo Velmor, a single-player bingo game.", "bingo-velmor");
    GameOptions options;
    options.AddTo(commandLine);
    bool reportFirstFrame = false;
    commandLine.add_flag("--report-first-frame", reportFirstFrame,
                         "Say on the error stream when the first frame is drawn, to time the start");
    // Returns from `main` by itself for a bad option or for `--help`, before any folder or window
    // is touched.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Game::PrepareDataFolder(options);
        Game::CheckContent();
        WindowHost window("Bingo Velmor", ReferenceSize);
        window.reportFirstFrame = reportFirstFrame;
        ShowIcon(window.Renderer());
        Device::Current().UseDesktop();
        window.onFileDropped.Add(
            [](const std::filesystem::path& file) { Device::Current().photoPicker->OnFileDropped(file); });
        // Declared after the window, so it lives through `Run` and is destroyed before the window.
        const Game game(options);
        window.Run();
        // A quit without a reason falls through and the program returns 0.
        if (const auto& reason = Scene::Current().QuitReason()) throw std::runtime_error(*reason);
    } catch (const std::exception& error) {
        // Started from the desktop's menu, a player sees no error stream.
        fmt::print(stderr, "bingo-velmor: {}\n", error.what());
        WindowHost::ShowFailure("Bingo Velmor", error.what());
        return 1;
    }
}
