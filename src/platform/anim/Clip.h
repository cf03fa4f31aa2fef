#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/scene/Node.h"

namespace velmor {

/// Something of a node that a clip can move. Every value is up to four numbers.
struct ClipProperty {
    using Value = std::array<float, 4>;

    std::string_view name;
    Value (*parse)(const TemplateElement& source);
    Value (*read)(const Node& node);
    void (*write)(Node& node, const Value& value);
    /// Whether keys count from the value that the node had before any clip moved it.
    bool relative = false;
    /// Whether values jump at their keys.
    bool stepped = false;

    static const ClipProperty* Find(std::string_view name);
};

/// Keyframes for a node and the nodes below it. content/README.md describes how it is written.
struct Clip {
    struct Key {
        float time;
        ClipProperty::Value value;
        /// Of the way to this key.
        Ease ease;
    };

    struct Track {
        std::string path;
        const ClipProperty* property;
        std::vector<Key> keys;

        ClipProperty::Value ValueAt(float time) const;
    };

    /// Calls a method by name on the player's node.
    struct Cue {
        float time;
        std::string method;
        Any argument;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

/// The clips of one player. Each `<clip>` element adds one.
struct ClipList {
    const Clip* Find(std::string_view name) const;

    std::vector<std::shared_ptr<const Clip>> items;
};

void ReadField(ClipList& field, const TemplateElement& source, const FieldScope& scope);

}  // namespace velmor
