/*
 * Turns `<clip>` elements of a template into keyframe data and computes the value of a track at a
 * given time. `ReadField` builds one clip from its members, with `ReadTracks` and `ReadCue` adding
 * to it and stretching its length to their latest time. Names, paths, eases and methods are
 * checked while reading, so a mistake is reported against its template element and not during
 * play. `ValueAt` relies on what the reading ensures: each track has at least one key, and its
 * keys are in order of time.
 */
#include "platform/anim/Clip.h"

#include "platform/scene/MethodTable.h"

namespace velmor {
namespace {

/// "TIME: VALUE [EASE]"
Clip::Key ReadKey(const std::string& text, const ClipProperty& property, const TemplateElement& source) {
    // For "0.5: 1 Step" the halves are the time 0.5 and "1 Step", whose words are the value and
    // the ease. The code below each check counts on `Fail` not returning.
    const auto halves = SplitList(text, ':');
    const auto words = halves.size() == 2 ? SplitList(halves[1], ' ') : std::vector<std::string>{};
    if (words.empty() || words.size() > 2)
        source.Fail("\"" + text + "\" should read \"time: value\" or \"time: value Ease\"");
    const auto ease = words.size() == 2 ? EnumFromName<Ease>(words[1]) : Ease::InOutSine;
    if (!ease) source.Fail("there is no ease \"" + words[1] + "\"");

    // A stepped property overrides whatever ease was written, though a wrong ease name has still
    // been refused above.
    Clip::Key key{0, property.parse(source.Leaf(source.tag, words[0])), property.stepped ? Ease::Step : *ease};
    ParseField(key.time, source.Leaf("time", halves[0]));
    return key;
}

Clip::Track ReadTrack(const std::string& path, const TemplateElement& source, const Node& node) {
    Clip::Track track{path, ClipProperty::Find(source.tag)};
    if (!track.property) source.Fail("a clip cannot move \"" + source.tag + "\"");
    try {
        // The value is thrown away; reading it only proves that the node has the component that
        // the property needs.
        track.property->read(node);
    } catch (const MissingObjectError&) {
        source.Fail("\"" + path + "\" has no component with " + source.tag);
    }
    for (const std::string& key : SplitList(source.text, ';'))
        track.keys.push_back(ReadKey(key, *track.property, source));
    // Equal times count as sorted, so two keys may share a time to make a sudden jump.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Clip::Key::time))
        source.Fail("a track needs keys in order");
    return track;
}

void ReadTracks(Clip& clip, const TemplateElement& source, const FieldScope& scope) {
    const std::string path = source.Find("path") ? source.Get("path") : "";
    const Ref<Node> node = scope.node.Find(path);
    if (!node) source.Fail("there is no node \"" + path + "\"");
    for (const TemplateElement& member : source.Members()) {
        if (member.tag == "path") continue;
        clip.tracks.push_back(ReadTrack(path, member, *node));
        clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
}

void ReadCue(Clip& clip, const TemplateElement& source, const FieldScope& scope) {
    Clip::Cue cue{0, source.Get("method"), source.Find("text") ? Any(source.Get("text")) : Any()};
    ParseField(cue.time, source.Leaf("time", source.Get("time")));
    if (!MethodTable::Find(scope.node, cue.method)) source.Fail("the node has no method \"" + cue.method + "\"");
    clip.length = std::max(clip.length, cue.time);
    // Inserting at the upper bound keeps the cues in order of time, and those of equal time in the
    // order they were written.
    clip.cues.insert(std::ranges::upper_bound(clip.cues, cue.time, {}, &Clip::Cue::time), std::move(cue));
}

}  // namespace

ClipProperty::Value Clip::Track::ValueAt(float time) const {
    // Finds the first key later than `time`. Before the first key or after the last, that key's
    // value holds. In between, with keys at 0 and 2 and a time of 1, progress is 0.5 before
    // easing. The divisor cannot be 0, since `next` is later than `time` and `last` is not.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;

    const float progress = Eased(next->ease, (time - last.time) / (next->time - last.time));
    ClipProperty::Value value;
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = Lerp(last.value[i], next->value[i], progress);
    return value;
}

const Clip* ClipList::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Clip::name);
    return found == items.end() ? nullptr : found->get();
}

// Members are read in the order written, so a length replaces what earlier tracks and events gave,
// and later ones can still raise it. A clip that replaces another takes its place in the list,
// which matters because the first clip is a player's default.
void ReadField(ClipList& field, const TemplateElement& source, const FieldScope& scope) {
    Clip clip{.name = source.Get("name")};
    for (const TemplateElement& member : source.Members()) {
        if (member.tag == "track") {
            ReadTracks(clip, member, scope);
        } else if (member.tag == "event") {
            ReadCue(clip, member, scope);
        } else if (member.tag == "loop") {
            ParseField(clip.loop, member);
        } else if (member.tag == "length") {
            ParseField(clip.length, member);
        } else if (member.tag != "name") {
            member.Fail("a clip has no \"" + member.tag + "\"");
        }
    }
    // `ClipPlayer` divides by the length when it wraps a clip's time, so 0 must not get through.
    if (clip.length <= 0) source.Fail("a clip needs a length above 0");
    // A clip of a name that an included template has used replaces that one.
    const auto same = std::ranges::find(field.items, clip.name, &Clip::name);
    (same == field.items.end() ? field.items.emplace_back() : *same) = std::make_shared<Clip>(std::move(clip));
}

}  // namespace velmor
