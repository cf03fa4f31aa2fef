#pragma once

namespace velmor {

void RegisterAds();

}  // namespace velmor
