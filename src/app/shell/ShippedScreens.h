#pragma once

#include "framework/res/GameAsset.h"

namespace velmor {

/// The screens that the start opens are shipped content, as its tables are: one whose template, or a template that
/// it includes, does not load is a broken install. The game then stops, with one line that names the file, rather
/// than start into a black window.
class ShippedScreens {
public:
    /// Whether the screen's template loads; when it does not, the scene is asked to quit, saying why.
    static bool Load(const GameAssetPtr& screen);
    /// The reason for a quit when the template of `screen` does not load; `problem` is the template's error, or
    /// empty when it is missing. With bundles, it names the bundle's file.
    static std::string Damaged(const GameAssetPtr& screen, const std::string& problem);
};

}  // namespace velmor
