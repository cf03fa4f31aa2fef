#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace velmor {

class BoundChild;

/// A class that knows the children of a template. Each child is declared once, path beside field:
///
///     Child<Text> Title{this, "Content/Title"};
///     Child<Button> Yes{this, "Content/Yes", &QuitUICtrl_Base::OnYesClick};
///     OptionalChild<Node> Badge{this, "Content/Badge"};
///
/// `View` binds itself; a plain binding, such as that of a list item, is bound by whoever makes it.
class ViewBinding {
public:
    ViewBinding() = default;
    ViewBinding(const ViewBinding&) = delete;
    virtual ~ViewBinding() = default;

    /// Finds the children below `root` and wires their clicks. A missing child stays empty.
    void BindChildren(const Node& root);
    /// The required children that `root` lacks, each as "path (Type)".
    std::vector<std::string> MissingChildren(const Node& root) const;

private:
    friend class BoundChild;
    std::vector<BoundChild*> _boundChildren;
};

/// A component whose children are bound when it is created. Overrides of `OnCreate` call this one first.
class View : public Component, public ViewBinding {
protected:
    void OnCreate() override { BindChildren(OwnNode()); }
};

/// The part of a `Child` that does not depend on its type.
class BoundChild {
public:
    BoundChild(const BoundChild&) = delete;

protected:
    BoundChild(ViewBinding* binding, const char* path, bool required) : _path(path), _required(required) {
        binding->_boundChildren.push_back(this);
    }
    ~BoundChild() = default;

    /// Names the path, so that a child that the template lacks is easy to find.
    [[noreturn]] void ThrowAbsent() const;

private:
    friend class ViewBinding;
    virtual void Bind(const Ref<Node>& node) = 0;
    virtual bool Fits(const Ref<Node>& node) const = 0;
    virtual const std::type_info& WantedType() const = 0;

    const char* _path;
    bool _required;
};

/// A handle to the node at a path, or to the first `T` on or below that node.
template <class T, bool Required = true>
class Child final : public Ref<T>, private BoundChild {
public:
    Child(ViewBinding* binding, const char* path) : BoundChild(binding, path, Required) {}

    /// For a `T` with an `onClick`. The binding must also be an `Object`.
    template <class Binding, class Owner>
    Child(Binding* binding, const char* path, void (Owner::*onClick)()) : Child(binding, path) {
        _wire = [binding, onClick](T& button) {
            button.onClick.Remove({binding, onClick});
            button.onClick.Add({binding, onClick});
        };
    }

    using Ref<T>::operator=;

    T* operator->() const {
        T* target = this->Get();
        if (!target) ThrowAbsent();
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    static Ref<T> Pick(const Ref<Node>& node) {
        if constexpr (std::same_as<T, Node>) {
            return node;
        } else {
            return node ? node->GetBelow<T>(Inactive::Include) : nullptr;
        }
    }

    void Bind(const Ref<Node>& node) override {
        *this = Pick(node);
        if (*this && _wire) _wire(**this);
    }
    bool Fits(const Ref<Node>& node) const override { return bool(Pick(node)); }
    const std::type_info& WantedType() const override { return typeid(T); }

    std::function<void(T&)> _wire;
};

template <class T>
using OptionalChild = Child<T, false>;

}  // namespace velmor
