/*
 * Flattens the node tree into three lists that refer to each other by index, then works out draw
 * states from them without touching the tree. `Record` fills the lists through `Walk`, which
 * descends into changed subtrees and lets `Copy` carry the others over from the previous lists.
 * `Replay` runs on every collection, after any `Record`, because the components it asks may answer
 * differently while the lists stay the same.
 */
#include "platform/render/DrawPlan.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"

namespace velmor {

DrawPlan& DrawPlan::Current() {
    return Scene::Current().Service<DrawPlan>();
}

void DrawPlan::CollectInDrawOrder(std::vector<OrderedGraphic>& graphics) {
    CollectInTreeOrder(graphics);
    SortIntoDrawOrder(graphics);
}

void DrawPlan::CollectInTreeOrder(std::vector<OrderedGraphic>& graphics) {
    const Scene& scene = Scene::Current();
    if (_shape != scene.ShapeVersion()) {
        Record(scene.Top());
        // Set after `Record`, which takes an empty `_shape` to mean that there is no earlier walk
        // to copy from.
        _shape = scene.ShapeVersion();
        ++_walks;
    }
    Replay(graphics);
}

void DrawPlan::WalkOnce(const Node& root, std::vector<OrderedGraphic>& graphics) {
    DrawPlan plan(false);
    plan.Record(root);
    plan.Replay(graphics);
}

void DrawPlan::Record(const Node& root) {
    const bool reuses = _keeps && _shape.has_value();
    std::swap(_entries, _lastEntries);
    std::swap(_shaping, _lastShaping);
    std::swap(_drawn, _lastDrawn);
    _entries.assign(1, {0, 0});
    _shaping.clear();
    _drawn.clear();
    _nodesWalked = 0;
    // Each walk starts from the same ends, {1, 0, 0}, so this is also where the root's part began
    // in the last lists.
    const Span top = Ends();
    Walk(root, 0, reuses ? &top : nullptr);
    if (_keeps) _epoch = Scene::CloseShapeEpoch();
}

DrawPlan::Span DrawPlan::Ends() const {
    return {static_cast<std::uint32_t>(_entries.size()), static_cast<std::uint32_t>(_shaping.size()),
            static_cast<std::uint32_t>(_drawn.size())};
}

// Appends a part of the last lists, shifting its indices to where it now lands. With `was[0]` 5,
// nine entries present and `entry` 2, old entry 7 becomes 11, while old entry 3, from above the
// part, becomes 2. The nodes copied are not visited, so `_nodesWalked` leaves them out.
void DrawPlan::Copy(const Span& was, const Span& length, std::uint32_t entry) {
    // Entries below the part's own stand for the one that its top inherits.
    const std::uint32_t firstEntry = static_cast<std::uint32_t>(_entries.size());
    const std::uint32_t firstShaping = static_cast<std::uint32_t>(_shaping.size());
    const auto moved = [&](std::uint32_t old) { return old < was[0] ? entry : old - was[0] + firstEntry; };
    for (std::uint32_t i = was[0]; i < was[0] + length[0]; ++i) {
        const Entry& old = _lastEntries[i];
        _entries.push_back({moved(old.inherits), old.componentsEnd - was[1] + firstShaping});
    }
    _shaping.insert(_shaping.end(), _lastShaping.begin() + was[1], _lastShaping.begin() + was[1] + length[1]);
    for (std::uint32_t i = was[2]; i < was[2] + length[2]; ++i)
        _drawn.push_back({_lastDrawn[i].graphic, moved(_lastDrawn[i].entry)});
}

void DrawPlan::Replay(std::vector<OrderedGraphic>& graphics) {
    // Few components change states, but they lie scattered: asking a few ahead lets the waits overlap.
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0; i < std::min(Ahead, _shaping.size()); ++i) __builtin_prefetch(_shaping[i]);
    _states.resize(_entries.size());
    _states[0] = {};
    std::uint32_t component = 0;
    for (std::size_t i = 1; i < _entries.size(); ++i) {
        // An entry is written after the one it inherits from, so that state is already finished.
        // `component` runs on across entries: with ends 0, 2 and 3, entry 1 applies components 0
        // and 1, and entry 2 applies component 2.
        DrawState& state = _states[i] = _states[_entries[i].inherits];
        for (; component < _entries[i].componentsEnd; ++component) {
            if (component + Ahead < _shaping.size()) __builtin_prefetch(_shaping[component + Ahead]);
            _shaping[component]->ModifyDrawState(state);
        }
    }
    graphics.clear();
    graphics.reserve(_drawn.size());
    for (const Drawn& drawn : _drawn) graphics.push_back({drawn.graphic, _states[drawn.entry]});
}

void DrawPlan::Walk(const Node& node, std::uint32_t entry, const Span* was) {
    ++_nodesWalked;
    const Span start = Ends();
    // The tree lies scattered in memory: asking for what comes next before it is needed lets the waits overlap.
    // Taking a member's address reads nothing, and the flags lie beside the lists.
    // Of the components, only those that draw or change how things are drawn are looked at.
    const auto& components = node.Components();
    const std::uint32_t parts = node.DrawParts();
    // The mask has 32 bits, so components from the 33rd on are always looked at; testing the index
    // first also keeps the shift within the mask's width.
    const auto takesPart = [&](std::size_t i) { return i >= 32 || (parts >> i & 1); };
    for (const auto& child : node.OwnedChildren()) __builtin_prefetch(&child->Components());
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (takesPart(i)) __builtin_prefetch(components[i].get());
    }
    // Graphics that change no state need no entry of their own.
    const std::size_t shapingBefore = _shaping.size();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (takesPart(i) && components[i]->Type().shapesDrawing && components[i]->IsRunning())
            _shaping.push_back(components[i].get());
    }
    // One entry covers all of the node's shaping components. It is made before the graphics are
    // gathered, so a graphic gets the node's full state even when it comes before a shaping
    // component in the list.
    if (_shaping.size() != shapingBefore) {
        _entries.push_back({entry, static_cast<std::uint32_t>(_shaping.size())});
        entry = static_cast<std::uint32_t>(_entries.size() - 1);
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!takesPart(i)) continue;
        if (Graphic* graphic = components[i]->AsGraphic(); graphic && components[i]->IsRunning())
            _drawn.push_back({graphic, entry});
    }
    for (const auto& child : node.OwnedChildren()) {
        if (!child->IsActive()) continue;
        Node::PlaceInPlan& place = child->_placeInPlan;
        const Span childStart = Ends();
        if (was && place.plan == this) {
            // `place` still holds the last walk's offsets here; they are overwritten only after
            // the child's part has been made.
            const Span childWas{(*was)[0] + place.offset[0], (*was)[1] + place.offset[1], (*was)[2] + place.offset[2]};
            if (child->ShapeChangedSince(_epoch)) {
                Walk(*child, entry, &childWas);
            } else {
                Copy(childWas, place.length, entry);
            }
        } else {
            Walk(*child, entry, nullptr);
        }
        // A plan for one call must leave no trace in the nodes, or it would overwrite what the
        // kept plan noted there.
        if (!_keeps) continue;
        const Span childEnd = Ends();
        for (std::size_t list = 0; list < 3; ++list) {
            // Relative to the parent's start, not to the lists' own. When a subtree is copied to
            // another position, the offsets noted inside it still hold, though none of its nodes
            // were visited.
            place.offset[list] = childStart[list] - start[list];
            place.length[list] = childEnd[list] - childStart[list];
        }
        place.plan = this;
    }
}

}  // namespace velmor
