#pragma once

#include "platform/device/Device.h"

namespace velmor {

/// Hands links to the desktop's `xdg-open`, and tells of those that it could not start or that it failed to open.
class SystemUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url, Failure onFailure) override;
};

}  // namespace velmor
