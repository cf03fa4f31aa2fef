#pragma once

#include "framework/SchudleManger.h"
#include "platform/anim/Skeleton.h"

namespace velmor {

/// Plays a list of skeleton animations in turn, each a set number of times, for ever. It pauses while inactive.
class LevelMapSkeletalAniCtrl : public Component {
public:
    struct AniItems {
        std::string Name;
        int PlayTimes = 1;

        BOOST_DESCRIBE_CLASS(AniItems, (), (Name, PlayTimes), (), ())
    };

    static constexpr int NextItem = -1;

    TEMPLATE_FIELDS(Component, Animation, AniQuence, AutoPlay, AutoDealy)

    void PlayQuence() { SwapToNextAniItem(0); }
    void SwapToNextAniItem(int index);
    /// An animation that the skeleton lacks is logged, and ends the sequence.
    void PlayAniItem(const AniItems& item);

    Ref<Skeleton> Animation;
    std::vector<AniItems> AniQuence;
    bool AutoPlay = true;
    float AutoDealy = 0;

protected:
    void OnStart() override;
    void OnUpdate() override { schudler.Update(Time().delta); }

private:
    void OnPlayed(const AniItems& item);

    int nowIndex = 0;
    int nowPlayTimes = 0;
    Schudler schudler{&SchudleManger::DefaultExceptionHandler};
};

}  // namespace velmor
