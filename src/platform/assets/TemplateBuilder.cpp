/*
 * Turns an expanded element tree into live nodes in two passes. The first walks the tree depth
 * first, creates each node with its attributes and each component with its fields still unread,
 * and notes every component beside its element. The second hands each pair to the component's
 * type, which reads the fields with the component's own node and the template's root at hand. A
 * failure in either pass destroys the root and goes on to the caller.
 */
#include "platform/assets/TemplateBuilder.h"

#include <map>

#include "platform/scene/Scene.h"

namespace velmor {
namespace {

template <class T>
T ValueOf(const TemplateElement& source) {
    T value{};
    ParseField(value, source);
    return value;
}

/// A side or corner by name, or "x,y".
Vec2 PointOf(const TemplateElement& source) {
    static const std::map<std::string, Vec2> named = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    // The text must match a name exactly; anything else is parsed as two numbers. The second
    // coordinate grows upward, so "top" is 1.
    const auto found = named.find(source.text);
    return found != named.end() ? found->second : ValueOf<Vec2>(source);
}

// Reads the pivot, so that must be set already. With margins of 10 left and 30 right and a pivot
// of 0.5, the node is 40 narrower than its parent and sits at 10 - 40 * 0.5 = -10.
void FillParent(Node& node, Edges margins) {
    node.SetAnchors({0, 0}, {1, 1});
    const Vec2 lost{margins.left + margins.right, margins.top + margins.bottom};
    node.SetSizeBeyondAnchors(-lost);
    node.SetAnchoredPosition(Vec2{margins.left, margins.bottom} - lost * node.Pivot());
}

struct NodeAttribute {
    std::string_view name;
    void (*apply)(Node&, const TemplateElement&);
};

// In the order of application.
constexpr NodeAttribute NodeAttributes[] = {
    {"name", [](Node& n, const TemplateElement& v) { n.SetName(v.text); }},
    {"active", [](Node& n, const TemplateElement& v) { n.SetActive(ValueOf<bool>(v)); }},
    {"pivot", [](Node& n, const TemplateElement& v) { n.SetPivot(PointOf(v)); }},
    {"anchor", [](Node& n, const TemplateElement& v) { n.SetAnchors(PointOf(v), PointOf(v)); }},
    {"anchorMin", [](Node& n, const TemplateElement& v) { n.SetAnchors(PointOf(v), n.AnchorMax()); }},
    {"anchorMax", [](Node& n, const TemplateElement& v) { n.SetAnchors(n.AnchorMin(), PointOf(v)); }},
    {"fill", [](Node& n, const TemplateElement& v) { FillParent(n, ValueOf<Edges>(v)); }},
    {"size", [](Node& n, const TemplateElement& v) { n.SetSizeBeyondAnchors(ValueOf<Vec2>(v)); }},
    {"pos", [](Node& n, const TemplateElement& v) { n.SetAnchoredPosition(ValueOf<Vec2>(v)); }},
    {"scale", [](Node& n, const TemplateElement& v) { n.SetScale(ValueOf<Vec2>(v)); }},
    {"rotation", [](Node& n, const TemplateElement& v) { n.SetRotation(ValueOf<float>(v)); }},
};

// Points into the tree given to BuildTemplate, which has to stay unchanged until the fields are
// read.
struct UnreadComponent {
    Ref<Component> component;
    const TemplateElement* source;
};

void ApplyAttributes(Node& node, const TemplateElement& source) {
    // The loop below looks up known names only and would pass over a misspelt one in silence.
    for (const auto& [name, value] : source.attributes) {
        if (std::ranges::count(NodeAttributes, name, &NodeAttribute::name) == 0) {
            source.Fail("a node has no attribute \"" + name + "\"");
        }
    }
    // The table sets the order, not the template: "pivot" comes before "fill", which needs it, and
    // "anchorMin" after "anchor", so anchor="center" anchorMin="left" spans from (0, 0.5) to (0.5,
    // 0.5).
    for (const auto& [name, apply] : NodeAttributes) {
        if (const std::string* value = source.Find(name)) apply(node, source.Leaf(std::string(name), *value));
    }
}

void BuildNode(Node& node, const TemplateElement& source, std::vector<UnreadComponent>& components) {
    ApplyAttributes(node, source);
    for (const TemplateElement& child : source.children) {
        if (child.tag == "Node") {
            BuildNode(*Node::Create("", &node), child, components);
        } else if (const ComponentType* type = ComponentType::Find(child.tag)) {
            components.push_back({node.Add(*type), &child});
        } else {
            child.Fail("there is no component \"" + child.tag + "\"");
        }
    }
}

}  // namespace

Ref<Node> BuildTemplate(const TemplateElement& root) {
    if (root.tag != "Node") root.Fail("a template is a <Node> or an <Include> of one");
    const Ref<Node> node = Node::Create("", &Scene::Current().Shelf());
    try {
        // Fields are read last, since they may refer to any node of the template.
        std::vector<UnreadComponent> components;
        BuildNode(*node, root, components);
        for (const auto& [component, source] : components) {
            component->Type().Read(*component, *source, {*component->GetNode(), *node});
        }
    } catch (...) {
        node->Destroy();
        throw;
    }
    return node;
}

}  // namespace velmor
