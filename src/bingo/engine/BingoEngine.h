#pragma once

#include <map>
#include <string>

#include "bingo/engine/BCCDAF.h"
#include "bingo/engine/BingoGameEvent.h"
#include "bingo/engine/NodeSelectResult.h"
#include "shared/core/Callback.h"

namespace velmor {

class BingoPowers;
class BingoRewardCtrl;
class PanelNumberCreater;

/// One round without a screen: it owns the cards and the round's counters, and judges every daub.
/// Screens call it directly and hear from it through `BingoGameEvent` messages.
class BingoEngine : public DataContanerBase {
public:
    // The settings of the next round, written by the level map and the bet window.
    static int PanelCount;
    /// In gems.
    static int PerCardBet;
    static std::vector<int> PerCardBetValues;

    /// The latest round's engine, which this keeps alive for the summary.
    static std::shared_ptr<BingoEngine> LastEngine;

    /// How engines are made, since a constructor cannot hand its engine to `LastEngine`.
    template <class Engine, class... Id>
    static std::shared_ptr<Engine> Create(Id... engineId) {
        auto engine = std::make_shared<Engine>(engineId...);
        if (engine->BingoEngine::_becomesLastEngine) LastEngine = engine;
        return engine;
    }

    BingoEngine() = default;
    explicit BingoEngine(int engineId) : EngineId(engineId), _becomesLastEngine(true) {}
    BingoEngine(const BingoEngine&) = delete;

    /// Creates, plans and numbers the cards.
    virtual void Init(int panelCount);
    virtual void DoGameStart();
    virtual void UpdateGameState(BingoGameState state);
    virtual void DoGameOver(int overType);
    virtual void SetIsAutoSelect(bool isAutoSelect);
    /// Plays the round through, for a developer to look at.
    virtual void DoTest() {}

    /// The round's balls, in calling order.
    virtual std::vector<int> GetWillCallNumbers() const { return {}; }
    virtual void AddCallNumber(int count);
    virtual void OnCallNumber(int number) { calledNumbers.push_back(number); }

    /// Judges a daub and applies a right one. Room rules call it again from within for their chained daubs.
    virtual NodeSelectResultPtr DoSelectNode(const Ref<BingoPanel>& panel, const BingoNodePtr& node, int selectType);

    // Each puts items on free cells and returns those cells.
    /// Every card gets all of the items.
    virtual BingoNodes RandomCrateToolItemPerPanel(const std::vector<ToolsItem>& items,
                                                   const PanelFilter& panelFilter = {},
                                                   const NodeFilters& conditions = {});
    /// Every unit goes to a card of chance.
    virtual BingoNodes RandomCrateToolItemFast(const std::vector<ToolsItem>& items, const PanelFilter& panelFilter = {},
                                               const NodeFilters& conditions = {});
    /// The units of an item go round the cards.
    virtual BingoNodes RandomCrateToolItem(const std::vector<ToolsItem>& items, const PanelFilter& panelFilter = {},
                                           const NodeFilters& conditions = {});

    BingoPanels FindPanels(const PanelFilter& panelFilter = {}) const;
    BingoNodePtr RandomGetCanUseNoCenterNode(const PanelFilter& panelFilter = {},
                                             const NodeFilters& conditions = {}) const;
    /// Takes turns between the cards; a cell may come up twice.
    BingoNodes RandomGetNodes(int count, const PanelFilter& panelFilter = {}, const NodeFilters& conditions = {}) const;
    BingoNodes GetAllPanelCenterNodes(const PanelFilter& panelFilter = {}, const PanelFilter& filter = {}) const;

    // The round's counters, one per member of any enumeration.
    int GetNRR(DescribedEnum auto kind) const {
        const auto counter = NRRS.find(CounterKey(kind));
        return counter == NRRS.end() ? 0 : counter->second;
    }
    void UpdateNRR(DescribedEnum auto kind, const std::function<int(int)>& update) {
        int& counter = NRRS[CounterKey(kind)];
        counter = update(counter);
    }
    void AddNRR(DescribedEnum auto kind, int count) { NRRS[CounterKey(kind)] += count; }
    bool NRRHas(DescribedEnum auto kind) const { return NRRS.contains(CounterKey(kind)); }
    void ClearnNRR() { NRRS.clear(); }

    /// The level that is played.
    int EngineId = 0;
    Callback<BingoPanelPtr(int id)> OutPanelCreater;
    BingoPanels PanelDatas;
    bool IsAutoSelect = false;
    BingoGameState GameState = BingoGameState::None;
    // A demonstration has no planner and no meter.
    std::shared_ptr<BingoRewardCtrl> RewardCtrl;
    std::shared_ptr<velmor::PanelNumberCreater> NumberCreater;
    std::shared_ptr<BingoPowers> PowersManager;
    std::map<std::string, int> NRRS;

protected:
    virtual void InitPanels(const BingoPanels& panels);
    virtual BingoPanelPtr PanelCreater(int id);
    virtual int GetPanelTargetBingoCount(int /*panelId*/) { return 0; }
    virtual std::vector<CellNumber> PanelNumberCreater(BingoPanel&) { return {}; }

    virtual bool CheckNodeSelectRight(const BingoPanel& panel, const BingoNode& node, int selectType) const;
    virtual NodeSelectResultPtr DoSelectErrorNode(const BingoPanelPtr& panel, const BingoNodePtr& node, int selectType);
    virtual NodeSelectResultPtr DoSelectRightNode(const BingoPanelPtr& panel, const BingoNodePtr& node, int selectType);

    // The steps of a right daub, in their order.
    virtual void InitSelectNodeShapeItems(NodeSelectResult& result);
    virtual void InitNodeSelectParmBingoInfo(NodeSelectResult& result);
    virtual void InitNodeSelectParmBingoInfoFinish(NodeSelectResult& result);
    virtual void DoNodeSelectRewards(NodeSelectResult& result);
    virtual void NodeSelectOtherSpecilOpration(NodeSelectResult& result);
    virtual void DoCheckPowerIsFullAndUse(NodeSelectResult&) {}

    std::vector<int> calledNumbers;
    bool _becomesLastEngine = false;

private:
    template <DescribedEnum Kind>
    static std::string CounterKey(Kind kind) {
        return std::string(EnumFullName<Kind>()) + '_' + EnumName(kind);
    }
};

}  // namespace velmor
