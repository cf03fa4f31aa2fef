#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/DrawOrder.h"

namespace velmor {

class Component;

/// The walk of the current scene's tree in draw order, kept between frames while the tree keeps its shape
/// (`Scene::ShapeVersion`). A full walk writes down, in tree order, each node whose running components change how
/// things are drawn, with the entry that it inherits from, and each running graphic with the entry of its node. Later
/// calls only work the states out again along those entries, so alphas, clips and sorting orders are always the
/// present ones, and sort: what comes out is what a full walk would give.
class DrawPlan {
public:
    /// The current scene's. A new scene has a new one.
    static DrawPlan& Current();

    /// As `CollectInDrawOrder` gives them for the scene's top.
    void CollectInDrawOrder(std::vector<OrderedGraphic>& graphics);
    /// As `VisitGraphics` hands them out for the scene's top.
    void CollectInTreeOrder(std::vector<OrderedGraphic>& graphics);
    /// The running graphics below `root` as they are now, in tree order, from a plan made for this call alone.
    static void WalkOnce(const Node& root, std::vector<OrderedGraphic>& graphics);

    /// How many times the tree has been walked in full.
    int Walks() const { return _walks; }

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

    void Record(const Node& root);
    void Walk(const Node& node, std::uint32_t entry);
    void Replay(std::vector<OrderedGraphic>& graphics);

    std::optional<std::uint64_t> _shape;
    /// The first stands for the top, which inherits nothing.
    std::vector<Entry> _entries;
    std::vector<const Component*> _shaping;
    std::vector<Drawn> _drawn;
    std::vector<DrawState> _states;
    int _walks = 0;
};

}  // namespace velmor
