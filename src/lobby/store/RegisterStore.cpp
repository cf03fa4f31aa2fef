/*
 * Makes the four store components known to the component registry and puts a desktop store behind
 * the bridge class name of each of the two purchase managers, each store made with its manager's
 * Tag.
 */
#include "lobby/store/RegisterStore.h"

#include "lobby/store/AmzInAppPurchManager.h"
#include "lobby/store/BingoShopUICtrl.h"
#include "lobby/store/ExchangeUICtrl.h"
#include "lobby/store/GameChargeUICtrl.h"
#include "lobby/store/GoogleInAppPurchManager.h"
#include "lobby/store/ListChargeUICtrl.h"
#include "platform/device/DesktopStore.h"

namespace velmor {

void RegisterStore() {
    ComponentType::Register<GameChargeUICtrl, ListChargeUICtrl, BingoShopUICtrl, ExchangeUICtrl>();
    DeviceBridge::Register(AmzInAppPurchManager::ClassName, MakeDesktopAmazonStore(AmzInAppPurchManager::Tag));
    DeviceBridge::Register(GoogleInAppPurchManager::ClassName, MakeDesktopGoogleStore(GoogleInAppPurchManager::Tag));
}

}  // namespace velmor
