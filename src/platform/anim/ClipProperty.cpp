/*
 * Maps the property names that clip tracks use to functions that parse a template value, read the
 * present value from a node and write a value back. All values travel as the same row of floats,
 * so the players can blend a colour, a position or a switch with the same loop. `Find` hands out a
 * pointer into the constant table, and the players call its functions without knowing which
 * property they move.
 */
#include "platform/anim/Clip.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

namespace velmor {
namespace {

using Value = ClipProperty::Value;

// Booleans come through here too: true turns into 1 and false into 0, and the writer of "active"
// tests against 0.
Value ToValue(float number) {
    return {number};
}

Value ToValue(Vec2 v) {
    return {v.x, v.y};
}

Value ToValue(Color c) {
    return {c.r, c.g, c.b, c.a};
}

template <class T>
Value Parse(const TemplateElement& source) {
    T value{};
    ParseField(value, source);
    return ToValue(value);
}

template <auto Read>
Value Get(const Node& node) {
    return ToValue((node.*Read)());
}

template <void (Node::*Write)(Vec2)>
void SetPair(Node& node, const Value& value) {
    (node.*Write)({value[0], value[1]});
}

Value GetAlpha(const Node& node) {
    if (const auto group = node.Get<CanvasGroup>()) return {group->alpha};
    return {node.Get<Graphic>()->GetColor().a};
}

// Must choose between group and graphic just as `GetAlpha` does. Otherwise a noted rest value
// would be put back on the wrong one.
void SetAlpha(Node& node, const Value& value) {
    if (const auto group = node.Get<CanvasGroup>()) {
        group->alpha = value[0];
    } else {
        node.Get<Graphic>()->SetAlpha(value[0]);
    }
}

// Shows one child and hides the others: 2 activates the third child. A value that equals no index,
// such as 1.5 or the child count, hides them all. Null children are passed over without using up
// an index.
void SetFrame(Node& node, const Value& value) {
    for (int i = 0; const Ref<Node>& child : node.Children()) {
        if (child) child->SetActive(static_cast<float>(i++) == value[0]);
    }
}

// Gives the index of the first active child. With none active it gives the child count, which
// `SetFrame` turns back into "none".
Value GetFrame(const Node& node) {
    const auto& children = node.OwnedChildren();
    return {static_cast<float>(std::ranges::find(children, true, &Node::IsActive) - children.begin())};
}

// "pos" and "move" share their write function, by which `KeyframePlayer` sees that they drive the
// same thing; "move" only adds to the rest position. Rotation is read within -180 to 180, so 350
// comes out as -10 and a blend towards 10 passes through 0.
const ClipProperty Properties[] = {
    {"pos", Parse<Vec2>, Get<&Node::AnchoredPosition>, SetPair<&Node::SetAnchoredPosition>},
    {"move", Parse<Vec2>, Get<&Node::AnchoredPosition>, SetPair<&Node::SetAnchoredPosition>, true},
    {"scale", Parse<Vec2>, Get<&Node::Scale>, SetPair<&Node::SetScale>},
    {"size", Parse<Vec2>, Get<&Node::Size>, SetPair<&Node::SetSize>},
    {"tilt", Parse<Vec2>, Get<&Node::Tilt>, SetPair<&Node::SetTilt>},
    {"rotation", Parse<float>, [](const Node& n) { return Value{std::remainder(n.Rotation(), 360.0f)}; },
     [](Node& n, const Value& v) { n.SetRotation(v[0]); }},
    {"alpha", Parse<float>, GetAlpha, SetAlpha},
    {"color", Parse<Color>, [](const Node& n) { return ToValue(n.Get<Graphic>()->GetColor()); },
     [](Node& n, const Value& v) {
         n.Get<Graphic>()->SetColor({v[0], v[1], v[2], v[3]});
     }},
    {"fill", Parse<float>, [](const Node& n) { return Value{n.Get<Image>()->FillAmount()}; },
     [](Node& n, const Value& v) { n.Get<Image>()->SetFillAmount(v[0]); }},
    {"active", Parse<bool>, Get<&Node::IsActive>, [](Node& n, const Value& v) { n.SetActive(v[0] != 0); }, false, true},
    {"frame", Parse<float>, GetFrame, SetFrame, false, true},
};

}  // namespace

const ClipProperty* ClipProperty::Find(std::string_view name) {
    const auto found = std::ranges::find(Properties, name, &ClipProperty::name);
    return found == std::end(Properties) ? nullptr : found;
}

}  // namespace velmor
