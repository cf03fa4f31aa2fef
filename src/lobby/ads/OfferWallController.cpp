/*
 * Decides at start whether this device connects to the offer wall. Without usedCut it connects
 * straight away. Otherwise a percentage, either fixed or fetched from url, is turned into a yes or
 * no that is kept in the preferences, and OfferWall_Init acts on that stored value.
 */
#include "lobby/ads/OfferWallController.h"

#include <charconv>

#include "framework/CLoger.h"
#include "framework/Setting.h"
#include "platform/device/AdNetworks.h"
#include "platform/device/Preferences.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"
#include "shared/math/RandomHelper.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

/// 0 for a failure, and for anything but a whole number.
int PercentageIn(const HttpResponse& response) {
    // Must stay a named variable, because text is only a view into it.
    const std::string body = response.Succeeded() ? response.Text() : "";
    const std::string_view text = StringHelper::Trim(body);
    int percentage = 0;
    const char* end = text.data() + text.size();
    // The number has to reach the end of the text: "42" gives 42, while "42%" stops early and
    // gives 0. Empty text and a number too large for an int leave the initial 0.
    return std::from_chars(text.data(), end, percentage).ptr == end ? percentage : 0;
}

}  // namespace

std::string OfferWallController::OfferWallSdkKey = Default<OfferWallSdkKey>("");
std::string OfferWallController::ShareUrl = Default<ShareUrl>("");

bool OfferWallController::hasKay() const {
    return Preferences::HasKey(key);
}

bool OfferWallController::GetValue() const {
    return Preferences::GetInt(key) == 1;
}

void OfferWallController::OnCreate() {
    Scene::Current().KeepAcrossScenes(GetNode());
}

void OfferWallController::OnStart() {
    OfferWallSdk& sdk = *AdNetworks::Current().offerWall;
    sdk.onConnectSuccess = [] { CLoger::Log("The offer wall is connected"); };
    sdk.onConnectFailure = [] { CLoger::Log("The offer wall could not connect"); };
    if (usedCut) return StartConnectOfferWall();
    if (!sdk.IsConnected()) sdk.Connect(OfferWallSdkKey, {});
}

void OfferWallController::StartConnectOfferWall() {
    if (!usedWeb) return FromWebBack(70);
    if (hasKay()) return OfferWall_Init();
    const auto onAnswer = [this](const HttpResponse& response) {
        const int states = PercentageIn(response);
        CLoger::Log("states: " + std::to_string(states));
        FromWebBack(states);
    };
    Http::Send(HttpRequest::Get(url), {this, onAnswer});
}

void OfferWallController::FromWebBack(int states) {
    const double draw = std::ceil(RandomHelper::randomValue() * 1000);
    // Stores 1 to leave the device out. With states 30 the limit is 300, so a random value of 0.25
    // draws 250 and is left out, and 0.4 draws 400 and connects. With states 0 nothing is below
    // the limit, so a failed request connects.
    Preferences::SetInt(key, draw < states * 10.0 ? 1 : 0);
    Preferences::Save();
    OfferWall_Init();
}

void OfferWallController::OfferWall_Init() const {
    if (GetValue()) return;
    OfferWallSdk& sdk = *AdNetworks::Current().offerWall;
    if (!sdk.IsConnected()) sdk.Connect(OfferWallSdkKey, {{"Connect", "test"}});
    sdk.SetPrivacyPolicy({.subjectToGdpr = true, .userConsent = "1", .belowConsentAge = true, .usPrivacy = "1YYY"});
    CLoger::Log("Offer wall version: " + sdk.Version());
}

}  // namespace velmor
