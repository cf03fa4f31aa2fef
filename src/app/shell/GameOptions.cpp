/*
 * Defines the command line and turns what the player gives into settings. Only the data folder and
 * the seed go straight into fields of GameOptions. The other settings are queued in changes as
 * small functions, which the Game constructor runs on StartMain once the start scene exists.
 * Options that are not given queue nothing, so their targets keep the values they had.
 */
#include "app/shell/GameOptions.h"

#include <CLI/CLI.hpp>

#include "app/defines/ProjectDefine.h"
#include "app/shell/AppInstallManager.h"
#include "app/shell/StartMain.h"
#include "app/shell/popups/MoreGameUICtrl.h"
#include "lobby/ads/AmzonAdManager.h"
#include "lobby/ads/DefaultAdsStrategy.h"
#include "lobby/ads/OfferWallController.h"
#include "lobby/store/GoogleInAppPurchManager.h"

namespace velmor {
namespace {

// Ties a flag to a bool member of StartMain. The member pointer names the field without needing an
// object, since no StartMain exists while the command line is read.
struct Switch {
    const char* option;
    bool StartMain::*field;
    const char* help;
};

// A new row is all a further on/off switch needs, as AddTo goes through the whole table.
constexpr Switch Switches[] = {
    {"--open-levels", &StartMain::isOpenLevel, "Open every room"},
    {"--skip-tutorial", &StartMain::jumpGreenTourguide, "Count every tutorial step as finished"},
    {"--no-ads", &StartMain::isCloseAds, "Show no adverts"},
    {"--clear-data", &StartMain::isClearnData, "Delete all preferences and accounts first"},
    {"--debug", &StartMain::debugMode, "Developers' shortcuts"},
    {"--bundles", &StartMain::isBundleModel, "Load assets from bundles"},
    {"--update-mode", &StartMain::isUpdateModel, "Set the update switch"},
    {"--heartbeat", &StartMain::isOpenHeartBet, "Keep the game-server connection alive"},
    {"--export-tables", &StartMain::isExportExcel, "Set the table export switch"},
};

// Ties an option to a static string. The row holds the string's address, so the value is written
// in place when the change is applied.
struct DeploymentValue {
    const char* option;
    std::string* value;
    const char* help;
};

std::vector<DeploymentValue> DeploymentValues() {
    // The first three rows depend on the order of ServersIps: index 0 is Remote, 1 is LocalStab
    // and 2 is LocalDevelop.
    return {
        {"--remote-host", &AppConst::ServersIps[0], "Host of the Remote server"},
        {"--stab-host", &AppConst::ServersIps[1], "Host of the LocalStab server"},
        {"--develop-host", &AppConst::ServersIps[2], "Host of the LocalDevelop server"},
        {"--resource-host", &AppConst::ResServerIp, "Host of the pictures that go with the Remote server"},
        {"--purchase-host", &AppConst::PurchaseServerIp, "Host of the purchase records"},
        {"--promotion-server", &ProjectDefine::PromotionServer, "Address of the promotion server"},
        {"--tracking-server", &ProjectDefine::TrackingServer, "Address of the install tracker"},
        {"--version-url", &ProjectDefine::CheckVersionUrl, "Where the newest version is announced"},
        {"--support-email", &ProjectDefine::SupportEmail, "Where feedback goes"},
        {"--store-url", &ProjectDefine::AppMarkHttpUrl, "The game's store page"},
        {"--terms-url", &ProjectDefine::TermHttpUrl, "The terms of use"},
        {"--privacy-url", &ProjectDefine::PolicyHttpUrl, "The privacy policy"},
        {"--billing-key", &GoogleInAppPurchManager::base64EncodedPublicKey, "The public key for Google billing"},
        {"--interstitial-unit", &DefaultAdsStrategy::InterstitialUnitId, "The ad unit of interstitials"},
        {"--video-unit", &DefaultAdsStrategy::RewardedUnitId, "The ad unit of reward videos"},
        {"--secondary-ads-id", &DefaultAdsStrategy::SecondaryAppId, "The app's id with the second ad network"},
        {"--secondary-ads-signature", &DefaultAdsStrategy::SecondarySignature, "The signature that goes with it"},
        {"--offer-wall-key", &OfferWallController::OfferWallSdkKey, "The offer wall's key"},
        {"--offer-wall-share", &OfferWallController::ShareUrl, "Where the share of devices without the offer wall is"},
        {"--amazon-ads-key", &AmzonAdManager::AppKey, "The key for Amazon adverts"},
        {"--promoted-url", &ProjectDefine::RecommonAppMarkUrl, "The store page of the recommended app"},
    };
}

// Adds an option whose accepted words are the member names of an enum, so a new member is accepted
// without a change here.
template <class Enum>
void AddChoice(CLI::App& commandLine, GameOptions& options, const char* option, Enum StartMain::*field,
               const char* help) {
    std::vector<std::string> names;
    for (const EnumMember& member : EnumMembers<Enum>()) names.emplace_back(member.name);
    // Refers to options but copies field. The GameOptions object must therefore stay where it is
    // until parsing has finished, while the queued change depends on neither.
    const auto choose = [&options, field](const std::string& name) {
        options.changes.emplace_back([=](StartMain& start) { start.*field = EnumFromName<Enum>(name).value(); });
    };
    commandLine.add_option_function<std::string>(option, choose, help)
        ->transform(CLI::IsMember(names, CLI::ignore_case))
        ->group("Start-up");
}

// Adds an option that overwrites a static value. Value is a template parameter so that the same
// code serves single strings and the fixed-size lists at the end of AddTo.
template <class Value>
void AddDeploymentValue(CLI::App& commandLine, GameOptions& options, const char* option, Value* target,
                        const char* help) {
    const auto set = [&options, target](const Value& value) {
        // The target is written when the Game constructor applies the changes, not during parsing.
        // Code that reads it earlier, such as RegisterGame, still sees the old value. The
        // StartMain argument is unused and only fits the common signature.
        options.changes.emplace_back([=](StartMain&) { *target = value; });
    };
    commandLine.add_option_function<Value>(option, set, help)->group("Deployment");
}

}  // namespace

void GameOptions::AddTo(CLI::App& commandLine) {
    // Replaces the library's own error text with one line: the program's name, the reason and a
    // pointer to the help.
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + " (see --help)\n";
    });
    commandLine.set_version_flag("--version", "Bingo Velmor " + AppConst::AppVersion);
    commandLine.set_config("--settings", "", "Read options from a file of \"name = value\" lines");
    // An unknown name in the settings file is an error, so a misspelt option stops the start and
    // does not go unnoticed.
    commandLine.allow_config_extras(CLI::config_extras_mode::error);
    // These two are plain fields because the Game constructor needs them before there is a
    // StartMain: the folder is prepared first, and the seed is set before the scene is made.
    commandLine.add_option("--data-dir", dataDir, "Folder for the player's data");
    commandLine.add_option("--seed", seed, "Seed for all chance");

    AddChoice(commandLine, *this, "--channel", &StartMain::channel, "The store channel");
    AddChoice(commandLine, *this, "--server", &StartMain::serverIp, "Which server to talk to");
    AddChoice(commandLine, *this, "--log-level", &StartMain::logLevel, "The lowest level that is logged");
    for (const Switch& each : Switches) {
        // Copies the row and not the loop's reference. The count is 1 for a plain "--no-ads" and
        // negative for "--no-ads=false", so a switch can also be turned off explicitly.
        const auto set = [this, each](std::int64_t count) {
            changes.emplace_back([=](StartMain& start) { start.*each.field = count > 0; });
        };
        commandLine.add_flag_function(each.option, set, each.help)->group("Start-up");
    }

    // The rows are temporary and gone after the loop. That is fine for the queued changes, which
    // keep only the address of the static string.
    for (const auto& [option, value, help] : DeploymentValues())
        AddDeploymentValue(commandLine, *this, option, value, help);
    // The target is an array of four strings, so the option takes exactly four values and replaces
    // all the ids together; one alone cannot be changed.
    AddDeploymentValue(commandLine, *this, "--promoted-apps", &AppInstallManager::m_PackageNames,
                       "Package ids of the four promoted apps");
    AddDeploymentValue(commandLine, *this, "--more-games", &MoreGameUICtrl::iconMarketPaths,
                       "Links of the eight other games");
}

}  // namespace velmor
