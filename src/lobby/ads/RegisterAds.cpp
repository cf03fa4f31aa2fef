/*
 * Registers the advert components, from the ads manager to the reward buttons, as component types
 * in a single call.
 */
#include "lobby/ads/RegisterAds.h"

#include "lobby/ads/AdEarnUICtrl.h"
#include "lobby/ads/AdsSuperManager.h"
#include "lobby/ads/OfferWallController.h"
#include "lobby/ads/RewardVideoBtn.h"
#include "lobby/ads/WatchVideoAdCtrl.h"

namespace velmor {

void RegisterAds() {
    ComponentType::Register<AdsSuperManager, OfferWallController, RewardVideoBtn, WatchVideoAdCtrl, AdEarnUICtrl>();
}

}  // namespace velmor
