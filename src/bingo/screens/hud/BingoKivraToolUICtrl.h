#pragma once

#include <array>

#include "bingo/engine/BingoPCF.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Text.h"
#include "shared/objects/HandlerTable.h"

namespace velmor {

class BingoKivraToolDynamicUICtrl;

/// The children of the HUD host.
class BingoKivraToolUICtrl_Base : public View {
public:
    struct Templates_IC : ViewBinding {
        Child<Node> self{this, "."};
        /// One child for each of the columns B, I, N, G and O.
        Child<Node> ballTemplates{this, "BallTemplates"};
    };

    struct TipMissBall_IC : ViewBinding {
        Child<Node> self{this, "."};
        Child<Node> tipConent{this, "TipConent"};
        Child<Text> contentText{this, "TipConent/ContentText"};
        Child<Node> contentShowPos{this, "ContentShowPos"};
        Child<Node> missIcon{this, "MissIcon"};
    };

protected:
    Child<Node> _smallCaradLayout{this, "SmallCaradLayout"};
    Child<Node> _bigCardLayout{this, "BigCardLayout"};
    Child<Node> _tempContaner{this, "TempContaner"};
    Child<Node> _templates{this, "Templates"};
    Child<Node> _tipMissBall{this, "TipMissBall"};
};

/// Holds the two head-up displays and what they share, and keeps the one that fits the card mode on show.
class BingoKivraToolUICtrl : public BingoKivraToolUICtrl_Base {
public:
    static Ref<BingoKivraToolUICtrl> I;
    static HandlerTable<BingoKivraToolUICtrl> Handlers();

    Ref<Node> CreateBallByNumber(int number, const Ref<Node>& parent = {});
    /// Marks the cells whose numbers were called but never daubed. The displays go for good: the round is over.
    void ShowMissBall(const std::vector<BingoGridNodePtr>& nodes, Action callback);
    void StartGuide();
    /// Of the display on show, in world space.
    Vec2 PowerIconPos() const;

    /// Extra balls are sold once a round, whichever display offered them.
    bool isAddBall = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnReceiveBingoKivraGameEvent();
    void InitDynamics();
    void SetDynamics(BingoKivraToolDynamicUICtrl& hud, bool isShow);

    Templates_IC templatesIc;
    TipMissBall_IC tipMissBallIc;
    /// For big cards, then for small ones.
    std::array<Ref<BingoKivraToolDynamicUICtrl>, 2> dynamicUIs;
    bool isTouristGuide = false;
};

}  // namespace velmor
