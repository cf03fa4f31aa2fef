#pragma once

#include <map>

#include "framework/res/GameAsset.h"

namespace velmor {

/// The entries of `UITypeDefine` under their names.
const std::map<std::string, GameAssetPtr>& ScreensByName();

}  // namespace velmor
