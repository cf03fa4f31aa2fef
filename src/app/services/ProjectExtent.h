#pragma once

#include <memory>

#include "framework/AttachDataExtention.h"
#include "platform/scene/ViewBinding.h"

namespace velmor {

/// Gives each repeated child of a screen exactly one controller, however often the list is redrawn.
/// The controller is attached to the child and lives as long as the host.
class ProjectExtent {
public:
    static constexpr char ItemCtrlKey[] = "ic";

    /// Makes the controller with `creator` when there is none, and runs `init` once on it.
    /// Null for a missing node, or when there is neither a controller nor a creator.
    template <class T>
    static std::shared_ptr<T> GetItemCtrl(const Ref<Node>& node, const Ref<Component>& host,
                                          const std::function<std::shared_ptr<T>(const Ref<Node>&)>& creator = {},
                                          const std::function<void(T&)>& init = {}) {
        if (!node) return nullptr;
        auto ctrl = AttachDataExtention::GetData<std::shared_ptr<T>>(node, host, ItemCtrlKey, nullptr);
        if (ctrl || !creator) return ctrl;
        ctrl = creator(node);
        SetItemCtrl(node, host, ctrl);
        if (init) init(Require(ctrl));
        return ctrl;
    }

    /// `GetItemCtrl` for an item's view binding, which is made and bound to the node on first use.
    template <std::derived_from<ViewBinding> T>
    static std::shared_ptr<T> BindItem(const Ref<Node>& node, const Ref<Component>& host,
                                       const std::function<void(T&)>& init = {}) {
        const auto bind = [](const Ref<Node>& root) {
            auto item = std::make_shared<T>();
            item->BindChildren(*root);
            return item;
        };
        return GetItemCtrl<T>(node, host, bind, init);
    }

    template <class T>
    static void SetItemCtrl(const Ref<Node>& node, const Ref<Component>& host, std::shared_ptr<T> ctrl,
                            const std::string& key = ItemCtrlKey) {
        if (node) AttachDataExtention::AddData(node, host, key, std::move(ctrl));
    }
};

}  // namespace velmor
