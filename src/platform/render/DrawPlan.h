#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/DrawOrder.h"

namespace velmor {

class Component;

/// The walk of the current scene's tree in draw order, kept between frames while the tree keeps its shape
/// (`Scene::ShapeVersion`). A walk writes down, in tree order, each node whose running components change how
/// things are drawn, with the entry that it inherits from, and each running graphic with the entry of its node. Later
/// calls only work the states out again along those entries, so alphas, clips and sorting orders are always the
/// present ones, and sort: what comes out is what a full walk would give.
///
/// When the shape changes, the tree is walked again only down the nodes whose subtrees changed
/// (`Node::ShapeChangedSince`): each subtree that kept its shape and its place is copied from the last walk.
class DrawPlan {
public:
    DrawPlan() = default;
    /// The nodes note where this plan found them, which a copy's lists would not match.
    DrawPlan(const DrawPlan&) = delete;
    DrawPlan& operator=(const DrawPlan&) = delete;

    /// The current scene's. A new scene has a new one.
    static DrawPlan& Current();

    /// As `CollectInDrawOrder` gives them for the scene's top.
    void CollectInDrawOrder(std::vector<OrderedGraphic>& graphics);
    /// As `VisitGraphics` hands them out for the scene's top.
    void CollectInTreeOrder(std::vector<OrderedGraphic>& graphics);
    /// The running graphics below `root` as they are now, in tree order, from a plan made for this call alone.
    static void WalkOnce(const Node& root, std::vector<OrderedGraphic>& graphics);

    /// How many times the tree has been walked, in full or in part.
    int Walks() const { return _walks; }
    /// How many nodes the last of those walks passed through.
    int NodesLastWalked() const { return _nodesWalked; }

private:
    /// The state that a node's components make of the one it inherits. Its components follow those of the entry
    /// before it and end at `componentsEnd`.
    struct Entry {
        std::uint32_t inherits;
        std::uint32_t componentsEnd;
    };
    struct Drawn {
        Graphic* graphic;
        std::uint32_t entry;
    };
    /// Positions in, or lengths of, `_entries`, `_shaping` and `_drawn`, in that order.
    using Span = std::array<std::uint32_t, 3>;

    /// Only a kept plan notes where it found each node, and reuses what it found.
    explicit DrawPlan(bool keeps) : _keeps(keeps) {}
    void Record(const Node& root);
    /// `was`: where the node's part began in the last walk, when that is known.
    void Walk(const Node& node, std::uint32_t entry, const Span* was);
    /// The part of the last walk at `was`, `length` long, for a subtree whose entries inherit from `entry`.
    void Copy(const Span& was, const Span& length, std::uint32_t entry);
    Span Ends() const;
    void Replay(std::vector<OrderedGraphic>& graphics);

    bool _keeps = true;
    std::optional<std::uint64_t> _shape;
    /// The shape epoch that ended with the last walk.
    std::uint64_t _epoch = 0;
    /// The first stands for the top, which inherits nothing.
    std::vector<Entry> _entries;
    std::vector<const Component*> _shaping;
    std::vector<Drawn> _drawn;
    /// The lists of the walk before, while the next is made.
    std::vector<Entry> _lastEntries;
    std::vector<const Component*> _lastShaping;
    std::vector<Drawn> _lastDrawn;
    std::vector<DrawState> _states;
    int _walks = 0;
    int _nodesWalked = 0;
};

}  // namespace velmor
