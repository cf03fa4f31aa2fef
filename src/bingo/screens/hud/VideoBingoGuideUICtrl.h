#pragma once

#include "bingo/engine/BingoPCF.h"
#include "platform/widgets/Button.h"
#include "ui/tutorial/CoomTouristGuidUICtrl.h"

namespace velmor {

/// The tutorial window that teaches daubing. It points at four cells in turn and reports each press to the game screen,
/// as the sub-steps 3 to 6. Between two cells it is hidden, not closed.
class VideoBingoGuideUICtrl : public CoomTouristGuidUICtrl {
public:
    TEMPLATE_FIELDS(CoomTouristGuidUICtrl, button, Arrow)

    static Ref<VideoBingoGuideUICtrl> I;
    /// The player has yet to finish this lesson.
    static bool IsDue();

    /// For the first cell, which comes with the explanation.
    void ShowArrowAndButton(const BingoGridNodePtr& cell);
    void ContiuneTouristGuide(const BingoGridNodePtr& cell);
    void OnClickTouristGuideButton();

    /// It moves with the arrow, and covers the cell.
    Ref<Button> button;
    Ref<Node> Arrow;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static constexpr int Step = 3;
    static constexpr int LastSubStep = 6;

    void PointAt(const BingoGridNodePtr& cell);

    int _nowTouristGuideIdex = Step;
    bool _awaitsPress = false;  // the button stays live while the explanation leaves
};

}  // namespace velmor
