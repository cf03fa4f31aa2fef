/*
 * Builds the cache key: "UI/Bag/" and "Panel" give "ui/bag/panel"; only ASCII letters change.
 */
#include "framework/res/GameAsset.h"

namespace velmor {

std::string GameAsset::ToString() const {
    std::string key = abName + assetName;
    for (char& letter : key) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return key;
}

}  // namespace velmor
