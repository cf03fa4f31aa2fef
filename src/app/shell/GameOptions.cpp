#include "app/shell/GameOptions.h"

#include <CLI/CLI.hpp>

namespace velmor {

void GameOptions::AddTo(CLI::App& commandLine) {
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + " (see --help)\n";
    });
    commandLine.add_option("--data-dir", dataDir, "Folder for the player's data");
    commandLine.add_option("--seed", seed, "Seed for all chance");
}

}  // namespace velmor
