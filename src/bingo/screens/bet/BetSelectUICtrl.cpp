/*
 * Turns the player's saved choices into a card count and a bet per card, lets both be changed, and
 * takes the gems when the round starts. OnStart settles the level, the lists and the defaults
 * before InitUI draws them, and leaves the unlocks and the rules to the next frame. The current
 * bet lives in nowPerCardBetCount and is copied to BingoEngine::PerCardBet after each change; the
 * choices are saved on Play Now. _leaving shuts the buttons from payment or close onwards, and is
 * lifted again only if the room cannot be opened.
 */
#include "bingo/screens/bet/BetSelectUICtrl.h"

#include "app/defines/UITypeDefine.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "app/services/ProjectExtent.h"
#include "app/shell/QVGameManager.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "lobby/store/GameChargeUICtrl.h"
#include "platform/anim/Tween.h"
#include "shared/core/RestartHooks.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tips/TipUIManagerCtrl.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {
namespace {

constexpr int BetGuideStep = 2;
constexpr float AttentionSeconds = 5;
/// A first bet is about this share of the player's gems.
constexpr int GemsPerDefaultBet = 15;

// Lives outside the window, so reopening the window does not preset the bet a second time; only
// the hook below clears it.
bool isInitDefaultBet = false;
const RestartHook forgetDefaultBet([] { isInitDefaultBet = false; });

// An empty setting keeps the built-in list, so the lists are not emptied from here and front() and
// back() stay valid.
void ReplaceIfGiven(std::vector<int>& values, std::vector<int> given) {
    if (!given.empty()) values = std::move(given);
}

/// The lower one on a tie.
int ClosestStep(const std::vector<int>& steps, std::int64_t amount) {
    // The list must not be empty, as ranges::min needs an element. For steps 1, 2, 5, 8, 10 and an
    // amount of 6 the distances are 5, 4, 1, 2 and 4, which gives 5.
    return std::ranges::min(steps, {}, [amount](int step) { return std::abs(step - amount); });
}

void LeaveForRound(Ref<Node>) {
    // The rules may have come up over this window as the player pressed Play Now; their demonstration draws balls of
    // its own, which must not run beside the round's.
    if (UIManager::I().GetUI(UITypeDefine::BingoRuler)) UIManager::I().Close(UITypeDefine::BingoRuler, true, true);
    UIManager::I().Close(UITypeDefine::LevelMapUI, false, true);
    QVPCD::CloseUI(UITypeDefine::BetSelectUI, ClassicBingoEngine::LevelConfig);
}

}  // namespace

void BetSelectUICtrl::OnCreate() {
    View::OnCreate();
    perCardBet = ProjectExtent::BindItem<IconValue_IC>(_cardBet, this);
    puzzleReward = ProjectExtent::BindItem<IconValue_IC>(_puzzleReward, this);
    xpReward = ProjectExtent::BindItem<IconValue_IC>(_xpReward, this);
    powerReward = ProjectExtent::BindItem<IconValue_IC>(_powerReward, this);
    // Choosing another card count changes only the total, while a bet step changes the total and
    // the bet per card; each list names the texts that pulse. The second needs perCardBet, so the
    // binding comes first.
    seletCardAniObj = {_totalBetCount->GetNode()};
    betChangeAniObj = {_totalBetCount->GetNode(), Require(perCardBet).value->GetNode()};
    AnimationExtension::OrderPlay(_content);
}

void BetSelectUICtrl::OnStart() {
    nowLevel = Require(ClassicBingoEngine::LevelConfig).Level;
    ReplaceIfGiven(cardUnlockLevels, BingoPCD::GetMultiple<std::vector<int>>(BingoPCD::CardUnlockLevels));
    ReplaceIfGiven(indexToCardCount, BingoPCD::GetMultiple<std::vector<int>>(BingoPCD::CardCountValues));
    ReplaceIfGiven(perCardBetValues, BingoEngine::PerCardBetValues);
    // Written back so that the engine holds the built-in steps too when it had none of its own.
    BingoEngine::PerCardBetValues = perCardBetValues;

    InitDefaultData();
    // Waits a frame so that InitUI has drawn the options in their locked look before OnOpened
    // animates any unlocking.
    SchudleManger::I().NextFrame({this, &BetSelectUICtrl::OnOpened});
    InitUI();
}

void BetSelectUICtrl::OnDestroy() {
    SchudleManger::I().RemoveLoopSchudle({this, &BetSelectUICtrl::PlayNowAttention});
}

void BetSelectUICtrl::InitDefaultData() {
    const PlayerGOD& choices = PlayerGOD::r();
    nowSelectCardCount = std::max(choices.LastPlayCardCount, MinCardCount);
    // Once the player has changed the bet by hand, the && leaves the flag alone and the saved bet
    // stands. Otherwise the first window presets the second step, 2 in the built-in list, or the
    // sole step of a list of one.
    if (!choices.PlayerIsChangeBet && !std::exchange(isInitDefaultBet, true)) {
        PlayerGOD::w().LastBetCount = At(perCardBetValues, perCardBetValues.size() > 1 ? 1 : 0);
    }
    int bet = choices.LastBetCount;
    // -1 stands for no saved bet. With 80 gems the target is 80 / 15 = 5, which picks the step 5.
    if (bet == -1) bet = ClosestStep(perCardBetValues, PlayerGD::r().DiamonCount / GemsPerDefaultBet);
    // Relies on steps sorted upwards: with 10 as the last step, a saved bet of 20 becomes 10.
    nowPerCardBetCount = std::min(std::max(bet, perCardBetValues.front()), perCardBetValues.back());
    BingoEngine::PerCardBet = nowPerCardBetCount;
}

void BetSelectUICtrl::InitUI() {
    _levelNameImage->SetSprite(QVPCD::LoadLevelName(nowLevel));
    _levelNameImage->SetNativeSize();
    InitCardList();
    UpdateBetUI();
    UpdateCardCost(false);
}

void BetSelectUICtrl::OnOpened() {
    SchudleManger::I().LoopSchudle({this, &BetSelectUICtrl::PlayNowAttention}, AttentionSeconds, true);
    CheckHaveNewCardUnLock();
    CheckShowAutoShowRuler();
    QVGameManager::I().CheckSendSystemGift();
}

bool BetSelectUICtrl::PlayNowAttention(float, int) {
    AnimationExtension::OrderPlay(_playNow->GetNode()->Get<ClipPlayer>());
    return true;
}

void BetSelectUICtrl::CheckShowAutoShowRuler() {
    // Each opening raises this level's count by one, and the rules come up by themselves only when
    // the result is 1.
    if (PDM::UpdateLevelData<int>(SampleDataKey::InitToLevelTimes, nowLevel, [](int n) { return n + 1; }) != 1) return;
    const NodeExtention::NodeCallback offerGuide{
        this, [this](Ref<Node>) { TouristGuideManager::ToristGuide(BetGuideStep, this); }};
    // Set before the rules open, so that OnRulerButtonClick already knows that a lesson is to
    // follow them.
    _lessonAfterRules = !TouristGuideManager::IsFinished(BetGuideStep);
    UIManager::I().OpenUI(UITypeDefine::BingoRuler, nullptr,
                          [offerGuide](Ref<Node> rules) { NodeExtention::AddCloseCallback(rules, offerGuide); }, {},
                          false, {this, [this] { _lessonAfterRules = false; }});
}

int BetSelectUICtrl::BetIndex() const {
    const auto step = std::ranges::find(perCardBetValues, nowPerCardBetCount);
    return step == perCardBetValues.end() ? -1 : static_cast<int>(step - perCardBetValues.begin());
}

void BetSelectUICtrl::UpdateBetUI(const std::vector<Ref<Node>>& aniObj) {
    const int bet = nowPerCardBetCount;
    // With five steps, the add button is live up to index 3 and the reduce button from index 1.
    _betAdd->SetInteractable(BetIndex() < SizeOf(perCardBetValues) - 1);
    _betReduce->SetInteractable(BetIndex() > 0);
    perCardBet->value->SetText(std::to_string(bet));
    _totalBetCount->SetText(std::to_string(nowSelectCardCount * bet));

    const PuzzleDeatilPtr& puzzle = ClassicBingoEngine::PuzzleDeatil;
    // The puzzle reward is hidden only when there is a puzzle and it is finished; without puzzle
    // data it stays visible.
    _puzzleReward->SetActive(!puzzle || !puzzle->IsFinish);
    Require(puzzleReward).value->SetText(std::to_string(QVPCD::GetPuzzleCount(bet, nowSelectCardCount)));
    Require(xpReward).value->SetText(std::to_string(QVPCD::MarkNumberXpCount(bet)));
    Require(powerReward).value->SetText(std::to_string(QVPCD::GetBetPowerCount(bet)));
    for (const Ref<Node>& node : aniObj) Pulse(node);
}

void BetSelectUICtrl::StepBet(int direction, const std::string& sound) {
    if (_leaving) return;
    // From here on InitDefaultData no longer presets the second step but takes the saved bet.
    PlayerGOD::w().PlayerIsChangeBet = true;
    QVPCD::PlaySound(sound);
    const int next = BetIndex() + direction;
    if (next < 0 || next >= SizeOf(perCardBetValues)) return;

    nowPerCardBetCount = At(perCardBetValues, next);
    UpdateBetUI(betChangeAniObj);
    UpdateCardCost(true);
    // The engine gets the bet before the message goes out, so a listener that reads PerCardBet
    // finds the new value.
    BingoEngine::PerCardBet = nowPerCardBetCount;
    MessageManger::SendMessage(BingoGameEvent::PerCardBetChange);
}

void BetSelectUICtrl::Pulse(const Ref<Node>& node) {
    const Ref<Sequence> pulse = Tweens::NewSequence();
    // Three tweens of 0.1 seconds, ending at 1.0 so that the node is left at full size.
    for (const float scale : {0.9f, 1.1f, 1.0f}) pulse->Append(Tweens::Scale(node, scale, 0.1f));
}

void BetSelectUICtrl::OnRulerButtonClick() {
    // Asked for again as they fade, the rules would stand between the lesson that their close offers and what it
    // points at on this window.
    const bool lessonComing = _lessonAfterRules && !TouristGuideManager::IsFinished(BetGuideStep);
    if (!_leaving && !lessonComing) UIManager::I().OpenUI(UITypeDefine::BingoRuler);
}

void BetSelectUICtrl::OnPlayNowClick() {
    if (_leaving) return;
    // Four cards at a bet of 5 cost 20 gems. With fewer, the shop opens and nothing is paid or
    // saved.
    const int cost = nowSelectCardCount * nowPerCardBetCount;
    if (PlayerGD::r().DiamonCount < cost) return GameChargeUICtrl::Show(GameChargeUICtrl::DiamonType);

    // Reached before the gems are paid: without it they would be gone, and the window dead.
    TipUIManagerCtrl& tips = Require(TipUIManagerCtrl::I());
    _leaving = true;
    PDM::ChangeDiamon(-cost);
    PlayerGOD& choices = PlayerGOD::w();
    choices.LastBetCount = BingoEngine::PerCardBet = nowPerCardBetCount;
    choices.LastPlayCardCount = BingoEngine::PanelCount = nowSelectCardCount;
    // The cost travels with the callback, so a refund returns the sum that was paid.
    tips.SenceSwapAniShow([window = Ref<BetSelectUICtrl>(this), cost] { EnterRound(window, cost); });
}

void BetSelectUICtrl::EnterRound(const Ref<BetSelectUICtrl>& window, int cost) {
    TipUIManagerCtrl::I()->SenceSwapAniHidden();
    // A room whose screen cannot be made costs nothing: the player is back at this window, with the bet.
    const auto stay = [window, cost] {
        // The refund does not depend on the window, which may be gone by now; only resetting its
        // flag does.
        PDM::ChangeDiamon(cost);
        if (window) window->_leaving = false;
        TipUIManagerCtrl::I()->ShowErrorTip("This room could not be opened. Your bet has been returned.", {}, "Sorry!");
    };
    QVPCD::OpenGameMain(&LeaveForRound, stay);
}

void BetSelectUICtrl::OnCloseClick() {
    // Also turns a close away once Play Now has paid, and a second press while the window closes.
    if (std::exchange(_leaving, true)) return;
    UIManager::I().CloseWindow(UITypeDefine::BetSelectUI, _content);
}

void BetSelectUICtrl::EndGuide(int index, Ref<TouristGuideUICtrl> ui) {
    if (index == BetGuideStep) _lessonAfterRules = false;
    // The guide ends with the player's press on PLAY NOW; one that could not be shown leaves the bet to the player.
    if (index == BetGuideStep && ui) OnPlayNowClick();
}

}  // namespace velmor
