#pragma once

#include "platform/scene/Component.h"

namespace velmor {

/// Connects the offer wall, except on a share of the devices that is drawn once. The game never opens the wall.
class OfferWallController : public Component {
public:
    TEMPLATE_FIELDS(Component, usedCut, usedWeb, url, key)

    static std::string OfferWallSdkKey;
    /// Where the share of devices to leave out is published; empty counts as a failed request.
    static std::string ShareUrl;

    /// Whether this device has had its draw, and whether that left it out.
    bool hasKay() const;
    bool GetValue() const;

    bool usedCut = true;
    bool usedWeb = true;
    /// Of a text that holds the percentage of devices to leave out.
    std::string url = ShareUrl;
    std::string key = "IsActiveOfferWallSdk_1";

private:
    void OnCreate() override;
    void OnStart() override;
    void StartConnectOfferWall();
    void FromWebBack(int states);
    void OfferWall_Init() const;
};

}  // namespace velmor
