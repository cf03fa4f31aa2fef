#pragma once

#include <array>

#include "bingo/engine/BingoEngine.h"
#include "bingo/engine/BingoPCD.h"
#include "bingo/engine/BingoPowers.h"
#include "bingo/engine/PuzzleDeatil.h"
#include "shared/tables/GameLevelConfig.h"

namespace velmor {

class PlayerGD;
class SummaryInfo;

/// The engine of every room: it draws the balls, has the cards planned and numbered, runs the power meter, and turns
/// the finished round into rewards. Make one with `CreateRoundEngine`.
class ClassicBingoEngine : public BingoEngine {
public:
    /// The room that is played and its puzzle, both set before the game screen opens.
    static LevelConfigPtr LevelConfig;
    static PuzzleDeatilPtr PuzzleDeatil;
    static const std::string& RoomName() { return Require(LevelConfig).SpecialName; }

    /// What a round grants.
    static constexpr std::array SummaryItemTypes{ItemType::Xp, ItemType::Coin, ItemType::Diamond, ItemType::Power};
    static constexpr std::array CanDoubleTypes = SummaryItemTypes;
    /// The order in which the summary turns counters into rewards, and the key of each such step.
    static constexpr std::array SummaryItemTypeQuence{ItemType::CoinTool,     ItemType::DiamondTool, ItemType::XpTool,
                                                      ItemType::Bingo,        ItemType::MarkNumber,  ItemType::DoubleXp,
                                                      ItemType::DoubleAllWin, ItemType::Puzzle};
    static constexpr std::array<const char*, 8> SummaryItemTypeQuenceKey{
        BingoPCD::SummaryCoinTool,   BingoPCD::SummaryDiamonTool, BingoPCD::SummaryXpTool,    BingoPCD::SummaryBingo,
        BingoPCD::SummaryMarkNumber, BingoPCD::SummaryDoubleXp,   BingoPCD::SummaryDoubleAll, BingoPCD::SummaryPuzzle};

    /// Without balls, planner, numberer or meter: the start of a demonstration engine.
    ClassicBingoEngine() = default;
    explicit ClassicBingoEngine(int engineId);

    virtual BingoPanelPtr BingoKivraPanelCreater(int id);
    /// Places the round's free items, which depend on the bet and not on the number of cards. Returns their cells.
    virtual BingoNodes DoStartCreateFreeItems();
    std::vector<int> GetWillCallNumbers() const override;
    void SetIsAutoSelect(bool isAutoSelect) override;
    void DoGameOver(int overType) override;
    void DoTest() override;

    virtual void OnPowerStateChange(PowerState oldState, PowerState newState);
    virtual void OnChargeUpdate(int old, int nowCharge);
    /// Uses the meter's power-up, if it is full and the cards have room for it.
    virtual void UsePowerItem();
    /// Up to `count` cells of every open card. An auto-daub power may get one cell twice.
    BingoNodes GetUsePowerNode(ItemType type, int count) const;
    static BingoNodePtr GetPanelAutoSelectToolUseNode(const BingoPanelPtr& panel);
    /// The cards that are not won yet. In a themed room this wins them, even the lost ones.
    virtual BingoPanels UseRoket();

    /// Grants the round's rewards and fills `SummaryInfos`, the first time only: the round is settled as it ends,
    /// and the summary screen only makes sure of it.
    virtual void Summary();

    /// A demonstration on the rules screen.
    bool IsRuleEngine = false;
    /// By the `BingoPCD::Summary...` keys. A step that added nothing is missing.
    std::map<std::string, std::shared_ptr<SummaryInfo>> SummaryInfos;
    /// Copies of the player's record and of the room's puzzle from before `Summary`, from which the summary screen
    /// presents the steps. None until it has run.
    std::shared_ptr<const PlayerGD> PlayerBeforeSummary;
    PuzzleDeatilPtr PuzzleBeforeSummary;

protected:
    /// Draws the balls and sets up what it takes to build cards.
    void PrepareCards();

    int GetPanelTargetBingoCount(int panelId) override;
    std::vector<CellNumber> PanelNumberCreater(BingoPanel& panel) override;
    void DoNodeSelectRewards(NodeSelectResult& result) override;
    void NodeSelectOtherSpecilOpration(NodeSelectResult& result) override;
    void DoCheckPowerIsFullAndUse(NodeSelectResult& result) override;

private:
    void RecoderSummaryBefore();
    void DoCommonSummary();
    void RewardToPlayer();
    void UpdateStatistics() const;
    std::vector<ToolsItem> CounterValues() const;
    std::vector<ToolsItem> RewardsFor(ItemType kind, int count) const;

    std::vector<int> panelTargetBingos;
    bool _isSettled = false;
};

}  // namespace velmor
