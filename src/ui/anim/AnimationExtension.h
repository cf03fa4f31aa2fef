#pragma once

#include <string_view>

#include "platform/anim/ClipPlayer.h"

namespace velmor {

class Image;

/// The way screens play their clips. An empty name means the default clip; a missing player or clip is no error.
class AnimationExtension {
public:
    /// Forwards from the start. The sign of `speed` is ignored.
    static void OrderPlay(const Ref<ClipPlayer>& animation, std::string_view clipName = "", float speed = 1);
    /// Backwards from the end. The sign of `speed` is ignored.
    static void ReserverPlay(const Ref<ClipPlayer>& animation, std::string_view clipName = "", float speed = 1);

    /// Stops the clip, or all of them for an empty name. With `isRest` its first frame is shown.
    static void MyStop(const Ref<ClipPlayer>& animation, std::string_view clipName = "", bool isRest = false);
    /// A template, so that a literal name is not taken for the flag.
    static void MyStop(const Ref<ClipPlayer>& animation, std::same_as<bool> auto isRest) {
        MyStop(animation, "", isRest);
    }

    /// Blinks the image; each fade takes `time` seconds.
    static void DoAFlash(const Ref<Image>& image, int times, float time = 0.1f);
};

}  // namespace velmor
