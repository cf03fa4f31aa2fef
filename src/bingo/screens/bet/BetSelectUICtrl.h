#pragma once

#include "bingo/screens/bet/BingoKivraBetSelectUICtrl_Base.h"
#include "ui/tutorial/ITouristGuide.h"

namespace velmor {

/// The window between the level map and a round: the player picks the number of cards and the bet, and pays.
class BetSelectUICtrl : public BingoKivraBetSelectUICtrl_Base, public ITouristGuide {
public:
    TEMPLATE_FIELDS(BingoKivraBetSelectUICtrl_Base, LockCardColor, MinCardCount)

    void StartGuide(int, Ref<TouristGuideUICtrl>) override {}
    void EndGuide(int index, Ref<TouristGuideUICtrl> ui) override;

    Color LockCardColor{0.5f, 0.5f, 0.5f, 1};
    int MinCardCount = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void InitDefaultData();
    void InitUI();
    void OnOpened();
    bool PlayNowAttention(float passTime, int callTimes);
    void CheckShowAutoShowRuler();

    // The card options.
    /// Those that both the template and the settings have.
    int OptionCount() const;
    std::shared_ptr<CardItem_IC> Option(int index);
    void InitCardList();
    void UpdateSelectMarks();
    void UpdateCardCost(bool isAni);
    void CheckHaveNewCardUnLock();
    static void ShowUnlocking(const CardItem_IC& option);
    void OnSelectCardCount(int count);

    // The bet.
    /// -1 when the bet is none of the steps.
    int BetIndex() const;
    void UpdateBetUI(const std::vector<Ref<Node>>& aniObj = {});
    void StepBet(int direction, const std::string& sound);
    static void Pulse(const Ref<Node>& node);

    void OnBetAddClick() override { StepBet(+1, "bet_raise"); }
    void OnBetReduceClick() override { StepBet(-1, "bet_down"); }
    void OnRulerButtonClick() override;
    void OnPlayNowClick() override;
    /// Once the cover is up; `window` may be gone by then.
    static void EnterRound(const Ref<BetSelectUICtrl>& window, int cost);
    void OnCloseClick() override;

    std::vector<int> cardUnlockLevels{1, 1, 5, 15};
    std::vector<int> indexToCardCount{1, 2, 4, 6};
    std::vector<int> perCardBetValues{1, 2, 5, 8, 10};
    int nowSelectCardCount = 2;
    int nowPerCardBetCount = 1;
    int nowLevel = 0;
    std::vector<Ref<Node>> seletCardAniObj;
    std::vector<Ref<Node>> betChangeAniObj;
    std::shared_ptr<IconValue_IC> perCardBet, puzzleReward, xpReward, powerReward;
    bool _leaving = false;  // the buttons stay live while the window closes or the cover comes in
    /// The rules came up by themselves with the bet lesson to follow their close, and the lesson has not ended.
    bool _lessonAfterRules = false;
};

}  // namespace velmor
