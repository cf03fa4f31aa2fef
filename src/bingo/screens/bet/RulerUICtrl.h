#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "ui/tutorial/ITouristGuide.h"

namespace velmor {

class BingoRulerCtrl_Base : public View {
protected:
    virtual void OnCloseClick() {}

    Child<ClipPlayer> _content{this, "Content"};
    Child<Node> _classRuler{this, "Content/ClassRuler"};
    Child<Node> _specilRuler{this, "Content/SpecilRuler"};
    Child<Button> _close{this, "Content/Close", &BingoRulerCtrl_Base::OnCloseClick};
};

/// Explains the room that is about to be played: a page of patterns for classic bingo, a demonstration for the others.
class RulerUICtrl : public BingoRulerCtrl_Base, public ITouristGuide {
public:
    /// The rules close as the step's window begins to close, so that the bet window beneath takes the next tap.
    void StartGuide(int, Ref<TouristGuideUICtrl> ui) override;
    void EndGuide(int, Ref<TouristGuideUICtrl>) override { OnCloseClick(); }

private:
    void OnCreate() override;
    void OnStart() override;
    /// The window takes the page's place and size: the pages differ in height, and neither is to stand in a frame
    /// cut for the other.
    void FitWindowTo(Node& page);
    void OpenGuide();
    void OnCloseClick() override;

    bool _closing = false;
};

}  // namespace velmor
