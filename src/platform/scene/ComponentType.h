#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace velmor {

/// What templates and deep copies know of a component class: how to make one, and its `TEMPLATE_FIELDS`.
struct ComponentType {
    struct Field {
        /// As in the code, less a leading underscore.
        std::string name;
        std::ptrdiff_t offset;
        void (*read)(void* field, const TemplateElement& source, const FieldScope& scope);
        void (*copy)(const void* from, void* to, const CopyMap& copies);

        void* In(Component& component) const { return reinterpret_cast<char*>(&component) + offset; }
    };

    std::string name;
    std::unique_ptr<Component> (*create)();
    std::vector<Field> fields;
    /// Whether a component is of this class, or of a class derived from it.
    bool (*isKind)(const Component& component) = nullptr;
    /// Learnt when a component of the class first runs the hook: it has no update, or no late update, of its own.
    mutable bool quietUpdate = false;
    mutable bool quietLateUpdate = false;
    /// Whether the class changes how its node's graphics, and those below, are drawn.
    bool shapesDrawing = false;
    /// Whether the class is one of the scene's own parts (a camera, a canvas or a group, a player of clips, sound or
    /// video, a line, particles, a render texture) rather than a script of the game or of the widgets. A class says
    /// so with `static constexpr bool BuiltInPart = true`, which the classes derived from it inherit.
    bool builtIn = false;

    template <class T>
    static const ComponentType& Of();

    /// Makes classes known to templates under their own names. Each folder has one function that calls this.
    template <class... T>
    static void Register() {
        (Register(Of<T>()), ...);
    }
    static void Register(const ComponentType& type);
    static const ComponentType* Find(std::string_view name);

    void Read(Component& component, const TemplateElement& source, const FieldScope& scope) const;
    void Copy(Component& from, Component& to, const CopyMap& copies) const;

private:
    struct FieldCollector;
};

struct ComponentType::FieldCollector {
    const Component& sample;
    std::vector<Field>& fields;

    template <class... T>
    void operator()(std::string_view names, T&... members) {
        const auto list = SplitList(names, ',');
        auto name = list.begin();
        (Add(*name++, &members, &ReadAs<T>, &CopyAs<T>), ...);
    }

    void Add(std::string name, const void* member, decltype(Field::read) read, decltype(Field::copy) copy);

    template <class T>
    static void ReadAs(void* field, const TemplateElement& source, const FieldScope& scope) {
        ReadField(*static_cast<T*>(field), source, scope);
    }

    template <class T>
    static void CopyAs(const void* from, void* to, const CopyMap& copies) {
        RemapField(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
    }
};

template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type = [] {
        ComponentType made{TypeName(typeid(T)), [] { return std::unique_ptr<Component>(new T); }};
        made.isKind = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        made.shapesDrawing = !std::is_same_v<decltype(&T::ModifyDrawState), decltype(&Component::ModifyDrawState)>;
        made.builtIn = requires {
            requires T::BuiltInPart;
        };
        const auto sample = made.create();
        FieldCollector collector{*sample, made.fields};
        static_cast<T&>(*sample).VisitFields(collector);
        return made;
    }();
    return type;
}

}  // namespace velmor
