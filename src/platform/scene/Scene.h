#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/Node.h"
#include "shared/core/Event.h"

namespace velmor {

/// The screen that all content is laid out for. One world unit is one of its pixels.
inline constexpr Vec2 ReferenceSize{1334, 750};

/// The clocks of the frame loop. They stand still within a frame.
struct FrameTime {
    int frame = 0;
    /// Game seconds since the last frame: capped, and multiplied by `scale`.
    float delta = 0;
    float unscaledDelta = 0;
    float gameTime = 0;
    /// The sum of the frames' real lengths.
    float realTime = 0;
    float scale = 1;
};

/// The tree of nodes and the frame that drives it. There is one at a time.
class Scene {
public:
    /// After a hitch the game slows down rather than skipping what should have happened in between.
    static constexpr float LongestDelta = 0.1f;

    Scene();
    /// Destroys every node, running the hooks.
    ~Scene();

    /// Throws when there is none.
    static Scene& Current();
    static bool Exists();

    /// One frame: input, start hooks, updates, routines, tweens and clips, late updates, layout, freeing.
    void Step(float seconds);

    /// The phases of a frame that services take part in.
    Event<> readingInput;
    Event<> animating;
    Event<> layingOut;

    FrameTime time;
    /// In pixels; the host keeps it up to date.
    Vec2 screenSize = ReferenceSize;

    /// Tells every created component on an active node.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// A quit because the game cannot go on, such as content that does not load; the host tells the player why.
    void RequestQuitFor(std::string reason) {
        if (!_quitReason) _quitReason = std::move(reason);
        RequestQuit();
    }
    /// Empty for a normal quit.
    const std::optional<std::string>& QuitReason() const { return _quitReason; }
    /// The player closes the window: a quit, unless `askBeforeClosing` answers that it has asked the player instead.
    void RequestClose();
    Callback<bool()> askBeforeClosing;

    /// The first active node of that name, at any depth.
    Ref<Node> FindNode(std::string_view name) const;
    /// The first component of that type on an active node.
    template <class T>
    Ref<T> FindComponent() const {
        return _top->GetBelow<T>();
    }

    /// Lets a root outlive `Clear`.
    void KeepAcrossScenes(const Ref<Node>& root) { _kept.push_back(root); }
    /// A change of scene: destroys the roots that are not kept.
    void Clear();

    /// The one `T` of this scene, made on first use and freed after the nodes.
    template <class T>
    T& Service() {
        std::shared_ptr<void>& service = _services[typeid(T)];
        if (!service) service = std::make_shared<T>();
        return *static_cast<T*>(service.get());
    }

    /// The unseen parent of the roots.
    Node& Top() const { return *_top; }
    /// Moves whenever the drawing walk would pass through the tree differently: a node activated or deactivated,
    /// a child added, removed or moved, a component added or taken off, or one starting or stopping running.
    /// Placements and the components' values leave it alone.
    std::uint64_t ShapeVersion() const { return _shapeVersion; }
    /// Ends the epoch in which shape changes are now noted, and gives it: a later change counts as one after it
    /// (`Node::ShapeChangedSince`). Epochs are shared by all scenes, so a walk may end one without another
    /// walk missing what changed in it.
    static std::uint64_t CloseShapeEpoch() { return shapeEpoch++; }
    /// The parent of nodes that are only there to be copied. Nothing below it is ever active.
    Node& Shelf() const { return *_shelf; }

private:
    friend class Component;
    friend class Node;

    /// Below `where`, which stands in the current scene, if any.
    static void ShapeChanged(Node& where);
    void Enlist(Component& component);
    void Bury(std::unique_ptr<Object> dead) { _graveyard.push_back(std::move(dead)); }
    Ref<RunningRoutine> StartRoutine(Routine routine, Component& owner);
    void StopRoutinesOf(const Component& owner);

    void AdvanceTime(float seconds);
    void RunStartHooks();
    /// Over the components whose class may have the hook; those that turn out to have none leave the list.
    void RunHooks(std::vector<Component*>& called, void (Component::*hook)(), bool ComponentType::*quiet);
    void LeaveHook(const ComponentType& type, bool ComponentType::*quiet);
    void RunRoutines();
    void FreeTheDead();

    std::unordered_map<std::type_index, std::shared_ptr<void>> _services;
    std::unique_ptr<Node> _top;
    std::unique_ptr<Node> _shelf;
    std::vector<Ref<Node>> _kept;
    std::vector<Component*> _created;  // oldest first; the dead leave when they are freed
    std::vector<Component*> _unstarted;
    /// Of `_created`, in the same order.
    std::vector<Component*> _updating;
    std::vector<Component*> _lateUpdating;
    bool _learntQuietClass = false;
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    std::vector<std::unique_ptr<Object>> _graveyard;
    double _gameTime = 0;
    double _realTime = 0;
    bool _hasFocus = true;
    bool _quitRequested = false;
    std::optional<std::string> _quitReason;
    std::uint64_t _shapeVersion = 0;
    /// The epoch in which shape changes are now noted. The first one follows every node's.
    static inline std::uint64_t shapeEpoch = 1;
};

inline const FrameTime& Time() {
    return Scene::Current().time;
}

}  // namespace velmor
