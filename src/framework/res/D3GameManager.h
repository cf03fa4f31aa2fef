#pragma once

#include "framework/res/TemplateLoader.h"

namespace velmor {

/// Places templates that are no screens under the scene's "3DGameRoot".
class D3GameManager : public TemplateLoader<D3GameManager> {
public:
    /// Empty when the scene has none.
    static Ref<Node> Root();

    /// The instance is neither activated nor moved among its siblings.
    void Create(const GameAssetPtr& asset, Callback<void(Ref<Node>)> callback, Ref<Node> parent = {},
                bool isSpecilUI = false);
    void Destroy(const GameAssetPtr& asset, bool isDestroy, bool isDestroyAb);
    using Component::Destroy;
};

}  // namespace velmor
