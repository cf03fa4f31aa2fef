#pragma once

#include <map>

#include "platform/scene/MethodTable.h"
#include "platform/widgets/Image.h"

namespace velmor {

/// Flips its node's image through a list of sprites. Playing does not show the frame that it starts from,
/// and the tick that runs past an end shows nothing new.
class SpriteAnimaiton : public Component {
public:
    enum class PlayType { Onece, Loop, LoopPingPong };
    enum class PlayState { Init, Playing, Stop, PlayFinish };

    static constexpr int PresentFrame = -1;

    TEMPLATE_FIELDS(Component, sprites, speech, playType, isNeedSetNativeSize, isAtuoPlay, noPlayIsHidden)

    void Play(int index = PresentFrame);
    /// With `isRest` it shows that frame, if there is one.
    void Stop(bool isRest = true, int resetIndex = 0);
    /// Once from the first frame to the last, or the other way.
    void OlderPlay(Action callback = {}) { PlayOnce(0, 1, std::move(callback)); }
    void ReversePlay(Action callback = {}) { PlayOnce(SizeOf(sprites) - 1, -1, std::move(callback)); }
    PlayState State() const { return playSate; }

    std::vector<SpritePtr> sprites;
    /// Seconds a frame.
    float speech = 0.1f;
    PlayType playType = PlayType::Onece;
    bool isNeedSetNativeSize = false;
    bool isAtuoPlay = false;
    bool noPlayIsHidden = true;
    /// By frame number, from 1.
    std::map<int, std::vector<MethodCall>> frameEvents;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// Looked up on use, since a call may come before the node is first activated.
    Ref<Image> image() const { return OwnNode().Get<Image>(); }
    bool HasFrame(int index) const { return index >= 0 && index < SizeOf(sprites); }
    void PlayOnce(int from, int direction, Action callback);
    void ChangeFrame();
    void PassTheEnd();
    void ShowFrame();
    void HideIfIdle();

    int nowIndex = 0;
    int step = 1;
    PlayState playSate = PlayState::Init;
    float timeFlage = 0;
    Action finishCallback;
};
DESCRIBE_ENUM(SpriteAnimaiton::PlayType, "SpriteAnimaiton+PlayType", Onece, Loop, LoopPingPong)

/// Hands the frame events of a template to the `SpriteAnimaiton` beside it.
class SpriteAnimtionEvents : public Component {
public:
    struct FrameEvent {
        /// From 1. Of two entries for one frame, the first counts.
        int frame = 0;
        std::vector<MethodCall> frameEvent;

        BOOST_DESCRIBE_CLASS(FrameEvent, (), (frame, frameEvent), (), ())
    };

    TEMPLATE_FIELDS(Component, frameEvents)

    std::vector<FrameEvent> frameEvents;

protected:
    void OnStart() override;
};

}  // namespace velmor
