/*
 * Holds the two in-round displays, one for each card mode, and puts the right one in front while
 * the other goes on following the round. It also makes the ball views they show and runs the
 * missed-ball banner. The choice of display is made one frame after the start or after a mode
 * change, from the state of the game screen. The displays reach this object through I, which is
 * set in OnCreate.
 */
#include "bingo/screens/hud/BingoKivraToolUICtrl.h"

#include "bingo/screens/BingoGridNode.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "bingo/screens/QVEnvets.h"
#include "bingo/screens/hud/BingoKivraToolDynamicUICtrl.h"
#include "bingo/screens/hud/VideoBingoGuideUICtrl.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/ui/NodeExtention.h"

namespace velmor {
namespace {

constexpr int NumbersPerColumn = 15;
constexpr float MissTipSlideSeconds = 0.5f;
constexpr float MissTipSeconds = 3;

// The caller turns an empty list away first, so the last wording stands for three or more.
const char* MissedText(std::size_t count) {
    return count == 1 ? "Missed One Ball" : count == 2 ? "Missed Two Balls" : "Missed Many Balls";
}

}  // namespace

Ref<BingoKivraToolUICtrl> BingoKivraToolUICtrl::I;

HandlerTable<BingoKivraToolUICtrl> BingoKivraToolUICtrl::Handlers() {
    return {
        {&BingoKivraToolUICtrl::OnReceiveBingoKivraGameEvent, LocalMsgHanderAttribute(QVEnvets::CardShowModelChange)}};
}

void BingoKivraToolUICtrl::OnCreate() {
    I = this;
    View::OnCreate();
    templatesIc.BindChildren(*_templates);
    tipMissBallIc.BindChildren(*_tipMissBall);
    // The order matters: InitDynamics takes index 0 as the display for big cards and index 1 as
    // the one for small cards.
    dynamicUIs = {_bigCardLayout->Get<BingoKivraToolDynamicUICtrl>(),
                  _smallCaradLayout->Get<BingoKivraToolDynamicUICtrl>()};
}

void BingoKivraToolUICtrl::OnStart() {
    MessageManger::I().AddEvent(this);
    // The place where the banner lies at the start is taken as its hidden place, so it must not
    // have been moved before this.
    NodeExtention::RecoderShowHiddenPos(tipMissBallIc.tipConent, this, tipMissBallIc.contentShowPos->WorldPosition(),
                                        tipMissBallIc.tipConent->WorldPosition(), false);
    SchudleManger::I().NextFrame({this, &BingoKivraToolUICtrl::InitDynamics});
    // The displays also test IsDue in their own OnStart, so their auto select button ends up
    // hidden whichever starts first.
    if (VideoBingoGuideUICtrl::IsDue()) StartGuide();
}

void BingoKivraToolUICtrl::OnDestroy() {
    MessageManger::I().RemoveEvent(this);
}

void BingoKivraToolUICtrl::OnReceiveBingoKivraGameEvent() {
    // The game screen gets the same message, and may not have switched yet.
    SchudleManger::I().NextFrame({this, &BingoKivraToolUICtrl::InitDynamics});
}

void BingoKivraToolUICtrl::InitDynamics() {
    const bool isSmall = BingoKivraContentCtrl::Me()->IsSmallPanel;
    SetDynamics(*dynamicUIs[1], isSmall);
    SetDynamics(*dynamicUIs[0], !isSmall);
}

void BingoKivraToolUICtrl::SetDynamics(BingoKivraToolDynamicUICtrl& hud, bool isShow) {
    hud.IsShow = isShow;
    // The spare display waits behind the background, and stays active to follow the round.
    hud.GetNode()->SetParent(isShow ? GetNode() : BingoKivraContentCtrl::Me()->GetNode());
    hud.GetNode()->SetAsFirstSibling();
}

void BingoKivraToolUICtrl::StartGuide() {
    for (const auto& hud : dynamicUIs) hud->StartGuide();
    isTouristGuide = true;
}

// Until InitDynamics has run, IsShow still holds each display's initial value, and if both are set
// the big-card display wins. With none on show the result is a default Vec2.
Vec2 BingoKivraToolUICtrl::PowerIconPos() const {
    for (const auto& hud : dynamicUIs) {
        if (hud && hud->IsShow) return hud->PowerIconPos();
    }
    return {};
}

Ref<Node> BingoKivraToolUICtrl::CreateBallByNumber(int number, const Ref<Node>& parent) {
    // One template serves each run of 15 numbers: 15 gives 14 / 15 = 0, 16 gives 1 and 75 gives 4.
    const Ref<Node> original = templatesIc.ballTemplates->Child((number - 1) / NumbersPerColumn);
    const Ref<Node> ball = original->Clone(parent ? parent : _tempContaner);
    ball->SetActive(true);
    ball->Find("Number")->Get<Text>()->SetText(std::to_string(number));
    return ball;
}

// With nothing missed, or in the tutorial, the callback runs at once, before this returns.
// Otherwise it waits for the banner's time on screen.
void BingoKivraToolUICtrl::ShowMissBall(const std::vector<BingoGridNodePtr>& nodes, Action callback) {
    if (nodes.empty() || isTouristGuide) return callback();
    // Both displays go dark for the banner, and nothing in this method brings them back.
    for (const auto& hud : dynamicUIs) hud->GetNode()->SetActive(false);
    tipMissBallIc.contentText->SetText(MissedText(nodes.size()));
    NodeExtention::SwapHiddenAndShowByPos(tipMissBallIc.tipConent, this, true, MissTipSlideSeconds, true);
    for (const BingoGridNodePtr& cell : nodes) {
        // Each mark becomes a child of its cell and is centred on it by the zero local position.
        // The marks are not removed when the banner leaves.
        const Ref<Node> mark = tipMissBallIc.missIcon->Clone(Require(cell).NodeObj);
        mark->SetActive(true);
        mark->SetLocalPosition({});
    }
    const auto finish = [this, callback] {
        NodeExtention::SwapHiddenAndShowByPos(tipMissBallIc.tipConent, this, false, MissTipSlideSeconds, true);
        // Runs as the banner starts to slide out, without waiting for the slide to end.
        callback();
    };
    SchudleManger::I().Schudle({this, finish}, MissTipSeconds);
}

}  // namespace velmor
